/*
 * Converts between QString and Qt's JSON values by way of UTF-8 and QJsonDocument. The two
 * FromString functions read the whole text and fall back to an empty value, while the two parse
 * functions stop at a NUL and report failure by their result.
 */
#include "common/core/JsonText.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {

QJsonDocument documentFromText(const QString& text)
{
    if (text.isEmpty())
        return QJsonDocument();
    return QJsonDocument::fromJson(text.toUtf8());
}

// Parses the UTF-8 bytes up to a first NUL; a document that did not parse is null.
QJsonDocument documentUpToNul(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonDocument();
    return document;
}

} // namespace

QJsonObject jsonObjectFromString(const QString& text)
{
    // Bad text and a top-level array both give an empty object here, just as "{}" does;
    // parseJsonObject tells them apart.
    return documentFromText(text).object();
}

QJsonArray jsonArrayFromString(const QString& text)
{
    return documentFromText(text).array();
}

QString jsonObjectToString(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson());
}

int parseJsonObject(const QString& text, QJsonObject& object)
{
    const QJsonDocument document = documentUpToNul(text);
    // A null document is no object either, so text that did not parse leaves here too.
    if (!document.isObject())
        return -1;
    object = document.object();
    return 0;
}

int parseJsonArray(const QString& text, QJsonArray& array)
{
    const QJsonDocument document = documentUpToNul(text);
    if (!document.isArray())
        return -1;
    array = document.array();
    return 0;
}
