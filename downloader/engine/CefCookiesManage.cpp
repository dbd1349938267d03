#include "CefCookiesManage.h"

#include "Spindrel.h"

#include <QDebug>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QUrl>

#include <mutex>

CefCookiesManage* CefCookiesManage::instance()
{
    static CefCookiesManage* manager = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { manager = new CefCookiesManage; });
    return manager;
}

void CefCookiesManage::setCookieCache(CookieCache cache)
{
    QMutexLocker lock(&m_mutex);
    m_cookieCache = std::move(cache);
}

QString CefCookiesManage::siteKey(const QString& hostOrUrl)
{
    const QStringList parts = hostOrUrl.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return hostOrUrl;
    QString last = parts.last();
    const int slash = last.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        last.truncate(slash);
    return parts.at(parts.size() - 2) + QLatin1Char('.') + last;
}

QString CefCookiesManage::appendSemicolonText(const QString& text, QString& list)
{
    if (!list.isEmpty())
        list += QLatin1Char(';');
    list += text;
    return list;
}

QString CefCookiesManage::appendSemicolonNumber(int number, QString& list)
{
    return appendSemicolonText(QString::number(number), list);
}

QString CefCookiesManage::getCefCookies(const QString& host)
{
    qDebug().noquote() << "getCefCookiesInfo: " + host;
    QString domain = siteKey(host);
    if (!domain.startsWith(QLatin1Char('.')))
        domain.prepend(QLatin1Char('.'));
    CookieCache cache;
    {
        QMutexLocker lock(&m_mutex);
        cache = m_cookieCache;
    }
    return cache ? cache(domain) : QString();
}

bool CefCookiesManage::getLoginCookies(const QString& url, QString& cookies)
{
    static const QRegularExpression www(QStringLiteral("www\\."), QRegularExpression::CaseInsensitiveOption);
    QString host = QUrl::fromEncoded(url.toUtf8()).host(QUrl::FullyDecoded);
    host.remove(www);
    if (host.isEmpty())
        host = url;
    const QString text = getCefCookies(host);
    const QStringList items = text.split(QLatin1Char(';'));
    for (const QString& item : items) {
        const int eq = item.indexOf(QLatin1Char('='));
        if (eq < 1)
            continue;
        if (Spindrel::instance()->isLoginCookiesTagMatched(host, item.left(eq).trimmed())) {
            cookies = text;
            return true;
        }
    }
    return false;
}

void CefCookiesManage::onSitesLoginUrlInfo(QString json)
{
    Q_UNUSED(json)
    qDebug() << "[CookiesManage] loadAllCookies after python script loaded.";
}
