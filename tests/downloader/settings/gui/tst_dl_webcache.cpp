// The General page's cache line against the real browser: pages from a loopback server fill the
// browser's disk cache, the line shows what the folder measures, and clearing it through the
// browser context frees that space and says how much.

#include "downloader/views/settings/GeneralSetting.h"
#include "downloader/views/settings/WebCache.h"
#include "platform/webview/QCefContext.h"
#include "platform/webview/QCefView.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

class TestDownloaderWebCache : public QObject
{
    Q_OBJECT

private slots:
    void clearingFreesWhatTheLineShowed()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        FakeHttpServer::Response big;
        big.body = QByteArray(2 * 1024 * 1024, 'a');
        big.headers = {{"Content-Type", "application/octet-stream"}, {"Cache-Control", "public, max-age=86400"}};
        server.route("GET", "/blob.bin", big);
        FakeHttpServer::Response page;
        page.body = "<html><body><script>fetch('/blob.bin').then(r => r.arrayBuffer())"
                    ".then(() => { document.title = 'done'; });</script></body></html>";
        page.headers = {{"Content-Type", "text/html"}, {"Set-Cookie", "session=1; Max-Age=86400"}};
        server.route("GET", "/", page);

        QCefConfig config;
        config.setCachePath(WebCache::folder());
        QCefContext context(qApp, 0, nullptr, &config);
        {
            QCefView web(server.baseUrl().toString(), nullptr);
            QSignalSpy titles(&web, &QCefView::titleChanged);
            web.resize(400, 300);
            web.show();
            QTRY_VERIFY_WITH_TIMEOUT(!titles.isEmpty() && titles.last().first().toString() == QLatin1String("done"), 30000);
        }
        // The cache is written in the background.
        QTRY_VERIFY_WITH_TIMEOUT(WebCache::size() > 1024 * 1024, 20000);
        // What busy sites leave beside the HTTP cache, and what the profile's own clearing keeps:
        // compiled scripts and shaders, and the sites' stored data.
        const QDir storage(WebCache::folder() + QStringLiteral("/Storage"));
        const auto put = [&storage](const QString& path, int bytes) {
            QVERIFY(storage.mkpath(QFileInfo(storage.filePath(path)).path()));
            QFile file(storage.filePath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(bytes, 'c'));
        };
        put(QStringLiteral("Code Cache/js/0123456789abcdef_0"), 3 * 1024 * 1024);
        put(QStringLiteral("GPUCache/data_1"), 1024 * 1024);
        if (!storage.exists(QStringLiteral("Visited Links")))
            put(QStringLiteral("Visited Links"), 128 * 1024);
        put(QStringLiteral("Local Storage/leveldb/000003.log"), 4096);
        const qint64 before = WebCache::size();

        GeneralSetting settings;
        settings.show();
        const QString shown = QString::number(double(before) / 1048576.0, 'f', 2);
        QVERIFY2(settings.cacheLine().contains(shown + QStringLiteral(" MB")), qPrintable(settings.cacheLine()));
        auto* line = settings.findChild<QLabel*>(QStringLiteral("claear_label"));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(line, &press);
        QVERIFY(WebCache::size() < before);
        QVERIFY2(settings.lastToast().endsWith(QLatin1String(" MB of cache cleaned.")), qPrintable(settings.lastToast()));
        // The HTTP cache, the compiled scripts and the shaders: more than 5 MB in all.
        QVERIFY2(settings.lastToast().section(QLatin1Char(' '), 0, 0).toDouble() > 5.5, qPrintable(settings.lastToast()));
        QVERIFY(!storage.exists(QStringLiteral("Code Cache/js/0123456789abcdef_0")));
        QVERIFY(!storage.exists(QStringLiteral("GPUCache/data_1")));
        QVERIFY(!storage.exists(QStringLiteral("Visited Links")));
        // What the sites stored is no cache.
        QVERIFY(storage.exists(QStringLiteral("Local Storage/leveldb/000003.log")));
        QVERIFY2(settings.cacheLine().contains(QString::number(double(WebCache::size()) / 1048576.0, 'f', 2) + QStringLiteral(" MB")),
                 qPrintable(settings.cacheLine()));
    }
};

HARLUNE_TEST_MAIN(TestDownloaderWebCache)
#include "tst_dl_webcache.moc"
