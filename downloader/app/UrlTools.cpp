/*
 * Finds web addresses in pasted or copied text and sorts them by the kind of page they name. Text
 * goes through candidates, which breaks it at separators, parts glued addresses and keeps what
 * isUrl accepts; the splitters then sort the pieces with the page tests. Two of those tests ask
 * the engine through function pointers that setEngineUrlTests must bind first, and answer false
 * until then. The download key helpers pack an address with its choices and take it out again.
 */
#include "downloader/app/UrlTools.h"

#include <QAtomicPointer>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QLatin1String kTikTok("tiktok.com");
const QLatin1String kYouTube("youtube.com");

QAtomicPointer<void> s_isList;
QAtomicPointer<void> s_isMixed;

const QRegularExpression& urlPattern()
{
    // Letters, numbers and marks of every script count as word characters; only the scheme and
    // "www" are matched without regard to case.
    static const QRegularExpression pattern(
        QStringLiteral("^((http|https|ftp)://|(www)\\.)([\\p{L}\\p{N}\\p{M}_]+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Two links pasted without a break between them ("…/a.htmlhttps://…") read as one address. A
// scheme straight after a letter, a digit or ".-_~" starts the next link; after "/", "=", "?"
// and the like it is part of the address (a redirect's target, an archived page).
QStringList splitGlued(const QString& part)
{
    static const QRegularExpression scheme(
        QStringLiteral("(https?|ftp)://"), QRegularExpression::CaseInsensitiveOption);
    QStringList pieces;
    int start = 0;
    QRegularExpressionMatchIterator it = scheme.globalMatch(part);
    while (it.hasNext()) {
        const int at = it.next().capturedStart();
        if (at <= start)
            continue;
        const QChar before = part.at(at - 1);
        if (!before.isLetterOrNumber() && !QStringLiteral(".-_~").contains(before))
            continue;
        pieces.append(part.mid(start, at - start));
        start = at;
    }
    pieces.append(part.mid(start));
    return pieces;
}

QStringList candidates(QString text, const QString& separators)
{
    for (const QChar c : separators)
        text.replace(c, QLatin1Char(' '));
    const QStringList parts = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList urls;
    for (const QString& part : parts) {
        for (const QString& piece : splitGlued(part)) {
            if (isUrl(piece))
                urls.append(piece);
        }
    }
    return urls;
}

QString pasteSeparators()
{
    return QStringLiteral("|,;\n") + QChar(0xFF0C) + QChar(0x3002) + QChar(0x3001);
}

QStringList sortedUnique(QStringList urls)
{
    // std::unique removes equal neighbours only, so the sort has to come first.
    std::sort(urls.begin(), urls.end());
    urls.erase(std::unique(urls.begin(), urls.end()), urls.end());
    return urls;
}

const QStringList& notParsableEndings()
{
    static const QStringList endings = {
        QStringLiteral(".com"), QStringLiteral(".net"), QStringLiteral(".cc"), QStringLiteral(".org"),
        QStringLiteral(".gov"), QStringLiteral(".edu"), QStringLiteral(".biz"), QStringLiteral(".xyz"),
        QStringLiteral(".top"), QStringLiteral(".tv"), QStringLiteral(".fm"), QStringLiteral(".at"),
        QStringLiteral(".io"), QStringLiteral(".ai"), QStringLiteral(".to"), QStringLiteral(".tube"),
        QStringLiteral(".cn"), QStringLiteral(".ru"), QStringLiteral(".de"), QStringLiteral(".it"),
        QStringLiteral(".fr"), QStringLiteral(".us"), QStringLiteral(".uk"), QStringLiteral(".jp"),
        QStringLiteral("/cn"), QStringLiteral("/en"), QStringLiteral("/jp"), QStringLiteral("/hk"),
        QStringLiteral("/sg"), QStringLiteral("/au"), QStringLiteral("/fr"), QStringLiteral("/de"),
        QStringLiteral("/ru"), QStringLiteral("/it"), QStringLiteral("/br"), QStringLiteral("/pt"),
        QStringLiteral("/pl"), QStringLiteral("/ko"), QStringLiteral("/explore"), QStringLiteral("/foryou"),
        QStringLiteral("/gaming"), QStringLiteral("/start"), QStringLiteral("/upload"),
        QStringLiteral("/account"), QStringLiteral("/about"), QStringLiteral("/friends"),
        QStringLiteral("/messages"), QStringLiteral("/feedback"), QStringLiteral("/following"),
        QStringLiteral("index.html"), QStringLiteral("user/Vasquendil"), QStringLiteral("user/Vasquendil/videos"),
        QStringLiteral("user/Vasquendil/playlists"), QStringLiteral("user/Vasquendil/community"),
        QStringLiteral("user/Vasquendil/channels"), kTikTok + QStringLiteral("/foryou"),
    };
    return endings;
}

} // namespace

bool matchesUrlPattern(const QString& text)
{
    return urlPattern().match(text).hasMatch();
}

bool isUrl(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.contains(QLatin1Char('\n')) || trimmed.contains(QLatin1Char(' ')))
        return false;
    return matchesUrlPattern(trimmed);
}

QStringList splitPastedUrls(const QString& text, QString* firstListUrl)
{
    QStringList single;
    bool listStored = false;
    // Later list addresses are dropped, and without `firstListUrl` all of them are. When none is
    // found, the caller's string keeps its old value.
    for (const QString& url : candidates(text, pasteSeparators())) {
        if (isSearchListUrl(url) || isSearchMixedUrl(url)) {
            if (firstListUrl && !listStored) {
                *firstListUrl = url;
                listStored = true;
            }
        } else {
            single.append(url);
        }
    }
    return sortedUnique(single);
}

QStringList splitPastedUrlsByKind(const QString& text, QStringList& listUrls, QStringList& mixedUrls)
{
    listUrls.clear();
    QStringList single;
    for (const QString& url : candidates(text, pasteSeparators())) {
        // The mixed test comes first, so an address that passes both engine tests goes to
        // `mixedUrls`. Both output lists keep the text's order and duplicates, unlike the returned
        // one.
        if (isSearchMixedUrl(url))
            mixedUrls.append(url);
        else if (isSearchListUrl(url) || isTikTokTagUrl(url) || isYouTubeHistoryUrl(url)
            || isTikTokPlaylistUrl(url) || isTikTokAccountUrl(url))
            listUrls.append(url);
        else
            single.append(url);
    }
    return sortedUnique(single);
}

QStringList extractUrls(const QString& text)
{
    return sortedUnique(candidates(text, QStringLiteral("|,\n")));
}

void setEngineUrlTests(EngineUrlTest isList, EngineUrlTest isMixed)
{
    s_isList.storeRelease(reinterpret_cast<void*>(isList));
    s_isMixed.storeRelease(reinterpret_cast<void*>(isMixed));
}

bool isSearchListUrl(const QString& url)
{
    // Loaded once, so the null check and the call use the same pointer even if another is bound in
    // between.
    const auto test = reinterpret_cast<EngineUrlTest>(s_isList.loadAcquire());
    return test && test(url);
}

bool isSearchMixedUrl(const QString& url)
{
    const auto test = reinterpret_cast<EngineUrlTest>(s_isMixed.loadAcquire());
    return test && test(url);
}

bool isTikTokPlaylistUrl(const QString& url)
{
    return isUrl(url) && url.contains(kTikTok + QLatin1Char('/')) && url.contains(QLatin1String("/playlist"));
}

bool isTikTokAccountUrl(const QString& url)
{
    return isUrl(url) && url.contains(kTikTok + QLatin1String("/@")) && !url.contains(QLatin1String("/video/"));
}

bool isTikTokTagUrl(const QString& url)
{
    return url.contains(kTikTok + QLatin1String("/tag/"));
}

bool isTikTokSearchUrl(const QString& url)
{
    return url.contains(kTikTok + QLatin1String("/search")) && url.contains(QLatin1String("q="));
}

bool isYouTubeHistoryUrl(const QString& url)
{
    if (!url.contains(kYouTube))
        return false;
    // The last segment must be exactly "history": ".../feed/history" passes,
    // ".../feed/history?x=1" does not.
    const int slash = url.lastIndexOf(QLatin1Char('/'));
    return url.mid(slash + 1) == QLatin1String("history");
}

bool isParsablePageUrl(const QString& url)
{
    if (url.contains(kYouTube + QLatin1String("/results"), Qt::CaseInsensitive)
        && url.contains(QLatin1String("&sp="), Qt::CaseInsensitive))
        return false;
    const QString shorter = url.left(url.size() - 1);
    for (const QString& ending : notParsableEndings()) {
        if (url.endsWith(ending, Qt::CaseInsensitive) || shorter.endsWith(ending, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

QString composeDownloadKey(
    const QString& url, const QString& quality, const QString& type, const QString& subtitleLanguage)
{
    // For "u", "720p", "mp4" and "en" the key is u"quality*720p"type*mp4"subtitleLan*en"param*.
    // The parts are not escaped, and downloadKeyUrl searches for the first marker, so both must
    // change together.
    return url + QLatin1String("\"quality*") + quality + QLatin1String("\"type*") + type
        + QLatin1String("\"subtitleLan*") + subtitleLanguage + QLatin1String("\"param*");
}

QString downloadKeyUrl(const QString& key)
{
    // A text without the marker comes back whole, so a plain address can be passed as well as a
    // key.
    const int marker = key.indexOf(QLatin1String("\"quality"));
    return marker < 0 ? key : key.left(marker);
}

QString faviconUrl(const QString& url)
{
    if (!isUrl(url))
        return QString();
    const int slash = url.indexOf(QLatin1Char('/'), 8);
    return (slash < 0 ? url : url.left(slash)) + QLatin1String("/favicon.ico");
}
