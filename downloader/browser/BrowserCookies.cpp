#include "downloader/browser/BrowserCookies.h"

#include "downloader/engine/CefCookiesManage.h"
#include "platform/webview/QCefContext.h"

#include <QUrl>

void attachBrowserCookies()
{
    QCefContext* context = QCefContext::instance();
    if (!context)
        return;
    CefCookiesManage* cookies = CefCookiesManage::instance();
    cookies->setCookieCache([](const QString& address) {
        QCefContext* current = QCefContext::instance();
        if (!current)
            return QString();
        // The cookie store starts with the first page shown; a parse or download that needs a
        // site's cookies before that (the window still hidden) has it started here.
        current->loadCookieStore();
        return current->cookieCache().cookieTextWithDomains(QUrl(address));
    });
    cookies->setVisitAllCookies([] {
        if (QCefContext* current = QCefContext::instance())
            current->VisitAllCookies();
    });
    QObject::connect(context, &QCefContext::sGetUrlCookiesComplete, cookies, &CefCookiesManage::onGetUrlCookiesComplete,
                     Qt::UniqueConnection);
}
