/*
 * Decides which addresses count as web addresses of one site, strips addresses for logs, and picks
 * file extensions and free file names. isWebAddress is the base test: isSameSite, the log cleaning
 * and previewAddress all rest on it. The functions keep no state between calls, and bad input
 * gives false, an empty text or a default instead of an error.
 */
#include "downloader/views/search/model/SearchSafety.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>

namespace SearchSafety {

namespace {

QString registrablePart(const QString& host)
{
    // Dropping empty labels makes "example.com." with its closing dot equal to "example.com".
    const QStringList labels = host.toLower().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (labels.size() <= 2)
        return labels.join(QLatin1Char('.'));
    int keep = 2;
    // Suffixes like co.uk or com.br: a short second label before a two-letter country code.
    if (labels.last().size() == 2 && labels.at(labels.size() - 2).size() <= 3)
        keep = 3;
    return labels.mid(labels.size() - keep).join(QLatin1Char('.'));
}

// Calls withoutQueries for objects and itself for array elements, which is how nested values are
// reached at any depth. Strings that are not web addresses, numbers, bools and null come back
// unchanged.
QJsonValue cleaned(const QJsonValue& value)
{
    if (value.isString())
        return isWebAddress(value.toString()) ? QJsonValue(withoutQuery(value.toString())) : value;
    if (value.isObject())
        return withoutQueries(value.toObject());
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray())
            array.append(cleaned(element));
        return array;
    }
    return value;
}

} // namespace

bool isWebAddress(const QString& url)
{
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    // The scheme test also turns away relative text such as "example.com/a", which parses as a
    // valid address without a scheme.
    return parsed.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !parsed.host().isEmpty();
}

bool isSameSite(const QString& first, const QString& second)
{
    // Checked first, because two texts without a host would otherwise compare as equal.
    if (!isWebAddress(first) || !isWebAddress(second))
        return false;
    return registrablePart(QUrl(first.trimmed()).host()) == registrablePart(QUrl(second.trimmed()).host());
}

QString withoutQuery(const QString& url)
{
    QUrl parsed(url);
    // An address that does not parse is cut at its first question mark; without one it comes back
    // whole.
    if (!parsed.isValid())
        return url.section(QLatin1Char('?'), 0, 0);
    parsed.setQuery(QString());
    parsed.setFragment(QString());
    return parsed.toString();
}

QJsonObject withoutQueries(const QJsonObject& object)
{
    QJsonObject result;
    for (auto it = object.begin(); it != object.end(); ++it)
        result.insert(it.key(), cleaned(it.value()));
    return result;
}

QString photoExtension(const QString& ext)
{
    const QString lower = ext.trimmed().toLower();
    if (lower == QLatin1String("jpeg") || lower == QLatin1String("jpg"))
        return QStringLiteral("jpg");
    static const QStringList allowed = {QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("gif"),
        QStringLiteral("heic"), QStringLiteral("bmp")};
    // The list holds extensions without a dot, so ".png" gives "jpg" while "PNG" gives "png".
    return allowed.contains(lower) ? lower : QStringLiteral("jpg");
}

// Returns the name alone, without the folder. The name is not reserved, so the file must be
// created before the next call, or that call can return the same name.
QString uniqueFileName(const QString& folder, const QString& baseName, const QString& ext)
{
    const QDir dir(folder);
    QString name = baseName + QLatin1Char('.') + ext;
    for (int n = 1; QFileInfo::exists(dir.filePath(name)); ++n)
        name = QStringLiteral("%1 (%2).%3").arg(baseName).arg(n).arg(ext);
    return name;
}

QString previewAddress(const QString& player, const QString& pageUrl)
{
    const QString text = player.trimmed();
    // Besides https, this demands the site of pageUrl, so a pageUrl that is not a web address
    // rejects every candidate.
    const auto isHttps = [&pageUrl](const QString& url) {
        return isWebAddress(url) && QUrl(url.trimmed()).scheme().toLower() == QLatin1String("https")
            && isSameSite(url, pageUrl);
    };
    if (isHttps(text))
        return text;
    if (!text.startsWith(QLatin1Char('<')))
        return QString();
    static const QRegularExpression source(QStringLiteral(
        R"(<(?:iframe|video|source)\b[^>]*?\bsrc\s*=\s*["']([^"']+)["'])"),
        QRegularExpression::CaseInsensitiveOption);
    auto it = source.globalMatch(text);
    while (it.hasNext()) {
        // The address comes from an HTML attribute, where "&" is written as "&amp;"; it is decoded
        // before the test. A rejected address does not end the search, and the next tag is tried.
        const QString address = it.next().captured(1).replace(QLatin1String("&amp;"), QLatin1String("&"));
        if (isHttps(address))
            return address;
    }
    return QString();
}

} // namespace SearchSafety
