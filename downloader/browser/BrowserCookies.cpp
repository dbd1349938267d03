#include "BrowserCookies.h"

#include "CefCookiesManage.h"
#include "QCefContext.h"

#include <QUrl>

void attachBrowserCookies()
{
    QCefContext* context = QCefContext::instance();
    if (!context)
        return;
    CefCookiesManage* cookies = CefCookiesManage::instance();
    cookies->setCookieCache([](const QString& address) {
        const QCefContext* current = QCefContext::instance();
        return current ? current->cookieCache().cookieText(QUrl(address)) : QString();
    });
    cookies->setVisitAllCookies([] {
        if (QCefContext* current = QCefContext::instance())
            current->VisitAllCookies();
    });
    QObject::connect(context, &QCefContext::sGetUrlCookiesComplete, cookies, &CefCookiesManage::onGetUrlCookiesComplete,
                     Qt::UniqueConnection);
}
