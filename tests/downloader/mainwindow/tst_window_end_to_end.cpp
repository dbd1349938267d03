// The downloader's window end to end: a link copied to the clipboard is pasted through the title
// bar's paste button, the real libSpindrel.so parses it with yt-dlp from a loopback server and the
// window's own reply handling hands the download to the queue; the file lands in the window's
// library, plays in its player strip, and is handed to the real converter, Harlune, over the local
// socket, which takes it onto its converter page. A page whose media the server refuses fails on
// its row after the few re-creations the Downloading page gives a link, and then stays failed. A
// link typed into the title bar's search box is downloaded as an MP3 by its result row's one-click
// button.

#include "common/widgets/ButtonV2.h"
#include "common/widgets/FocusLineEdit.h"
#include "common/widgets/ModalRunner.h"
#include "downloader/app/IPCClient.h"
#include "downloader/app/SiteSources.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/Playlist.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/MainMidWidget.h"
#include "downloader/views/MainTitleWd.h"
#include "downloader/views/MainWindow.h"
#include "downloader/views/downloading/DownloadingOperateWd.h"
#include "downloader/views/downloading/DownloadingWd.h"
#include "downloader/views/library/DownloadBaseListWidget.h"
#include "downloader/views/library/DownloadedMainWd.h"
#include "downloader/views/library/DownloadedOperateWd.h"
#include "downloader/views/library/DownloadedWd.h"
#include "downloader/views/paste/PasteUrlDialog.h"
#include "downloader/views/player/PlayerWidget.h"
#include "downloader/views/searchitems/rows/SearchListItemWd.h"
#include "downloader/views/searchitems/rows/SearchRowSeams.h"
#include "tests/fakes/BoundTestProcess.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The quality asked for of every library record ever written for a source, deleted ones too, in
// the order they were made.
QList<int> askedQualitiesOf(const QString& sourceUrl)
{
    QList<int> qualities;
    QSqlDatabase db = Database::instance()->acquireConnection();
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT spec_quality FROM library WHERE sourceUrl = ? ORDER BY insert_time"));
        query.addBindValue(sourceUrl);
        if (query.exec()) {
            while (query.next())
                qualities.append(query.value(0).toInt());
        }
    }
    Database::instance()->releaseConnection(db);
    return qualities;
}

// Answers the paste dialog the title bar opens by pressing its Download button.
void pressDownloadInPasteDialog()
{
    ModalRunner::setRunner([](QDialog* dialog) {
        auto* paste = qobject_cast<PasteUrlDialog*>(dialog);
        if (!paste)
            return int(QDialog::Rejected);
        QElapsedTimer waited;
        waited.start();
        while (!paste->isReady() && waited.elapsed() < 20000)
            QTest::qWait(20);
        paste->findChild<QPushButton*>(QStringLiteral("parseDownloadBtn"))->click();
        return int(QDialog::Accepted);
    });
}

} // namespace

class TestWindowEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pastedLinkDownloadsPlaysAndGoesToTheConverter();
    void aPageThatAnswersWithAnErrorSaysSoOnItsRow_data();
    void aPageThatAnswersWithAnErrorSaysSoOnItsRow();
    void refusedMediaFailsOnItsRowAfterItsRecreations();
    void aSearchedLinkIsDownloadedAsAnMp3WithOneClick_data();
    void aSearchedLinkIsDownloadedAsAnMp3WithOneClick();

private:
    QTemporaryDir m_served;
    QTemporaryDir m_save;
    QTemporaryDir m_install;
    MediaHttpServer* m_server = nullptr;
    BoundTestProcess m_converter;
    QString m_converterLog;
};

void TestWindowEndToEnd::initTestCase()
{
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"), QStringLiteral("yt-dlp"));
    QVERIFY(QResource::registerResource(QStringLiteral(HARLUNE_FENWISK_FILE_TEXT)));
    // The search sites the program reads from its resource file at start-up.
    loadSiteSourceList(siteSourceList());
    const QString bin = qEnvironmentVariable("HARLUNE_BIN_DIR");
    QVERIFY(Spindrel::setEnginePath(bin + QStringLiteral("/libSpindrel.so")));
    QVERIFY(Spindrel::instance()->isLoaded());
    AudioPlayer::setModuleFolder(bin);
    TestMedia::makeSong(m_served.filePath(QStringLiteral("song.mp3")), 3);
    m_server = new MediaHttpServer(m_served.path());
    QVERIFY(m_server->start());
    StoragePath::instance()->setLocation(m_save.path() + QStringLiteral("/"));

    // The converter from a program folder of its own, without a downloader beside it: this test's
    // window is the downloader it talks to.
    for (const char* name : {"Harlune", "libwendle.so"})
        QVERIFY(placeBuiltFile(name, m_install.path()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_converter.setProcessEnvironment(env);
    // Its log is read as it comes, so a full pipe never holds the converter up.
    connect(&m_converter, &QProcess::readyReadStandardError, this,
        [this] { m_converterLog += QString::fromUtf8(m_converter.readAllStandardError()); });
    m_converter.start(m_install.filePath(QStringLiteral("Harlune")), {});
    QVERIFY(m_converter.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_converterLog.contains(QLatin1String("server started")), 30000);
    IPCClient::instance()->setQuitOnConnectionLost(false);
}

void TestWindowEndToEnd::cleanupTestCase()
{
    ModalRunner::setRunner(nullptr);
    m_converter.terminate();
    if (!m_converter.waitForFinished(15000))
        m_converter.kill();
    delete m_server;
}

void TestWindowEndToEnd::pastedLinkDownloadsPlaysAndGoesToTheConverter()
{
    qRegisterMetaType<Playlist::PlaylistState>();
    Config* config = Config::instance();
    config->setPasteurlFormat(QStringLiteral("MP3"));
    config->setPasteurlQuality(QStringLiteral("320"));
    config->setPasteurlLang(QStringLiteral("none"));
    // The first download would ask about its folder first.
    config->setPathTip(true);

    MainWindow window;
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(IPCClient::instance()->isConnected(), 30000);

    // The paste button opens the dialog prefilled with the copied link; its Download starts it.
    const QString link = m_server->url(QStringLiteral("song.mp3"));
    QGuiApplication::clipboard()->setText(link);
    QString prefilled;
    ModalRunner::setRunner([&](QDialog* dialog) {
        auto* paste = qobject_cast<PasteUrlDialog*>(dialog);
        if (!paste)
            return int(QDialog::Rejected);
        QElapsedTimer waited;
        waited.start();
        while (!paste->isReady() && waited.elapsed() < 20000)
            QTest::qWait(20);
        paste->findChild<QPushButton*>(QStringLiteral("parseDownloadBtn"))->click();
        prefilled = QStringLiteral("sent");
        return int(QDialog::Accepted);
    });
    QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
    window.titleBar()->onPasteAndQuery();
    QCOMPARE(prefilled, QStringLiteral("sent"));
    QVERIFY(archived.wait(120000));
    const LibraryItemPtr item = archived.first().first().value<LibraryItemPtr>();
    QVERIFY(QFileInfo(item->filePath).isFile());
    QVERIFY(item->filePath.startsWith(m_save.path()));
    // The engine keeps an MP3 source as it is: the record tells the rate of the file (128 kbit/s),
    // not the 320 asked for.
    QCOMPARE(item->quality, 128);
    QCOMPARE(Database::instance()->getLibraryItemByInsertTime(item->fileId)->quality, 128);
    QCOMPARE(item->qualityBadge(), QStringLiteral("128K"));

    // In the window's library, and playing in its player strip.
    auto* library = window.midWidget()->findChild<DownloadedMainWd*>(QStringLiteral("main_downloadedwd"));
    QVERIFY(library);
    QTRY_VERIFY_WITH_TIMEOUT(library->allPage()->count() >= 1, 20000);
    Playlist::instance()->playMusic(item->fileId, 1);
    QTRY_VERIFY_WITH_TIMEOUT(window.playerStrip()->isVisible(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(window.playerBar()->player()->state(), AudioPlayer::PlayingState, 20000);
    window.playerBar()->stopPlayback();

    // The row hands the file to the converter, which takes it onto its converter page. A page out
    // of sight makes its row widgets in idle turns.
    DownloadedOperateWd* row = nullptr;
    DownloadedWd* all = library->allPage();
    const auto findRow = [&] {
        for (int i = 0; i < all->fullList()->count() && !row; ++i) {
            DownloadedOperateWd* candidate = all->rowAt(all->fullList(), i);
            if (candidate && candidate->fileId() == item->fileId)
                row = candidate;
        }
        return row != nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(findRow(), 5000);
    row->onQuintorMenu(0);
    QTRY_VERIFY_WITH_TIMEOUT(m_converterLog.contains(QLatin1String("\"video_converter\"")), 30000);
    QVERIFY(m_converterLog.contains(QFileInfo(item->filePath).fileName()));
    QTest::qWait(500);
    QVERIFY2(!m_converterLog.contains(QLatin1String("handed-over file does not exist")), qPrintable(m_converterLog));
}

void TestWindowEndToEnd::aPageThatAnswersWithAnErrorSaysSoOnItsRow_data()
{
    // status: what the loopback server answers; 0 for a port where nothing listens, -1 for one
    // that takes the connection and never answers.
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");
    QTest::newRow("missing page") << "missing.html" << 404 << "Error Code(404): PAGE NOT FOUND";
    QTest::newRow("too many requests") << "busy.html" << 429
                                       << "Error Code(429): TOO MANY REQUESTS, TRY AGAIN LATER";
    QTest::newRow("connection refused") << "refused.html" << 0 << "Error Code(7): SITE COULD NOT BE REACHED";
    QTest::newRow("no answer") << "silent.html" << -1 << "Error Code(28): SITE DID NOT ANSWER IN TIME";
}

void TestWindowEndToEnd::aPageThatAnswersWithAnErrorSaysSoOnItsRow()
{
    QFETCH(QString, page);
    QFETCH(int, status);
    QFETCH(QString, shown);
    MediaHttpServer::Rule answer;
    answer.status = status;
    answer.body = "<html><body>no</body></html>";
    m_server->setRule(page, answer);
    QString link = m_server->url(page);
    QTcpServer port;
    QVERIFY(port.listen(QHostAddress::LocalHost));
    if (status <= 0)
        link = QStringLiteral("http://127.0.0.1:%1/%2").arg(port.serverPort()).arg(page);
    // Connections to a listening port are taken by the system; the test never answers them.
    if (status == 0)
        port.close();
    Config* config = Config::instance();
    config->setPasteurlFormat(QStringLiteral("MP4"));
    config->setPasteurlQuality(QStringLiteral("8640"));
    config->setPasteurlLang(QStringLiteral("none"));
    config->setPathTip(true);

    MainWindow window;
    window.show();
    QGuiApplication::clipboard()->setText(link);
    pressDownloadInPasteDialog();
    QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
    window.titleBar()->onPasteAndQuery();
    ModalRunner::setRunner(nullptr);
    LibraryItemPtr item;
    for (const QList<QVariant>& arguments : qAsConst(inserted)) {
        const LibraryItemPtr candidate = arguments.first().value<LibraryItemPtr>();
        if (candidate && candidate->sourceUrl.contains(page))
            item = candidate;
    }
    QVERIFY(item);

    auto* downloading = window.midWidget()->downloadingPage();
    QVERIFY(downloading);
    QTRY_VERIFY_WITH_TIMEOUT(item->hasFailed(), 120000);
    DownloadingOperateWd* row = downloading->rowOf(item->fileId);
    QVERIFY(row);
    QVERIFY2(row->statusText().contains(shown), qPrintable(row->statusText()));
    // Nothing was read of the page: the row claims no quality and no subtitles.
    QVERIFY(!row->findChild<QLabel*>(QStringLiteral("downloadingQuality"))->isVisibleTo(row));
    QVERIFY(!row->findChild<QLabel*>(QStringLiteral("downloadingSubtitle"))->isVisibleTo(row));
}

void TestWindowEndToEnd::refusedMediaFailsOnItsRowAfterItsRecreations()
{
    TestMedia::makeClip(m_served.filePath(QStringLiteral("refused.mp4")), 1);
    MediaHttpServer::Rule refuse;
    refuse.status = 403;
    m_server->setRule(QStringLiteral("refused.mp4"), refuse);
    QFile page(m_served.filePath(QStringLiteral("refused.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(QStringLiteral("<!DOCTYPE html><html><head><title>Refused clip</title></head><body>"
                              "<video controls><source src=\"%1\" type=\"video/mp4\"></video></body></html>")
                   .arg(m_server->url(QStringLiteral("refused.mp4")))
                   .toUtf8());
    page.close();
    Config* config = Config::instance();
    config->setPasteurlFormat(QStringLiteral("MP4"));
    config->setPasteurlQuality(QStringLiteral("8640"));
    config->setPasteurlLang(QStringLiteral("none"));
    config->setPathTip(true);

    MainWindow window;
    window.show();
    auto* downloading = window.midWidget()->downloadingPage();
    QVERIFY(downloading);
    const QString link = m_server->url(QStringLiteral("refused.html"));
    QGuiApplication::clipboard()->setText(link);
    pressDownloadInPasteDialog();
    window.titleBar()->onPasteAndQuery();
    ModalRunner::setRunner(nullptr);

    const QString shown = QStringLiteral("Error Code(403): HTTP ACCESS FORBIDDEN");
    auto failedRow = [&]() -> DownloadingOperateWd* {
        for (int i = 0; i < downloading->list()->count(); ++i) {
            DownloadingOperateWd* row = downloading->rowAt(i);
            if (row && row->link() == link && row->statusText().contains(shown))
                return row;
        }
        return nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(failedRow(), 180000);
    const QList<int> records = askedQualitiesOf(link);
    const int pageFetches = m_server->requestsFor(QStringLiteral("refused.html")).size();
    const int mediaRequests = m_server->requestsFor(QStringLiteral("refused.mp4")).size();
    // The loop this guards against wrote a record and fetched the page again about every 1.5 s.
    QTest::qWait(15000);

    // The first record and one per re-creation, each asked with the quality chosen in the dialog.
    const int recreations = DownloadingWd::Http403Recreations;
    QCOMPARE(records.size(), 1 + recreations);
    for (const int quality : records)
        QCOMPARE(quality, 8640);
    // Each record is parsed and downloaded at most twice: once, and once more after its first
    // refusal; a download asks for the media at most twice.
    QVERIFY2(pageFetches <= 2 * (1 + recreations), qPrintable(QString::number(pageFetches)));
    QVERIFY2(mediaRequests >= 1 + recreations && mediaRequests <= 4 * (1 + recreations),
        qPrintable(QString::number(mediaRequests)));
    // Nothing more once the row failed.
    QCOMPARE(askedQualitiesOf(link), records);
    QCOMPARE(m_server->requestsFor(QStringLiteral("refused.html")).size(), pageFetches);
    QCOMPARE(m_server->requestsFor(QStringLiteral("refused.mp4")).size(), mediaRequests);
    DownloadingOperateWd* row = failedRow();
    QVERIFY(row);
    const LibraryItemPtr item = DataManage::instance()->findItemByFileId(row->fileId(), false);
    QVERIFY(item);
    QVERIFY(item->hasFailed());
    QCOMPARE(item->specQuality, 8640);
    int rowsOfLink = 0;
    for (int i = 0; i < downloading->list()->count(); ++i)
        rowsOfLink += downloading->rowAt(i) && downloading->rowAt(i)->link() == link ? 1 : 0;
    QCOMPARE(rowsOfLink, 1);
}

void TestWindowEndToEnd::aSearchedLinkIsDownloadedAsAnMp3WithOneClick_data()
{
    // The one-click preset is MP3 at 320 kbit/s. The engine makes the MP3 of a video's sound at
    // that rate and keeps an MP3 source as it is; the row's badge tells the rate of the file.
    QTest::addColumn<QString>("media");
    QTest::addColumn<QStringList>("encode");
    QTest::addColumn<int>("kbps");
    QTest::newRow("a video: its sound at the chosen rate")
        << "oneclick.mp4"
        << QStringList{"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2", "-f", "lavfi", "-i",
               "sine=duration=2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"}
        << 320;
    QTest::newRow("an MP3 of 64 kbit/s: kept as it is")
        << "oneclick64.mp3" << QStringList{"-f", "lavfi", "-i", "sine=duration=3", "-b:a", "64k"} << 64;
}

void TestWindowEndToEnd::aSearchedLinkIsDownloadedAsAnMp3WithOneClick()
{
    QFETCH(QString, media);
    QFETCH(QStringList, encode);
    QFETCH(int, kbps);
    TestMedia::makeMedia(m_served.filePath(media), encode);
    Config* config = Config::instance();
    config->setSettingsDownloadFormat(QStringLiteral("mp3"));
    config->setSettingsDownloadQuality(320);
    config->setPathTip(true);

    MainWindow window;
    window.show();
    const QString link = m_server->url(media);
    window.titleBar()->searchEdit()->setText(link);
    QTest::keyClick(window.titleBar()->searchEdit(), Qt::Key_Return);
    const QString title = QFileInfo(media).completeBaseName();
    SearchListItemWd* row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (SearchListItemWd* candidate : window.findChildren<SearchListItemWd*>()) {
                if (candidate->title() == title)
                    row = candidate;
            }
            return row != nullptr;
        }(),
        90000);

    QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
    // A row that refuses the click says so in a toast instead.
    QStringList toasts;
    SearchRowSeams::setToast([&toasts](bool, const QString& text, const QRect&) { toasts.append(text); });
    row->form().searchItemQuickDownloadBtn->click();
    QTRY_VERIFY_WITH_TIMEOUT(!archived.isEmpty() || !toasts.isEmpty(), 120000);
    SearchRowSeams::setToast(nullptr);
    QVERIFY2(toasts.isEmpty(), qPrintable(toasts.join(QLatin1Char(' '))));
    const LibraryItemPtr item = archived.first().first().value<LibraryItemPtr>();
    QVERIFY(item->isMusic());
    QCOMPARE(QFileInfo(item->filePath).suffix(), QStringLiteral("mp3"));
    const QJsonObject stream
        = TestMedia::probe(item->filePath).value(QStringLiteral("streams")).toArray().first().toObject();
    QCOMPARE(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("mp3"));
    QCOMPARE(stream.value(QStringLiteral("bit_rate")).toString().toInt() / 1000, kbps);
    QCOMPARE(item->quality, kbps);
    QCOMPARE(item->qualityBadge(), QStringLiteral("%1K").arg(kbps));
    QCOMPARE(Database::instance()->getLibraryItemByInsertTime(item->fileId)->quality, kbps);
}

HARLUNE_TEST_MAIN(TestWindowEndToEnd)
#include "tst_window_end_to_end.moc"
