/*
 * Routes a web page's new-window requests, main-frame navigations and console messages to
 * callbacks that may be left unset. A main-frame navigation meets the one-time filter, then the
 * lasting one, then Qt's own check, and its address is recorded once all have accepted it. Without
 * a window factory, a new window is refused.
 */
#include "platform/webview/engine/QCefPage.h"

QCefPage::QCefPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent)
{
}

QWebEnginePage* QCefPage::createWindow(WebWindowType type)
{
    return m_windowFactory ? m_windowFactory(type) : nullptr;
}

bool QCefPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (isMainFrame && m_firstNavigation) {
        const NavigationFilter first = std::move(m_firstNavigation);
        // Emptied before the call, so a filter that installs a new first filter keeps it and a
        // nested navigation does not run this one again.
        m_firstNavigation = nullptr;
        if (!first(url))
            return false;
    }
    if (isMainFrame && m_navigationFilter && !m_navigationFilter(url))
        return false;
    const bool accepted = QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    if (accepted && isMainFrame)
        m_lastNavigation = url;
    return accepted;
}

void QCefPage::javaScriptConsoleMessage(
    JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber, const QString& sourceID)
{
    Q_UNUSED(lineNumber)
    Q_UNUSED(sourceID)
    if (m_consoleSink)
        m_consoleSink(message, int(level));
}
