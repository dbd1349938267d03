/*
 * Turns a JSON object into a script for the waveform page and reads the page's text back into an
 * object or a number of seconds.
 */
#include "converter/tools/trimmer/WaveformMessages.h"

#include <QJsonDocument>
#include <QTime>

namespace WaveformMessages {

QString script(const QJsonObject& message)
{
    QString json = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    // Backslashes go first, or those added below would be doubled; a quote in it's ends up as
    // it\'s.
    json.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    json.replace(QLatin1Char('\''), QLatin1String("\\'"));
    // Line and paragraph separators end a JavaScript string literal; JSON leaves them raw.
    json.replace(QChar(0x2028), QLatin1String("\\u2028"));
    json.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return QStringLiteral("window.cToJs ('%1');").arg(json);
}

bool parse(const QString& text, QJsonObject* message)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *message = document.object();
    return true;
}

int timeTextSeconds(const QString& text)
{
    const QTime time = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
    // "00:01:30" gives 90; -1 stays distinct from the valid 0 of "00:00:00".
    return time.isValid() ? QTime(0, 0).secsTo(time) : -1;
}

} // namespace WaveformMessages
