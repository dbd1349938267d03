/*
 * Builds the JavaScript that native code runs in a page: escaped string content, a guarded call of
 * a window function, and JSON reduced to one compact object. The functions share no state; text
 * from quoted() still needs its quotes before it can serve as an argument of pageCall().
 */
#include "downloader/browser/bridge/ScriptText.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace ScriptText {

QString quoted(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\'':
            out += QLatin1String("\\'");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case 0x2028:
            out += QLatin1String("\\u2028");
            break;
        case 0x2029:
            out += QLatin1String("\\u2029");
            break;
        case '<':
            // Keeps "</script>" inert should the text ever end up inside a script element.
            out += QLatin1String("\\x3c");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString pageCall(const QString& function, const QString& arguments)
{
    // Both texts go in through one arg() call, so a "%1" inside the arguments stays as it is;
    // chained calls would replace it.
    return QStringLiteral("typeof window.%1 === 'function' && window.%1(%2);").arg(function, arguments);
}

QString jsonObjectOrEmpty(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // An array ends here too, as does text that does not parse.
    if (!document.isObject())
        return QStringLiteral("{}");
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

} // namespace ScriptText
