#pragma once

#include "tests/fakes/FakeHttpServer.h"

#include <QString>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

class QCefView;

// What the browser tests share: the browser context, a loopback page server that the deployment
// settings name, stand-in app pages that speak the bridge keys, and script evaluation in a view.
class BrowserTestSupport final
{
public:
    // Creates the browser context once per process and points the deployment settings at a fresh
    // loopback page server.
    BrowserTestSupport();
    ~BrowserTestSupport();

    FakeHttpServer& pageServer() { return *m_pageServer; }
    // Rewrites the deployment settings: the loopback ones above, changed or completed by `values`.
    void setDeployment(const QJsonObject& values);
    // Another origin, standing in for an outside site.
    FakeHttpServer& outsideSite() { return *m_outsideSite; }

    // An HTML page that records the calls native code makes (languageChange, setVideoData,
    // gtagClientEvent, hideAdult, getUserInfo, timeLeft ...) in window.calls, and sends `key`
    // through the bridge when loaded (no call when `key` is empty).
    static QByteArray standInPage(const QString& title, const QString& key = QString());
    static FakeHttpServer::Response html(const QByteArray& body);

    // The script's result in the view's main frame; invalid after a time-out.
    static QVariant evaluate(QCefView* view, const QString& script, int timeoutMs = 10000);
    // The calls the stand-in page recorded, one "name(args)" text per call.
    static QStringList recordedCalls(QCefView* view);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FakeHttpServer> m_pageServer;
    std::unique_ptr<FakeHttpServer> m_outsideSite;
};
