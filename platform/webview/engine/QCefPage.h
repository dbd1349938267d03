#pragma once

#include <QUrl>
#include <QWebEnginePage>

#include <functional>

// The page behind a QCefView. It hands new-window requests, console messages and navigations to
// the built-in scheme to its view, and, while it waits to become a new window, lets its view
// decide about the first navigation.
class QCefPage final : public QWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY(QCefPage)

public:
    using WindowFactory = std::function<QWebEnginePage*(WebWindowType type)>;
    using NavigationFilter = std::function<bool(const QUrl& url)>;
    using ConsoleSink = std::function<void(const QString& message, int level)>;

    QCefPage(QWebEngineProfile* profile, QObject* parent);

    void setWindowFactory(WindowFactory factory) { m_windowFactory = std::move(factory); }
    // Asked about every main-frame navigation; false refuses it.
    void setNavigationFilter(NavigationFilter filter) { m_navigationFilter = std::move(filter); }
    // Asked once, about the first main-frame navigation, then dropped.
    void setFirstNavigationFilter(NavigationFilter filter) { m_firstNavigation = std::move(filter); }
    void setConsoleSink(ConsoleSink sink) { m_consoleSink = std::move(sink); }
    // The address of the last main-frame navigation let through, committed or not.
    QUrl lastNavigation() const { return m_lastNavigation; }

protected:
    QWebEnginePage* createWindow(WebWindowType type) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
        const QString& sourceID) override;

private:
    WindowFactory m_windowFactory;
    NavigationFilter m_navigationFilter;
    NavigationFilter m_firstNavigation;
    ConsoleSink m_consoleSink;
    QUrl m_lastNavigation;
};
