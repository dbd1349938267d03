/*
 * Independent helpers that check language codes, reshape text and handle two kinds of file. The
 * text functions return new strings and keep no state. The file functions answer false on failure;
 * copying the helper program relies on SHA-256 digests taken before and after the write.
 */
#include "downloader/app/MainWindowSupport.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>
#include "common/core/PrivateFiles.h"



namespace {

const char* const Languages[] = {"de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh-cn", "zh-tw"};

// Streams the file through the hash. An empty result means it could not be opened or read; even an
// empty file has a 32-byte digest.
QByteArray sha256Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

} // namespace

bool isInterfaceLanguage(const QString& code)
{
    // The match is exact and case-sensitive: "zh-cn" passes, "zh-CN" does not.
    for (const char* language : Languages) {
        if (code == QLatin1String(language))
            return true;
    }
    return false;
}

QStringList interfaceLanguages()
{
    QStringList list;
    for (const char* language : Languages)
        list.append(QLatin1String(language));
    return list;
}

QString joinedUrlList(const QStringList& urls)
{
    // The last address gets its line feed too, so an empty list gives "" while a list holding one
    // empty string gives "\n".
    QString joined;
    for (const QString& url : urls)
        joined += url + QLatin1Char('\n');
    return joined;
}

QString normalizedSearchText(const QString& keyword)
{
    QString text = keyword;
    const QUrl url(keyword);
    // Plain words parse as a path without a host and stay as typed.
    if (!url.host().isEmpty())
        text = QString::fromUtf8(url.toEncoded());
    text.replace(QStringLiteral("youtu.be/"), QStringLiteral("www.youtube.com/watch?v="));
    return text;
}

QString jsonStringLiteral(const QString& text)
{
    QString literal = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    // Cuts off the brackets of the one-element array that wrapped the text. The replacements below
    // work on the finished literal, so their backslashes are not escaped again.
    literal = literal.mid(1, literal.size() - 2);
    // JSON lets these two through; older script engines end a line at them.
    literal.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    literal.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    // "</script>" in a literal must not end an enclosing script element.
    literal.replace(QStringLiteral("</"), QStringLiteral("<\\/"));
    return literal;
}

QString badgeText(int count)
{
    return count <= 99 ? QString::number(count) : QStringLiteral("99+");
}

// Writes *version only on success; after false it holds what it held before.
bool readEngineVersionFile(const QString& path, QString* version)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    // A document whose top level is an array gives an empty object here and fails the next check.
    const QJsonObject root = document.object();
    if (!root.contains(QStringLiteral("pelmora3-3.13")))
        return false;
    const QJsonObject entry = root.value(QStringLiteral("pelmora3-3.13")).toObject();
    if (!entry.contains(QStringLiteral("url")))
        return false;
    // A "url" that is not a string reads as empty text, which makes an invalid QUrl.
    const QUrl url(entry.value(QStringLiteral("url")).toString(), QUrl::TolerantMode);
    if (!url.isValid())
        return false;
    *version = QUrlQuery(url).queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
    return true;
}

bool provisionHelperProgram(const QString& source, const QString& target)
{
    // Taken before copying: if the source changes meanwhile, the final comparison fails.
    const QByteArray wanted = sha256Of(source);
    if (wanted.isEmpty())
        return false;
    if (QFileInfo(target).isFile() && sha256Of(target) == wanted)
        return true;
    // Beside the engine's state, private like it; the program itself is its owner's alone too.
    if (!PrivateFiles::ensureFolder(QFileInfo(target).absolutePath()))
        return false;
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    while (!input.atEnd()) {
        const QByteArray block = input.read(1 << 16);
        // Data was still expected, so an empty block means a read error. Cancelling leaves an
        // existing target untouched.
        if (block.isEmpty() || output.write(block) != block.size()) {
            output.cancelWriting();
            return false;
        }
    }
    // Set before commit, so the file already has these permissions when it takes the target's
    // name.
    output.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!output.commit())
        return false;
    // The name now holds what was written; trusted only when it is what the program folder holds.
    if (sha256Of(target) != wanted) {
        // The commit has already replaced any earlier copy, so it cannot be restored here.
        QFile::remove(target);
        return false;
    }
    return true;
}
