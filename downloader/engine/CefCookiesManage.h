#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>

// The keeper of per-site sign-in state: whether the user is signed in to a site and with which
// cookies, and the signal that has the engine binding repeat an operation after a sign-in.
// The embedded browser hands it the cookies it has seen through setCookieCache.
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

    // The browser's cookie text ("name=value;name=value") of a cookie domain such as ".site.com".
    using CookieCache = std::function<QString(const QString& domain)>;

    static CefCookiesManage* instance();

    void setCookieCache(CookieCache cache);

    // True, with `cookies` set to the site's whole cookie text, when one of the site's cookies
    // marks a signed-in user; otherwise `cookies` is left as it was.
    bool getLoginCookies(const QString& url, QString& cookies);

    // "a.b.c" and "s://a.b.c/path" give "b.c"; a text without a dot is its own key.
    static QString siteKey(const QString& hostOrUrl);
    static QString appendSemicolonText(const QString& text, QString& list);
    static QString appendSemicolonNumber(int number, QString& list);

signals:
    void toSpindrelOpearate(QString webUrl, QString cookies, CefCookiesManage::SpindrelOperate op, QString param,
                            int oldCallbackId);

public slots:
    void onSitesLoginUrlInfo(QString json);

private:
    CefCookiesManage() = default;
    QString getCefCookies(const QString& host);

    QMutex m_mutex;
    CookieCache m_cookieCache;
};
