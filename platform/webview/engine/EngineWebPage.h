#pragma once

#include "platform/webview/WebEngineBackend.h"

#include <QObject>
#include <QWebEnginePage>

class QCefPage;
class QWebEngineDownloadItem;
class QWebEngineProfile;

// One view's page over Qt WebEngine: the page, the widget that draws it, the web channel of the
// bridge object and the scripts that reach it. A page the engine made for a new window waits,
// unattached, for its first navigation and goes to the view's client to be shown or dropped.
class EngineWebPage final : public QObject, public WebPageBackend
{
    Q_DISABLE_COPY(EngineWebPage)

public:
    explicit EngineWebPage(QWebEngineProfile* profile, QObject* parent = nullptr);
    ~EngineWebPage() override;

    void attach(QWidget* host, WebPageClient* client, const Settings& settings) override;
    void setPlaybackRequiresUserGesture(bool required) override;
    void load(const QUrl& url) override;
    QUrl url() const override;
    QUrl failedUrl() const override;
    bool canGoBack() const override;
    bool canGoForward() const override;
    void trigger(Action action) override;
    void runJavaScript(const QString& code, std::function<void(const QVariant&)> result) override;
    void dispatchBridgeMessage(const QString& json) override;

private:
    QWebEnginePage* newWindowPage(QWebEnginePage::WebWindowType type);
    void onDownloadRequested(QWebEngineDownloadItem* item);

    QWebEngineProfile* m_profile;
    QCefPage* m_page;
    WebPageClient* m_client = nullptr;
    // What the page asked for before it had a view to resize.
    QRect m_requestedGeometry;
};
