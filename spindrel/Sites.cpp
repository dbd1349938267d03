/*
 * Answers questions about web addresses from a fixed table of sites and a few rules on paths and
 * queries. Support, sign-in pages and login cookies come from the table, where the first row whose
 * domain fits the host decides. Whether an address is a list, or a clip within one, is read from
 * the shape of its path and query, with separate rules for some of the sites. Nothing is fetched
 * and no state changes, so the calls need no order.
 */
#include "spindrel/Sites.h"

#include "spindrel/UrlText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <cstring>

namespace spindrel::sites {

namespace {

struct Site
{
    const char* domain;
    const char* loginUrl;
    const char* loginCookies; // names separated by ','
};

// Searches go from top to bottom and stop at the first fitting domain. A site with two domains
// needs a row for each, as youtube.com and youtu.be have. Cookie names stand between commas
// without spaces, because isLoginCookie compares them whole.
const Site kSites[] = {
    {"youtube.com", "https://accounts.google.com/ServiceLogin?service=youtube", "SID,__Secure-1PSID,__Secure-3PSID,LOGIN_INFO"},
    {"youtu.be", "https://accounts.google.com/ServiceLogin?service=youtube", "SID,__Secure-1PSID,__Secure-3PSID,LOGIN_INFO"},
    {"instagram.com", "https://www.instagram.com/accounts/login/", "sessionid"},
    {"tiktok.com", "https://www.tiktok.com/login", "sessionid,sessionid_ss,sid_tt"},
    {"facebook.com", "https://www.facebook.com/login/", "c_user,xs"},
    {"twitter.com", "https://twitter.com/i/flow/login", "auth_token"},
    {"x.com", "https://x.com/i/flow/login", "auth_token"},
    {"vimeo.com", "https://vimeo.com/log_in", "vimeo"},
    {"dailymotion.com", "https://www.dailymotion.com/signin", "access_token"},
    {"soundcloud.com", "https://soundcloud.com/signin", "oauth_token"},
    {"bilibili.com", "https://passport.bilibili.com/login", "SESSDATA"},
    {"twitch.tv", "https://www.twitch.tv/login", "auth-token"},
    {"reddit.com", "https://www.reddit.com/login/", "reddit_session"},
    {"pinterest.com", "https://www.pinterest.com/login/", "_pinterest_sess"},
    {"4shared.com", "https://www.4shared.com/web/login", "Login"},
    {"archive.org", "https://archive.org/account/login", "logged-in-sig"},
    {"jamendo.com", "https://www.jamendo.com/login", "jamendo_session"},
    {"bandcamp.com", "https://bandcamp.com/login", "identity"},
    {"mixcloud.com", "https://www.mixcloud.com/", "c"},
    {"pornhub.com", "https://www.pornhub.com/login", "il"},
    {"xvideos.com", "https://www.xvideos.com/account", "session_token"},
    {"xhamster.com", "https://xhamster.com/login", "UID"},
    {"xnxx.com", "https://www.xnxx.com/account", "session_token"},
    {"youporn.com", "https://www.youporn.com/login/", "il"},
    {"redtube.com", "https://www.redtube.com/login", "il"},
    {"kick.com", "https://kick.com/", "session_token"},
    {"chaturbate.com", "https://chaturbate.com/auth/login/", "sessionid"},
};

// Gives a pointer into the static table, valid for the whole run, or nullptr when no row fits;
// callers have to test it.
const Site* siteOf(const std::string& url)
{
    const std::string host = urltext::hostOf(url);
    for (const Site& s : kSites)
        if (urltext::hostInDomain(host, s.domain))
            return &s;
    return nullptr;
}

QUrl qurl(const std::string& url)
{
    return QUrl(QString::fromStdString(url), QUrl::TolerantMode);
}

bool isYouTube(const std::string& host)
{
    return urltext::hostInDomain(host, "youtube.com") || urltext::hostInDomain(host, "youtu.be");
}

} // namespace

bool isSupported(const std::string& url)
{
    return urltext::isHttpUrl(url) && siteOf(url) != nullptr;
}

// Sites without a rule here count as having no lists, so any other address is treated as a single
// clip.
bool isListUrl(const std::string& url)
{
    if (!urltext::isHttpUrl(url))
        return false;
    const std::string host = urltext::hostOf(url);
    const QUrl u = qurl(url);
    const QString path = u.path();
    const QUrlQuery query(u);
    if (isYouTube(host)) {
        // A watch address with a "list" is not a list here; isMixedUrl reports that one.
        if (path == QLatin1String("/playlist") && query.hasQueryItem(QStringLiteral("list")))
            return true;
        // These prefixes also take in the tabs below a channel, such as "/@name/videos".
        if (path.startsWith(QLatin1String("/@")) || path.startsWith(QLatin1String("/channel/"))
            || path.startsWith(QLatin1String("/c/")) || path.startsWith(QLatin1String("/user/")))
            return true;
        return false;
    }
    // "/@name" is an account, while "/@name/video/123" is one clip of it and has to be ruled out.
    if (urltext::hostInDomain(host, "tiktok.com"))
        return (path.startsWith(QLatin1String("/@")) && !path.contains(QLatin1String("/video/"))
                && !path.contains(QLatin1String("/photo/")))
            || path.startsWith(QLatin1String("/tag/")) || path.contains(QLatin1String("/playlist"));
    if (urltext::hostInDomain(host, "soundcloud.com"))
        return path.contains(QLatin1String("/sets/"));
    if (urltext::hostInDomain(host, "instagram.com")) {
        // An account page is a single path segment: "/name/" gives one part and counts, "/p/abc"
        // gives two and does not. The front page gives none. A bare "/p" or "/reel" is no account
        // name.
        const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        return parts.size() == 1 && parts[0] != QLatin1String("p") && parts[0] != QLatin1String("reel");
    }
    return false;
}

bool isMixedUrl(const std::string& url)
{
    if (!urltext::isHttpUrl(url) || !isYouTube(urltext::hostOf(url)))
        return false;
    const QUrl u = qurl(url);
    const QUrlQuery query(u);
    // Both parameters must be there, and the path must be exactly "/watch"; a youtu.be short link
    // has the clip in its path and so does not count.
    return u.path() == QLatin1String("/watch") && query.hasQueryItem(QStringLiteral("v"))
        && query.hasQueryItem(QStringLiteral("list"));
}

bool isLoginCookie(const std::string& host, const std::string& cookieName)
{
    std::string h = host;
    std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (h.rfind("www.", 0) == 0)
        h.erase(0, 4);
    for (const Site& s : kSites) {
        if (!urltext::hostInDomain(h, s.domain))
            continue;
        // Commas around both the list and the name make only whole names match: "SID" is found in
        // ",SID,__Secure-1PSID,", but "PSID" is not. The first fitting site decides, even when its
        // answer is no.
        const std::string names = std::string(",") + s.loginCookies + ",";
        return names.find("," + cookieName + ",") != std::string::npos;
    }
    return false;
}

std::string loginUrl(const std::string& url)
{
    const Site* s = siteOf(url);
    return s ? s->loginUrl : url;
}

std::string loginUrlInfoJson()
{
    QJsonArray all;
    for (const Site& s : kSites)
        all.append(QJsonArray{QString::fromLatin1(s.domain), QString::fromLatin1(s.loginUrl)});
    return QJsonDocument(all).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace spindrel::sites
