// The web-parse panel over the real libSpindrel.so: a page with a video on a loopback server is
// parsed by yt-dlp through the engine, the panel lists its qualities, and the chosen one goes
// through the download queue into the library folder.

#include "downloader/browser/WebParseWd.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/searchitems/SearchListItemQualityWd.h"
#include "tests/fakes/EngineRecorder.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMedia.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The steps share one slot because each needs the state left by the one before it. The server,
// page, engine connection and save folder are set up once in initTestCase() and torn down in
// cleanupTestCase().
class TestWebParseEndToEnd : public QObject
{
    Q_OBJECT

private:
    // Root folder of the loopback server. The clip stored here is also the reference for the final
    // checksum.
    QTemporaryDir m_served;
    QTemporaryDir m_save;
    MediaHttpServer* m_server = nullptr;

private slots:
    void initTestCase()
    {
        HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("yt-dlp"));
        QVERIFY(loadRealEngine());
        // The HTML embeds an address taken from this server, so the server is started before the
        // page is written.
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());
        TestMedia::makeClip(m_served.filePath(QStringLiteral("clip.mp4")), 2);
        QFile page(m_served.filePath(QStringLiteral("watch.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(QStringLiteral("<!DOCTYPE html><html><head><title>Loopback clip</title></head><body>"
                                  "<video controls><source src=\"%1\" type=\"video/mp4\"></video></body></html>")
                       .arg(m_server->url(QStringLiteral("clip.mp4")))
                       .toUtf8());
        page.close();
        StoragePath::instance()->setLocation(m_save.path() + QStringLiteral("/"));
        // The main window's part: the engine's answer to a download request completes the row.
        connect(Spindrel::instance(), &Spindrel::sRequestFromRemoteWwebServer, this,
                [](int, int, const QString& reply) {
                    // Both integers of the signal are ignored. A reply that is not a JSON object
                    // arrives here as an empty object, because fromJson() then yields a null
                    // document.
                    DataManage::instance()->downloadFromJson(QJsonDocument::fromJson(reply.toUtf8()).object(), true);
                });
        WebParseWd::setServices(WebParseWd::defaultServices());
    }

    void cleanupTestCase()
    {
        // Neither object has a Qt parent here, so both are deleted by hand. If setup stopped
        // before the server was made, m_server is still null and deleting it does nothing.
        delete DataManage::instance();
        delete m_server;
    }

    void aLoopbackPageIsListedAndOneQualityDownloaded()
    {
        Config::instance()->setSearchSubtitleLanguage(QString());
        QWidget host;
        host.resize(900, 800);
        auto* panel = new WebParseWd(&host);
        host.show();
        const QString address = m_server->url(QStringLiteral("watch.html"));
        panel->setUrl(address);
        // Checked before the event loop runs again, so the loading block has to appear inside
        // setUrl() itself.
        QVERIFY(panel->loadingBlock()->isVisibleTo(panel));
        // Waits for either outcome. A failed parse shows the retry block and ends the wait at
        // once, and the next check then reports it instead of a bare timeout after 60 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(panel->detailBlock()->isVisibleTo(panel) || panel->retryBlock()->isVisibleTo(panel),
                                 60000);
        QVERIFY2(panel->detailBlock()->isVisibleTo(panel), "the engine's parse of the page failed");
        QCOMPARE(panel->titleLabel()->toolTip().contains(QStringLiteral("Loopback clip")), true);

        // The page's one video file becomes a video row; the audio column offers MP3 from it.
        QList<QAbstractButton*> videos;
        int audios = 0;
        for (QAbstractButton* button : panel->qualityGroup()->buttons()) {
            auto* row = qobject_cast<SearchListItemQualityWd*>(button->parent());
            QVERIFY(row);
            if (row->mediaType() == 2 && row->format() == QLatin1String("mp4"))
                videos.append(button);
            // A height the engine has not probed yet shows as unknown, not as "0p".
            if (row->mediaType() == 2)
                QVERIFY2(QRegularExpression(QStringLiteral("^([1-9][0-9]*p|--)$"))
                             .match(row->qualityLabel()->text())
                             .hasMatch(),
                         qPrintable(row->qualityLabel()->text()));
            audios += row->mediaType() == 1 ? 1 : 0;
        }
        QVERIFY(!videos.isEmpty());
        QVERIFY(audios > 0);

        // Both spies are attached before the click, since sHideWd has to be emitted while click()
        // is still running: its count is checked straight afterwards.
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        QSignalSpy hidden(panel, &WebParseWd::sHideWd);
        videos.first()->setChecked(true);
        QCOMPARE(panel->qualityGroup()->checkedButton(), videos.first());
        panel->downloadButton()->click();
        QCOMPARE(hidden.size(), 1);
        QVERIFY(archived.wait(120000));
        const LibraryItemPtr item = archived.first().first().value<LibraryItemPtr>();
        QVERIFY2(item->filePath.startsWith(m_save.path() + QStringLiteral("/video/")), qPrintable(item->filePath));
        // Equal checksums mean the served file reached the library byte for byte, with no
        // re-encoding or remuxing on the way.
        QCOMPARE(TestFiles::md5Of(item->filePath), TestFiles::md5Of(m_served.filePath(QStringLiteral("clip.mp4"))));
        // Only the start is compared, so text after the page address is accepted.
        QCOMPARE(item->sourceUrl.startsWith(address), true);
    }
};

HARLUNE_TEST_MAIN(TestWebParseEndToEnd)
#include "tst_webparse_end_to_end.moc"
