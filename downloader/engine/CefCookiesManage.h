#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>

#include <functional>

// The keeper of per-site sign-in state: whether the user is signed in to a site and with which
// cookies, and the redo of an engine operation once the user has signed in to the site that asked
// for it. The embedded browser feeds it: the cookie text an address would get (setCookieCache), a
// way to read every cookie (setVisitAllCookies), and each finished page load
// (onGetUrlCookiesComplete). GUI thread, apart from getLoginCookies.
class CefCookiesManage final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CefCookiesManage)

public:
    // The operation to repeat after a site sign-in; the parameter text of each is described
    // where the engine binding repeats it.
    enum SpindrelOperate
    {
        OperateSearch = 1,
        OperateParseItem = 2,
        OperateParseUrl = 4,
        OperateWebParse = 8,
        OperateDownloadItem = 16
    };
    Q_ENUM(SpindrelOperate)

    // One site's pending operation, shared between the site map and a redo that is waiting.
    struct SiteCookieInfo
    {
        QString siteKey;
        QString sourceUrl;
        QString param;
        int op = 0;
        int oldCallbackId = -1;
    };
    using SiteCookieInfoPtr = QSharedPointer<SiteCookieInfo>;

    // The browser's cookie text ("name=value; name=value") that a request to the address would
    // carry, by the cookie rules (domain, path, secure, expiry); each cookie may be followed by
    // "$Domain=" and its domain, which the engine's cookie files keep.
    using CookieCache = std::function<QString(const QString& address)>;

    static constexpr int RedoDelayMs = 2000;

    static CefCookiesManage* instance();

    void setCookieCache(CookieCache cache);
    void setVisitAllCookies(std::function<void()> visit);
    void loadAllCookies();

    // True, with `cookies` set to the site's whole cookie text, when one of the site's cookies
    // marks a signed-in user; otherwise `cookies` is left as it was.
    bool getLoginCookies(const QString& url, QString& cookies);

    // Files the operation that needs a signed-in user, under the site of the sign-in address and of
    // the source address, and asks for the sign-in page.
    void requestWebLogin(const QString& url, const QString& sourceUrl, const QString& param, SpindrelOperate op,
                         int oldCallbackId);

    // The sign-in page the engine names for the site of `url` (from its site table, as last
    // reported through onSitesLoginUrlInfo); empty when it names none.
    QString engineLoginUrl(const QString& url) const;
    // Whether the address belongs to a site the engine signs in on (any, before its table came).
    bool mayBeSignedIn(const QString& url) const;
    // True when `loginUrl` is the sign-in page the engine names for the site of `sourceUrl`, which
    // may lie on another domain (youtube.com signs in at accounts.google.com): the same https
    // host and path, whatever the query.
    bool isEngineLoginPage(const QString& loginUrl, const QString& sourceUrl) const;

    // The record of a site (created on first use).
    SiteCookieInfoPtr getSiteCookieInfo(const QString& site);

    // The site a host or address belongs to: its registrable domain ("a.b.example.co.uk" gives
    // "example.co.uk"), so sites under one public suffix never share a record. A host without a
    // dot, or an IP address, is its own key.
    static QString siteKey(const QString& hostOrUrl);
    // The host of an address with a leading "www." removed; empty when the text has no host.
    static QString hostWithoutWww(const QString& url);
    static QString appendSemicolonText(const QString& text, QString& list);
    static QString appendSemicolonNumber(int number, QString& list);

signals:
    void toWebLogin(QString url);
    void toPage(int page);
    void toSpindrelOpearate(QString webUrl, QString cookies, CefCookiesManage::SpindrelOperate op, QString param,
                            int oldCallbackId);
    void toDownloadingWindow(QString sourceUrl);

public slots:
    void onGetUrlCookiesComplete(QString url, QString Cookies);
    void onDownloadComplete(QString url);
    void onSitesLoginUrlInfo(QString json);

private:
    CefCookiesManage() = default;
    QString getCefCookies(const QString& address);
    void redo(const SiteCookieInfoPtr& info);

    mutable QMutex m_mutex;
    CookieCache m_cookieCache;
    // Site domain ("youtube.com") to its sign-in page, in the engine's order.
    QList<QPair<QString, QString>> m_loginUrls;
    std::function<void()> m_visitAllCookies;
    QHash<QString, SiteCookieInfoPtr> m_sites;
};
