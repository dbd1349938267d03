/*
 * Reads the browser's cookies for an address, tells from them whether the user is signed in, and
 * repeats an engine operation that had to wait for a sign-in. requestWebLogin() files the
 * operation under its sites and asks for the sign-in page. Each finished page load then arrives in
 * onDownloadComplete(), which checks the cookies and, when they mark a signed-in user, starts
 * redo() after a delay. The site table from onSitesLoginUrlInfo() limits which addresses are
 * checked at all. One mutex guards the cookie function, the site table and the map of records.
 */
#include "downloader/engine/CefCookiesManage.h"

#include "downloader/engine/Spindrel.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <mutex>

namespace {

const char GoogleDomain[] = "google.com";
const char YouTubeDomain[] = "youtube.com";

// Asks Qt's cookie rules whether a cookie for `domain` may be set by `host`: they refuse public
// suffixes ("com", "co.uk", "github.io"...), which is exactly what a site key must never be.
class SuffixProbe final : public QNetworkCookieJar
{
public:
    // The leading dot makes it a domain cookie, the kind the public suffix rule applies to.
    // validateCookie() only judges the cookie; nothing is stored in the jar.
    bool mayHoldCookies(const QString& domain, const QString& host) const
    {
        QNetworkCookie cookie("probe", "1");
        cookie.setDomain(QLatin1Char('.') + domain);
        return validateCookie(cookie, QUrl(QStringLiteral("https://") + host + QLatin1Char('/')));
    }
};

// Accepts a full address or a bare host with port and path: "Example.com:8080/a" gives
// "example.com". The lower-case result is what the site table is compared with.
QString hostOf(const QString& hostOrUrl)
{
    QString text = hostOrUrl.trimmed();
    if (text.contains(QLatin1String("://"))) {
        text = QUrl::fromEncoded(text.toUtf8()).host(QUrl::FullyDecoded);
    } else {
        const int slash = text.indexOf(QLatin1Char('/'));
        if (slash >= 0)
            text.truncate(slash);
        const int colon = text.lastIndexOf(QLatin1Char(':'));
        // A bracketed IPv6 address has colons of its own, so it is left whole.
        if (colon > 0 && !text.contains(QLatin1Char(']')))
            text.truncate(colon);
    }
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.toLower();
}

QString loggable(const QString& url)
{
    return QUrl(url).adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

} // namespace

CefCookiesManage* CefCookiesManage::instance()
{
    static CefCookiesManage* manager = nullptr;
    static std::once_flag once;
    // The first call may come from several threads at once; call_once lets one of them build the
    // object while the others wait.
    std::call_once(once, [] { manager = new CefCookiesManage; });
    return manager;
}

void CefCookiesManage::setCookieCache(CookieCache cache)
{
    // getCefCookies() copies this function under the same mutex, possibly on another thread.
    QMutexLocker lock(&m_mutex);
    m_cookieCache = std::move(cache);
}

void CefCookiesManage::setVisitAllCookies(std::function<void()> visit)
{
    m_visitAllCookies = std::move(visit);
}

void CefCookiesManage::loadAllCookies()
{
    if (m_visitAllCookies)
        m_visitAllCookies();
}

QString CefCookiesManage::siteKey(const QString& hostOrUrl)
{
    const QString host = hostOf(hostOrUrl);
    if (host.isEmpty() || !QHostAddress(host).isNull() || !host.contains(QLatin1Char('.')))
        return host;
    static const SuffixProbe probe;
    const QStringList labels = host.split(QLatin1Char('.'));
    // Tries the shortest ending first and takes the first one that cookie rules accept. For
    // "a.b.example.co.uk", count 2 gives "co.uk", which is refused, and count 3 gives
    // "example.co.uk", which is returned.
    for (int count = 2; count <= labels.size(); ++count) {
        const QString candidate = labels.mid(labels.size() - count).join(QLatin1Char('.'));
        if (candidate == host || probe.mayHoldCookies(candidate, host))
            return candidate;
    }
    return host;
}

QString CefCookiesManage::hostWithoutWww(const QString& url)
{
    QString host = QUrl::fromEncoded(url.toUtf8()).host(QUrl::FullyDecoded);
    if (host.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        host.remove(0, 4);
    return host;
}

QString CefCookiesManage::appendSemicolonText(const QString& text, QString& list)
{
    // The list is changed in place and also returned: adding "b" to "a" gives "a;b", while an
    // empty list gets no leading semicolon.
    if (!list.isEmpty())
        list += QLatin1Char(';');
    list += text;
    return list;
}

QString CefCookiesManage::appendSemicolonNumber(int number, QString& list)
{
    return appendSemicolonText(QString::number(number), list);
}

QString CefCookiesManage::getCefCookies(const QString& address)
{
    qDebug().noquote() << "getCefCookiesInfo: " + loggable(address);
    CookieCache cache;
    {
        QMutexLocker lock(&m_mutex);
        // Copied so that the function runs with the mutex released: it may be slow, and a call
        // from it back into a locking method here would otherwise deadlock.
        cache = m_cookieCache;
    }
    if (!cache)
        return QString();
    // A bare host stands for its secure front page.
    const QString target
        = address.contains(QLatin1String("://")) ? address : QStringLiteral("https://") + address + QLatin1Char('/');
    return cache(target);
}

bool CefCookiesManage::getLoginCookies(const QString& url, QString& cookies)
{
    // The engine signs in only on the sites of its table: any other address carries no sign-in
    // cookie, which is known without reading the cookies (whose first read starts the web
    // engine's store, a long step for the window at the click that pastes many links).
    if (!mayBeSignedIn(url))
        return false;
    QString host = hostWithoutWww(url);
    // The cookies an address would carry: its own, by the cookie rules, never those of a
    // neighbour that merely shares the last labels.
    const QString text = getCefCookies(url);
    // An address given without a scheme has no host for QUrl, so the text itself is matched
    // against the sign-in cookie names.
    if (host.isEmpty())
        host = url;
    const QStringList items = text.split(QLatin1Char(';'));
    for (const QString& item : items) {
        const int eq = item.indexOf(QLatin1Char('='));
        // Skips empty pieces and pieces without a name before the equals sign.
        if (eq < 1)
            continue;
        // The separator is "; ", so names after the first start with a space that has to go before
        // matching.
        if (Spindrel::instance()->isLoginCookiesTagMatched(host, item.left(eq).trimmed())) {
            cookies = text;
            return true;
        }
    }
    return false;
}

CefCookiesManage::SiteCookieInfoPtr CefCookiesManage::getSiteCookieInfo(const QString& site)
{
    qDebug().noquote() << "getCookieInfo: " + loggable(site);
    const QString key = siteKey(site);
    QMutexLocker lock(&m_mutex);
    // A new key first gets a null pointer, which is filled under the same lock. The lock covers
    // the map only, not the fields of the record handed out.
    SiteCookieInfoPtr& info = m_sites[key];
    if (!info) {
        info = SiteCookieInfoPtr::create();
        info->siteKey = key;
    }
    return info;
}

void CefCookiesManage::requestWebLogin(const QString& url, const QString& sourceUrl, const QString& param,
                                       SpindrelOperate op, int oldCallbackId)
{
    // Both addresses get the same data, because the page that proves the sign-in may lie on either
    // site. When both belong to one site, the second pass writes the same record again.
    for (const QString& site : {hostWithoutWww(url), hostWithoutWww(sourceUrl)}) {
        const SiteCookieInfoPtr info = getSiteCookieInfo(site);
        info->sourceUrl = sourceUrl;
        info->param = param;
        info->op = op;
        info->oldCallbackId = oldCallbackId;
    }
    emit toWebLogin(url);
}

void CefCookiesManage::onGetUrlCookiesComplete(QString url, QString Cookies)
{
    Q_UNUSED(Cookies)
    qDebug().noquote() << "[CookiesManage] cookies of" << loggable(url);
    // The cookie text passed in is not used: onDownloadComplete() reads it again through the
    // cookie function.
    onDownloadComplete(url);
}

void CefCookiesManage::onDownloadComplete(QString url)
{
    // Sign-in pages hosted by Google count as YouTube's.
    const QString site = url.contains(QLatin1String(GoogleDomain)) ? QString::fromLatin1(YouTubeDomain) : url;
    QString cookies;
    if (!getLoginCookies(site, cookies))
        return;
    QString host = hostWithoutWww(site);
    if (host.isEmpty())
        host = site;
    const SiteCookieInfoPtr info = getSiteCookieInfo(host);
    QPointer<CefCookiesManage> self(this);
    // The delayed call holds the shared record, so redo() works with the fields as they are when
    // the delay ends, not as they were when the page finished.
    QTimer::singleShot(RedoDelayMs, this, [self, info] {
        if (self)
            self->redo(info);
    });
}

void CefCookiesManage::redo(const SiteCookieInfoPtr& info)
{
    // The redo carries the cookies of the address it works on, so one site's sign-in never
    // travels to another site named as the source.
    const QString cookies = info->sourceUrl.isEmpty() ? QString() : getCefCookies(info->sourceUrl);
    emit toSpindrelOpearate(info->sourceUrl, cookies, SpindrelOperate(info->op), info->param, info->oldCallbackId);
    const int op = info->op;
    // The first three operations have the values 1, 2 and 4, so one mask of 7 covers them.
    if (op & (OperateSearch | OperateParseItem | OperateParseUrl))
        emit toPage(2);
    else if (op & OperateWebParse)
        emit toPage(4);
    else if (op & OperateDownloadItem)
        emit toDownloadingWindow(info->sourceUrl);
    // Cleared last, because the signals above still pass these fields on.
    info->op = 0;
    info->sourceUrl.clear();
    info->param.clear();
}

void CefCookiesManage::onSitesLoginUrlInfo(QString json)
{
    qDebug() << "[CookiesManage] loadAllCookies after python script loaded.";
    QList<QPair<QString, QString>> table;
    // Text that is not a JSON array gives an empty table, which mayBeSignedIn() treats as a table
    // not yet sent.
    const QJsonArray sites = QJsonDocument::fromJson(json.toUtf8()).array();
    for (const QJsonValue& entry : sites) {
        const QJsonArray pair = entry.toArray();
        if (pair.size() != 2 || !pair.at(0).isString() || !pair.at(1).isString())
            continue;
        // Lower case here matches the lower-case hosts of hostOf(); the comparison in
        // engineLoginUrl() is case-sensitive.
        table.append({pair.at(0).toString().toLower(), pair.at(1).toString()});
    }
    // The table is built before the lock is taken and replaced in one step, so a reader on another
    // thread sees the old table or the new one, not a half-filled one.
    QMutexLocker lock(&m_mutex);
    m_loginUrls = table;
}

bool CefCookiesManage::mayBeSignedIn(const QString& url) const
{
    {
        // The inner block releases the mutex before engineLoginUrl() takes it again; it is not
        // recursive, so holding it would deadlock.
        QMutexLocker lock(&m_mutex);
        // Before the engine sent its table, any site may be one.
        if (m_loginUrls.isEmpty())
            return true;
    }
    return !engineLoginUrl(url).isEmpty();
}

QString CefCookiesManage::engineLoginUrl(const QString& url) const
{
    const QString host = hostOf(url);
    if (host.isEmpty())
        return QString();
    QMutexLocker lock(&m_mutex);
    for (const auto& site : m_loginUrls) {
        // The first match in table order wins. The added dot lets "m.youtube.com" match
        // "youtube.com" but keeps "notyoutube.com" out.
        if (host == site.first || host.endsWith(QLatin1Char('.') + site.first))
            return site.second;
    }
    return QString();
}

bool CefCookiesManage::isEngineLoginPage(const QString& loginUrl, const QString& sourceUrl) const
{
    const QString known = engineLoginUrl(sourceUrl);
    if (known.isEmpty())
        return false;
    const QUrl page(loginUrl.trimmed(), QUrl::StrictMode);
    const QUrl named(known, QUrl::StrictMode);
    // Ports are compared as written: an address with ":443" does not equal one that leaves the
    // port out. User info is refused, and the query is not compared.
    return page.isValid() && page.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && page.scheme().compare(named.scheme(), Qt::CaseInsensitive) == 0 && page.userInfo().isEmpty()
        && page.port() == named.port() && page.host().compare(named.host(), Qt::CaseInsensitive) == 0
        && page.path() == named.path();
}
