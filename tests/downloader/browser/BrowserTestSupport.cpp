/*
 * Sets up what a browser test runs on and answers its questions about a page. The constructor
 * makes the browser context if there is none, starts two loopback servers and writes a deployment
 * file naming the first; the destructor takes the settings back. A view that loads a standInPage()
 * page fills the page's own window.calls list, and recordedCalls() reads that list through
 * evaluate(), which spins the event loop until its answer or the time-out comes.
 */
#include "tests/downloader/browser/BrowserTestSupport.h"

#include "common/core/DeploymentSettings.h"
#include "platform/webview/QCefContext.h"
#include "platform/webview/QCefView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

BrowserTestSupport::BrowserTestSupport()
    : m_pageServer(std::make_unique<FakeHttpServer>())
    , m_outsideSite(std::make_unique<FakeHttpServer>())
{
    // The context gets qApp as its parent and is not deleted in the destructor, so later instances
    // in the same process find it and reuse it.
    if (!QCefContext::instance()) {
        QCefConfig config;
        // The scripts of standInPage() call the bridge under this name, so the two must change
        // together.
        config.setBridgeObjectName(QStringLiteral("CefViewClient"));
        char* argv[] = {nullptr};
        new QCefContext(qApp, 0, argv, &config);
    }
    m_pageServer->listen();
    m_outsideSite->listen();
    setDeployment(QJsonObject());
}

void BrowserTestSupport::setDeployment(const QJsonObject& values)
{
    const QString base = m_pageServer->baseUrl().toString();
    QJsonObject settings{{QStringLiteral("sitesPageServer"), base},
                         {QStringLiteral("helpCenterPage"), QString(base + QStringLiteral("/help"))},
                         {QStringLiteral("makerWebSite"), QStringLiteral("https://www.maker.invalid")},
                         // Page scripts that fetch fonts or match sign-in links stay on loopback.
                         {QStringLiteral("webFontService"), QString(base + QStringLiteral("/fonts"))},
                         {QStringLiteral("googleSignInPage"), QString(base + QStringLiteral("/ServiceLogin"))}};
    // insert() replaces an existing key, so a caller's value wins over the loopback one. The
    // defaults are built anew here, so nothing from an earlier call carries over.
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.insert(it.key(), it.value());
    const QString file = m_dir.filePath(QStringLiteral("deployment.json"));
    QFile out(file);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(QJsonDocument(settings).toJson());
        // `out` is still in scope when reload() runs below; closing it now puts the buffered text
        // in the file before it is read.
        out.close();
    }
    qputenv("HARLUNE_DEPLOYMENT_FILE", file.toLocal8Bit());
    DeploymentSettings::reload();
}

BrowserTestSupport::~BrowserTestSupport()
{
    // This body runs before m_dir is destroyed and removes the file, so the settings let go of it
    // first.
    qunsetenv("HARLUNE_DEPLOYMENT_FILE");
    DeploymentSettings::reload();
}

FakeHttpServer::Response BrowserTestSupport::html(const QByteArray& body)
{
    return {200, body, {{"Content-Type", "text/html; charset=utf-8"}}, 0};
}

QByteArray BrowserTestSupport::standInPage(const QString& title, const QString& key)
{
    // The recorder joins arguments with "|", so timeLeft(1, 2) is kept as "timeLeft(1|2)".
    // getUserInfo is replaced afterwards because joining an object would give only "[object
    // Object]".
    QByteArray page = "<html><head><title>" + title.toUtf8() + "</title><script>\n"
                      "window.calls = [];\n"
                      "function record(name) { return function () {\n"
                      "  window.calls.push(name + '(' + Array.prototype.slice.call(arguments).join('|') + ')'); }; }\n"
                      "['languageChange', 'setVideoData', 'gtagClientEvent', 'hideAdult', 'getUserInfo', 'timeLeft',\n"
                      " 'downloadDefaultQuality', 'downloadSubtitles', 'userReload', 'changeLocation',\n"
                      " 'downloadLocation'].forEach(function (n) { window[n] = record(n); });\n"
                      "window.getUserInfo = function (info) { window.calls.push('getUserInfo(' + JSON.stringify(info) + ')'); };\n"
                      "window.send = function (key, value) {\n"
                      "  CefViewClient.invokeMethod(JSON.stringify({key: key, value: value})); };\n";
    // The value is sent as null because JSON.stringify keeps a null member but drops an undefined
    // one.
    if (!key.isEmpty())
        page += "window.addEventListener('load', function () { window.send('" + key.toUtf8() + "', null); });\n";
    page += "</script></head><body style='margin:0'><p>" + title.toUtf8() + "</p></body></html>";
    return page;
}

QVariant BrowserTestSupport::evaluate(QCefView* view, const QString& script, int timeoutMs)
{
    // Each call waits for its own answer: a late answer to an earlier call must not stand in for it.
    static int calls = 0;
    const QString context = QStringLiteral("probe-%1").arg(++calls);
    QSignalSpy results(view, &QCefView::reportJavascriptResult);
    view->executeJavascriptWithResult(QCefView::MainFrameID, script, QString(), context);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        for (const QList<QVariant>& result : qAsConst(results)) {
            if (result.at(2).toString() == context)
                return result.at(3);
        }
        // wait() also returns for an answer to another call, so only the rest of the time is
        // waited again: a stray answer after 4000 of 10000 ms leaves 6000.
        const qint64 left = timeoutMs - waited.elapsed();
        if (left <= 0 || !results.wait(int(left)))
            return QVariant();
    }
}

QStringList BrowserTestSupport::recordedCalls(QCefView* view)
{
    // A page without window.calls and a script that timed out both give an empty list.
    return evaluate(view, QStringLiteral("(window.calls || []).join('\\n')")).toString().split(
        QLatin1Char('\n'), Qt::SkipEmptyParts);
}
