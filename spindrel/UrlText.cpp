/*
 * Checks URLs and picks out their hosts through QUrl's tolerant parser, and shortens URL texts by
 * plain text work that leaves the rest as it was. Hosts come out in lower case, and empty when
 * there is none, which hostInDomain() answers with false.
 */
#include "spindrel/UrlText.h"

#include <QRegularExpression>
#include <QString>
#include <QUrl>

namespace spindrel::urltext {

// Statics of this file are made on the heap and never destroyed: an engine thread may still use
// them while the process exits.

namespace {

QUrl parse(const std::string& url)
{
    return QUrl(QString::fromStdString(url), QUrl::TolerantMode);
}

} // namespace

bool isHttpUrl(const std::string& url)
{
    const QUrl u = parse(url);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !u.host().isEmpty();
}

std::string hostOf(const std::string& url)
{
    return parse(url).host().toLower().toStdString();
}

std::string siteOf(const std::string& url)
{
    std::string host = hostOf(url);
    if (host.rfind("www.", 0) == 0)
        host.erase(0, 4);
    return host;
}

bool hostInDomain(const std::string& host, const std::string& domain)
{
    if (host.empty() || domain.empty())
        return false;
    if (host == domain)
        return true;
    return host.size() > domain.size() && host.compare(host.size() - domain.size(), domain.size(), domain) == 0
        && host[host.size() - domain.size() - 1] == '.';
}

std::string forLog(const std::string& url)
{
    const size_t cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut);
}

std::string messageForLog(const std::string& text)
{
    // A colon that ends the address ("url: error") stays in the message.
    static const QRegularExpression& address = *new QRegularExpression(
        QStringLiteral("([a-zA-Z][a-zA-Z0-9+.-]*://[^\\s?#'\"]*)[?#][^\\s'\"]*?(?=:?(?:[\\s'\"]|$))"));
    return QString::fromStdString(text).replace(address, QStringLiteral("\\1")).toStdString();
}

std::string withoutMarkers(const std::string& url)
{
    std::string out = url;
    for (const char* marker : {"&PelmoraSearch = 1", "&PelmoraSearch=1", "&PelmoraList=1"}) {
        size_t pos;
        // Each search starts again at the front, so repeated markers go too.
        while ((pos = out.find(marker)) != std::string::npos)
            out.erase(pos, std::char_traits<char>::length(marker));
    }
    return out;
}

} // namespace spindrel::urltext
