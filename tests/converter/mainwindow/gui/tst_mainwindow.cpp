#include "accounts/UserManager.h"
#include "common/browser/CefViewWidget.h"
#include "common/core/DeploymentSettings.h"
#include "common/core/GAnalytics.h"
#include "common/core/GAnalyticsWorker.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/MenuButton.h"
#include "common/widgets/ModalRunner.h"
#include "common/widgets/OfflinePage.h"
#include "converter/app/Config.h"
#include "converter/app/Database.h"
#include "converter/app/IPCServer.h"
#include "converter/app/StoragePath.h"
#include "converter/app/TesselTranslatorManage.h"
#include "converter/app/Utils.h"
#include "converter/app/ui/DialogUtils.h"
#include "converter/mainwindow/HomePage.h"
#include "converter/mainwindow/HomePageBtn_2.h"
#include "converter/mainwindow/MainWindow.h"
#include "converter/mainwindow/TitleBar.h"
#include "converter/media/AbstractJob.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "converter/media/MediaToolPool.h"
#include "converter/media/PostJobAction.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AboutDialog.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/FinishedListItemWidget.h"
#include "converter/tools/common/FinishedListWidget.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/compressor/AVCompressorPage.h"
#include "converter/tools/converter/AVConverterListItemWidget.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/converter/AVConverterPage.h"
#include "converter/tools/format/VideoCutDialog.h"
#include "converter/tools/gif/VideoToGifPage.h"
#include "converter/tools/image/ImageConverterPage.h"
#include "converter/tools/merger/AVMergerPage.h"
#include "converter/tools/trimmer/AVTrimmerPage.h"
#include "converter/upgrade/StdUpgradeManager.h"
#include "converter/upgrade/Upgrade.h"
#include "converter/upgrade/UpgradeDlg.h"
#include "converter/upgrade/UpgradeProgressDlg.h"
#include "converter/widgets/HoverMoveWd.h"
#include "converter/widgets/StdButton.h"
#include "platform/system/DesktopServices.h"
#include "platform/system/JsonMessageBuffer.h"
#include "platform/system/LocalSocketSecurity.h"
#include "platform/system/ProcessTerminator.h"
#include "platform/webview/QCefContext.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"
#include "tests/fakes/TestSigning.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocalSocket>
#include <QMenu>
#include <QProcess>
#include <QResource>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QThread>
#include <QThreadPool>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

namespace {

// Answers with status 200 and names the charset outright, so the browser has no encoding to guess.
FakeHttpServer::Response html(const QByteArray& body)
{
    return { 200, body, { { "Content-Type", "text/html; charset=utf-8" } }, 0 };
}

// The products page: it reports each language it is told and can ask for an outside page.
const QByteArray ProductsPage
    = "<html><head><title>Products</title><script>"
      "window.languageChange = function (code) {"
      "  CefViewClient.invokeMethod(JSON.stringify({key: 'language', value: code})); };"
      "function openOutside(address) {"
      "  CefViewClient.invokeMethod(JSON.stringify({key: 'open-outside-browser', value: address})); }"
      "</script></head><body><h1>Products</h1></body></html>";

// A job that counts as running without starting any program.
class IdleJob final : public AbstractJob
{
public:
    IdleJob()
        : AbstractJob(QStringLiteral("idle"))
    {
    }
    // Adds nothing to the base class's start, so nothing in this class ever reports an end. A test
    // that queues such a job has to end it itself, by JobManager::stopAll() or by a confirmed
    // close of the window.
    void start() override { AbstractJob::start(); }
};

// A success action whose background part (a check, a move) waits until it is let go.
class HeldAction final : public PostJobAction
{
public:
    // Both pointers are borrowed: the semaphore and the flag must outlive the action, which may
    // still be waiting after the window has closed.
    HeldAction(QSemaphore* gate, bool* filed)
        : m_gate(gate)
        , m_filed(filed)
    {
    }
    bool hasBackgroundWork() const override { return true; }
    // Blocks the calling thread until one permit is there. Each held action uses up one, so three
    // held jobs need release(3).
    void runInBackground() override { m_gate->acquire(); }
    // The flag is the test's proof that the job's result was dealt with, and not merely that its
    // background part ended.
    bool run() override
    {
        *m_filed = true;
        return true;
    }

private:
    QSemaphore* m_gate;
    bool* m_filed;
};

// The downloader's end of the local socket.
class FakeDownloader final
{
public:
    // Succeeds only when both ends are up: the client socket has connected within 5 s and the
    // server then reports a client. Tests that send at once rely on the second part, since the
    // client side can be connected before the server has picked the connection up.
    bool connect()
    {
        m_socket.connectToServer(LocalSocketSecurity::serverPath(QStringLiteral("Harlune")));
        if (!m_socket.waitForConnected(5000))
            return false;
        // The server adopts the connection from its event loop.
        QTest::qWait(100);
        return IPCServer::instance()->hasClient();
    }
    void send(const QJsonObject& message)
    {
        // Messages go out with no separator or length in between. The flush hands the bytes over
        // now rather than on the next pass of the event loop.
        m_socket.write(QJsonDocument(message).toJson());
        m_socket.flush();
    }
    // Every message received so far, in order.
    QList<QJsonObject> messages()
    {
        // A stream socket keeps no message boundaries: one read can hold several messages or only
        // part of one, so the bytes go through the buffer, which is kept between calls. Nothing
        // here waits; readAll() returns what has already arrived, which is why callers poll with
        // the QTRY macros.
        m_buffer.append(m_socket.readAll());
        for (const QByteArray& bytes : m_buffer.takeMessages())
            m_messages << QJsonDocument::fromJson(bytes).object();
        return m_messages;
    }
    // Goes through messages(), so every call first takes in what is new on the socket. A message
    // without a "type" compares as an empty string and matches no named type.
    QList<QJsonObject> ofType(const QString& type)
    {
        QList<QJsonObject> out;
        for (const QJsonObject& m : messages()) {
            if (m.value(QStringLiteral("type")).toString() == type)
                out << m;
        }
        return out;
    }
    void clear()
    {
        // Reads first, so that messages already waiting in the socket are dropped too. Clearing
        // the list alone would let them turn up in the next ofType() call and spoil its count.
        messages();
        m_messages.clear();
    }
    // The server learns of this from its event loop, so callers poll for the effect, such as
    // hasClient() turning false or the mask going away.
    void close() { m_socket.disconnectFromServer(); }
    bool isConnected() const { return m_socket.state() == QLocalSocket::ConnectedState; }

private:
    QLocalSocket m_socket;
    JsonMessageBuffer m_buffer;
    // Grows until clear() is called or the object is replaced, so a count from ofType() covers all
    // that time and not just the last step.
    QList<QJsonObject> m_messages;
};

// Runs a tool from the folder of the Qt in use, so that lrelease and rcc belong to the same Qt as
// the library that reads their output. True means it ended within 30 s, did not crash and returned
// 0; a tool that cannot be started gives false, as waitForFinished() then fails.
bool runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QLatin1Char('/') + tool, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// Builds the text of a Qt .ts file. An entry is context, source and, if there is one, translation:
// {"MainWindow", "Home", "Startseite"} gives a translated message, {"MainWindow", "Home"} the same
// with an empty translation. A context that repeats gets an element of its own each time. The
// texts go in without XML escaping, so they must not hold "&" or "<".
QByteArray catalogue(const QByteArray& language, const QList<QList<QByteArray>>& messages)
{
    QByteArray body
        = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\""
        + language + "\">\n";
    for (const auto& m : messages) {
        body += "<context><name>" + m.at(0) + "</name><message><source>" + m.at(1) + "</source><translation>"
            + (m.size() > 2 ? m.at(2) : QByteArray()) + "</translation></message></context>\n";
    }
    return body + "</TS>\n";
}

} // namespace

// Qt Test runs the slots in the order they are declared, and that order matters here. The window
// is never made anew, so pages, language and the counters since the start carry over:
// toolPagesAreMadeOnFirstUse has to come before the tests that open tool pages, and
// accountChangesWaitForTheModalDialog before the one that asks for another update check.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these four by name and does not count them as tests. init and cleanup run
    // around every data row, so each row gets a downloader connection of its own.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void toolPagesAreMadeOnFirstUse();
    void keptOutputOfAnEarlierRunIsNamed();
    void outputFolderThatIsNotThereIsKeptAndTold();
    void startsAtHomeWithTheColumnInPlace();
    void homePageScreenshots();
    void navigationButtonsReachTheirPages_data();
    void navigationButtonsReachTheirPages();
    void homeCardsReachTheirPages_data();
    void homeCardsReachTheirPages();
    void homeCardRequestsOutsideTheTypesAreIgnored();
    void tagEditorCardOpensTheMakersPage();
    void downloaderHandsFilesOver_data();
    void downloaderHandsFilesOver();
    void downloaderShowBringsTheConverterBack();
    void downloaderButtonWhileConnected();
    void downloaderButtonGivesUpAndUncovers();
    void downloaderButtonStartsANewOne_data();
    void downloaderButtonStartsANewOne();
    void droppedDownloaderUncoversTheWindow();
    void accountChangesWaitForTheModalDialog();
    void modalWindowsDimTheWindow_data();
    void modalWindowsDimTheWindow();
    void toastOverAModalWindowKeepsTheDimming();
    void activeStateRestoresOnlyAMinimisedWindow();
    void optionMenuIsBuiltOnce();
    void languageSwitch_data();
    void languageSwitch();
    void languageChosenBeforeTheDownloaderConnects_data();
    void languageChosenBeforeTheDownloaderConnects();
    void productsPage_data();
    void productsPage();
    void productsPageOffline();
    void aboutBoxUpdateCheck_data();
    void aboutBoxUpdateCheck();
    void closing_data();
    void closing();
    void updateWhileConverting_data();
    void updateWhileConverting();
    void clipConvertsThroughTheWindow();
    void historyThatCannotBeSavedIsSaidAndWhy();

private:
    QStringList analyticsEvents() const;
    // How many message boxes named the path; a box may break a path's words where it shows them.
    int messagesNaming(const QString& path) const;
    // Finds a descendant of the window at any depth by its object name. The result is null if the
    // name is missing or belongs to another type, and most callers use it unchecked, so a renamed
    // widget shows up as a crash rather than a failed comparison.
    template <typename T> T* child(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    QWidget* currentPage() const { return child<QStackedWidget>("rightWd")->currentWidget(); }
    void goHome();
    AVConverterPage* converterPage() const { return m_window->converterPage(); }
    // Searches below the converter page and not the whole window, because other tool pages hold an
    // AVConverterListWidget as well.
    AVConverterListWidget* converterList() const
    {
        return converterPage()->findChild<AVConverterListWidget*>(QStringLiteral("avconverterListWidget"));
    }
    // The source of every row on the converter page's Processing tab.
    QStringList converterRows() const;
    // The source of every row in a tool page's list.
    QStringList rowsOf(const QString& page) const;

    // Declared first and so destroyed last: the servers and the downloader program below use files
    // in this folder.
    QTemporaryDir m_dir;
    QString m_clip;
    QString m_song;
    std::unique_ptr<FakeHttpServer> m_server;
    // Serves a signed installer that leaves a mark beside itself when it runs.
    std::unique_ptr<MediaHttpServer> m_files;
    // Ends with a slash, because file names are appended to it directly.
    QString m_updates;
    // Counts how often the upgrade code asked the program to quit. Only updateWhileConverting sets
    // it back to 0.
    int m_quits = 0;
    // Stays null if initTestCase stops early; cleanupTestCase checks for that.
    std::unique_ptr<FakeTool> m_downloaderProgram;
    std::unique_ptr<FakeDownloader> m_downloader;
    // The MainWindow::instance() singleton. The tests hide, close and show it again but never
    // delete it.
    MainWindow* m_window = nullptr;
    QList<QUrl> m_opened;
    QStringList m_fileDialogs;
    // What the replaced file dialog returns. It is empty at the start of each test, which is what
    // a cancelled dialog gives.
    QStringList m_chosenFiles;
    // Class names of the dialogs handed to ModalRunner, in order. Dialogs that a test shows itself
    // do not appear here.
    QStringList m_modals;
    // The text of every message box since the start.
    QStringList m_messages;
    // What an earlier run kept in the working folder before the window was made.
    QString m_keptOutput;
    // The output folder chosen when the window started, which was not there then.
    QString m_unpluggedOutput;
    // Read before initTestCase switches to a folder that exists. By the time a test could ask, the
    // stored choice would already be the new one.
    QString m_outputChoiceAfterStart;
    int m_manifestRequests = 0; // update checks since the start
    // The result given for every modal dialog. init sets it back to Rejected, so a question a test
    // did not expect is refused.
    int m_modalAnswer = QDialog::Rejected;
    // Kept because unregistering a resource needs the same file name it was registered with.
    QString m_resource;
};

namespace {
// The downloader started with the converter stays up (it speaks only through FakeDownloader).
constexpr int IdleDownloaderMs = 600000;
}

// The order is part of the set-up: deployment settings, translations, the downloader program, the
// leftover in the working folder and all recorders must be there before MainWindow::instance(),
// since the window's start already uses them. A check that fails here stops the whole run, because
// Qt Test then runs no test function.
void TestMainWindow::initTestCase()
{
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    QVERIFY(m_dir.isValid());
    // Two seconds long; clipConvertsThroughTheWindow compares the length of the converted file
    // with that figure.
    m_clip = TestMedia::makeClip(m_dir.filePath(QStringLiteral("clip.mp4")), 2);
    m_song = TestMedia::makeSong(m_dir.filePath(QStringLiteral("song.mp3")), 2);
    // The chosen output folder's drive is not plugged in as the window starts: a folder below a
    // plain file cannot be made, not even by root.
    QFile blocker(m_dir.filePath(QStringLiteral("unplugged")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_unpluggedOutput = blocker.fileName() + QStringLiteral("/Music");
    StoragePath::instance()->setStoragePath(m_unpluggedOutput);
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    // There is no route for the update manifest, and tests count on it: both the silent check at
    // start and the one from the about box must fail. The page at "/elsewhere" is the products
    // page again, so the row that uses it differs only in where the page comes from.
    m_server->route("POST", "/mp/collect", { 204, {}, {}, 0 });
    m_server->route("GET", "/client-harlune/11.0.0/download2/", html(ProductsPage));
    m_server->route("GET", "/elsewhere", html(ProductsPage));

    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("www")));
    m_files = std::make_unique<MediaHttpServer>(m_dir.filePath(QStringLiteral("www")));
    QVERIFY(m_files->start());
    // Writes a file named "started" into the folder the script lies in. updateWhileConverting
    // looks for that file to tell whether the installer has run.
    const QByteArray installer = "#!/bin/sh\necho started > \"$(dirname \"$0\")/started\"\nexit 0\n";
    // The private half signs the installer, and the signature is served beside it as
    // setup.run.sig. The public half goes into the deployment settings below, so the two have to
    // come from the same pair.
    const TestSigning::KeyPair key = TestSigning::makeKeyPair("ec");
    for (const auto& [name, content] : { std::pair { "setup.run", installer },
             std::pair { "setup.run.sig", TestSigning::sign(key, installer) } }) {
        QFile served(m_dir.filePath(QStringLiteral("www/") + QLatin1String(name)));
        QVERIFY(served.open(QIODevice::WriteOnly));
        served.write(content);
    }
    m_updates = m_dir.filePath(QStringLiteral("updates")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(m_updates));
    // Quitting would end the tests' own loops; the window's part of the quit still runs.
    Upgrade::setQuitHandler([this] { ++m_quits; });

    // Every service address leads to the local server, so requests can be counted and nothing
    // leaves the machine.
    const QString base = m_server->baseUrl().toString();
    const QString settings = m_dir.filePath(QStringLiteral("deployment.json"));
    QFile file(settings);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(
        QJsonObject { { QStringLiteral("remoteConfigBaseUrl"), base },
            { QStringLiteral("gaCollectUrl"), base }, { QStringLiteral("makerWebSite"), base },
            { QStringLiteral("makerFileService"), base }, { QStringLiteral("makerDownloadSite"), base },
            { QStringLiteral("accountService"), base },
            { QStringLiteral("supportEmail"), QStringLiteral("help@example.test") },
            { QStringLiteral("updatePublicKey"), QString::fromLatin1(key.publicPem) } })
                   .toJson());
    file.close();
    // The variable has to be set before reload(), and both have to come before the window, which
    // takes its addresses from these settings.
    qputenv("HARLUNE_DEPLOYMENT_FILE", settings.toLocal8Bit());
    DeploymentSettings::reload();

    // A German catalogue with a few of the window's texts, in place of the program's own.
    const QString de = m_dir.filePath(QStringLiteral("de.ts"));
    // Each entry is context, source and translation, and the context has to be the one the widget
    // translates in. The umlaut of "Über uns" stands in a literal of its own because a hex escape
    // takes in every hex digit after it: with "ber" directly behind, \x9C would be read as \x9Cbe.
    const QList<QList<QByteArray>> texts { { "MainWindow", "Home", "Startseite" },
        { "MainWindow", "Joiner", "Verbinder" }, { "MainWindow", "Language", "Sprache" },
        { "MainWindow", "About Us",
            "\xC3\x9C"
            "ber uns" },
        { "TitleBar", "Login", "Anmelden" }, { "TitleBar", "Restore", "Wiederherstellen" },
        { "HomePage", "Audio Tools", "Audio-Werkzeuge" },
        { "HomePage", "Change Volume", "Lautst\xC3\xA4rke" },
        { "AVCompressorPage", "Clear List", "Liste leeren" }, { "AVMergerPage", "Clear List", "Liste leeren" } };
    QFile deFile(de);
    QVERIFY(deFile.open(QIODevice::WriteOnly));
    deFile.write(catalogue("de", texts));
    deFile.close();
    // The English catalogue has the same contexts and sources without translations. Its .ts text
    // is also what the context lookup below is loaded from, so a text missing from the list has no
    // context there.
    QList<QList<QByteArray>> sources;
    for (const auto& t : texts)
        sources << QList<QByteArray> { t.at(0), t.at(1) };
    QFile enFile(m_dir.filePath(QStringLiteral("en.ts")));
    QVERIFY(enFile.open(QIODevice::WriteOnly));
    enFile.write(catalogue("en", sources));
    enFile.close();
    for (const char* code : { "de", "en" }) {
        const QString stem = m_dir.filePath(QString::fromLatin1(code));
        QVERIFY(runTool(QStringLiteral("lrelease"),
            { stem + QStringLiteral(".ts"), QStringLiteral("-qm"), stem + QStringLiteral(".qm") }));
    }
    // File names in a .qrc are relative to its own folder, where lrelease has just put the .qm
    // files. With the prefix they become ":/ts/de.qm" and ":/ts/en.qm".
    QFile qrc(m_dir.filePath(QStringLiteral("ts.qrc")));
    QVERIFY(qrc.open(QIODevice::WriteOnly));
    qrc.write("<RCC><qresource prefix=\"/ts\"><file>de.qm</file><file>en.qm</file></qresource></RCC>");
    qrc.close();
    m_resource = m_dir.filePath(QStringLiteral("ts.rcc"));
    QVERIFY(runTool(QStringLiteral("rcc"),
        { QStringLiteral("-binary"), qrc.fileName(), QStringLiteral("-o"), m_resource }));
    QVERIFY(QResource::registerResource(m_resource));
    // Fills the map that the lookup set on MenuButton next reads from, so that a source text can
    // be traced to its translation context.
    TesselTranslatorManage::instance()->loadContextMap(enFile.fileName());
    MenuButton::setTranslationContextLookup(
        [](const QString& source) { return TesselTranslatorManage::instance()->contextOf(source); });

    QCoreApplication::setApplicationName(QStringLiteral("Harlune"));
    // Comes back as the "version" of the "info" message that downloaderButtonWhileConnected
    // compares.
    QCoreApplication::setApplicationVersion(QStringLiteral("3.4.0"));
    // If the sheet is not among the resources, the tests go on with the plain style.
    QFile sheet(QStringLiteral(":/qss/default.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    for (const QString& font : QDir(QStringLiteral(":/font")).entryList())
        loadApplicationFont(QStringLiteral(":/font/") + font);
    QFont font;
    font.setFamilies({ QStringLiteral("Poppins") });
    font.setPixelSize(12);
    QApplication::setFont(font);

    GAnalytics::setFlavour(GAnalytics::Flavour::Converter);
    GAnalytics::instance()->setClientId(QStringLiteral("test-client"));
    GAnalytics::instance()->setMeasurementId(QStringLiteral("G-TEST"));
    GAnalytics::instance()->setApiSecret(QStringLiteral("secret"));
    // Kept short because tests wait for the events to reach the server, and cleanup waits for the
    // queue to run empty after every row.
    GAnalytics::instance()->setSendInterval(50);
    GAnalytics::instance()->setSendingEnabled(true);

    // Only records the address, and returns true as if a browser had opened it.
    DesktopServices::setUrlOpener([this](const QUrl& url) {
        m_opened << url;
        return true;
    });
    DialogSeam::setOpenFileNames(
        [this](QWidget*, const QString& caption, const QString&, const QString&, QString*) {
            m_fileDialogs << caption;
            return m_chosenFiles;
        });
    // The dialog is never run. Its class and, for a message box, its text are noted and the set
    // answer goes back at once, so no nested event loop holds the test up waiting for a user.
    ModalRunner::setRunner([this](QDialog* dialog) {
        m_modals << QString::fromLatin1(dialog->metaObject()->className());
        if (auto* message = qobject_cast<MessageDialog*>(dialog))
            m_messages << message->text();
        return m_modalAnswer;
    });
    // Has to lie in the working folder before the window exists, because the window looks for such
    // leftovers as it starts.
    m_keptOutput = StoragePath::instance()->tempDir() + QStringLiteral("kept_5a1b.mp3");
    QFile kept(m_keptOutput);
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();

    QCefConfig config;
    // The same name the script in ProductsPage calls. If the two differ, invokeMethod() finds no
    // object and no call reaches the view.
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    char* argv[] = { nullptr };
    new QCefContext(qApp, 0, argv, &config);

    // In place before the window is made, because the window's start launches it. FakeTool notes
    // each launch in calls(), which is how tests tell a new start from waiting for the one that
    // runs.
    m_downloaderProgram = std::make_unique<FakeTool>(m_dir.path(), QStringLiteral("HarluneDownload"));
    QVERIFY(m_downloaderProgram->install());
    m_downloaderProgram->script(0, QString(), QString(), IdleDownloaderMs);
    IPCServer::instance()->setProgramFolder(m_dir.path());

    // Connected before the window is made, so that the silent check at start is counted too.
    connect(m_server.get(), &FakeHttpServer::requestReceived, this, [this](const FakeHttpServer::Request& request) {
        if (request.path.endsWith("/harlune-win.json"))
            ++m_manifestRequests;
    });
    m_window = MainWindow::instance();
    // Shown as the program shows it at start.
    m_window->prepareForShow();
    m_window->show();
    m_window->move(200, 150);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The start launches the downloader exactly once; later tests compare with the number of calls
    // they find.
    QTRY_COMPARE(m_downloaderProgram->calls().size(), 1);
    // The deferred set-up offers the products page, but its web view (and the web engine) waits
    // until the page is first shown; wait until it has loaded.
    QTRY_VERIFY_WITH_TIMEOUT(child<MenuButton>("btnProduct")->isVisibleTo(m_window), 10000);
    // Once the set-up is over the start looks at the output folder; the tests use one that is there.
    QTRY_VERIFY(StdUpgradeManager::instance()->parentWidget() == m_window);
    // Waits at most 5 s (50 times 100 ms) and does not fail if the message stays away. That is
    // left to outputFolderThatIsNotThereIsKeptAndTold, so that one missing message does not stop
    // every other test here.
    for (int i = 0; i < 50 && messagesNaming(m_unpluggedOutput) == 0; ++i)
        QTest::qWait(100);
    m_outputChoiceAfterStart = Config::instance()->storagePath();
    StoragePath::instance()->setStoragePath(m_dir.filePath(QStringLiteral("output")));
    QVERIFY(!m_window->productView());
    QVERIFY(!m_window->findChild<QWebEngineView*>());
    child<MenuButton>("btnProduct")->click();
    QVERIFY(m_window->productView());
    // Can be connected after the click, because the page finishes loading only once the event loop
    // runs again, which happens in wait().
    QSignalSpy loaded(qobject_cast<CefViewWidget*>(m_window->productView()), &CefViewWidget::sLoadFinished);
    QVERIFY(loaded.wait(30000));
    child<MenuButton>("btnHome")->click();
}

// Empties only what belongs to one test. m_messages and m_manifestRequests are left alone, as some
// tests check what happened while the window started. Clearing the requests makes
// analyticsEvents() begin empty.
void TestMainWindow::init()
{
    m_downloader = std::make_unique<FakeDownloader>();
    QVERIFY(m_downloader->connect());
    m_opened.clear();
    m_fileDialogs.clear();
    m_chosenFiles.clear();
    m_modals.clear();
    m_modalAnswer = QDialog::Rejected;
    m_server->clearRequests();
}

// Undoes whatever a test did, in steps that build on each other: retries run out first, then the
// downloader program is put back and running, then the connection ends, and last the window is
// visible, of normal size and at home. The 7 s allow for the roughly 5.1 s for which a running
// downloader is waited for.
void TestMainWindow::cleanup()
{
    // Timers a test started must not act in the next one.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->pendingDownloaderRetries(), 0, 7000);
    // A test that took the downloader away leaves one running again.
    const QString downloader = m_downloaderProgram->path();
    if (QFile::exists(downloader + QStringLiteral(".away")))
        QVERIFY(QFile::rename(downloader + QStringLiteral(".away"), downloader));
    // Set whether or not a test changed it. It has to come after the rename above, as the path
    // must exist by then, and before the launch below, which needs the execute bit.
    QVERIFY(QFile::setPermissions(downloader, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (!IPCServer::instance()->downloaderRunning())
        QVERIFY(IPCServer::instance()->launchDownloader());
    // Events of this test must not spill into the next one.
    QTRY_COMPARE(GAnalytics::instance()->worker()->queueLength(), 0);
    // Lets what is still on its way arrive now, before the next init clears the recorded requests.
    QTest::qWait(100);
    m_downloader->close();
    QTRY_VERIFY(!IPCServer::instance()->hasClient());
    m_downloader.reset();
    // Forgets that a downloader announced itself, so that the next test begins with one that is
    // connected but has not spoken. downloaderButtonGivesUpAndUncovers depends on that.
    IPCServer::instance()->setConnected(false);
    if (!m_window->isVisible())
        m_window->show();
    m_window->showNormal();
    // Asks by name and type first. Before the page is made, only a placeholder has this name, and
    // it is not an AVConverterPage; cleaning up should not be what brings the page into being.
    if (child<AVConverterPage>("videoConvertPage"))
        converterList()->clearAll();
    goHome();
}

void TestMainWindow::cleanupTestCase()
{
    // Also after a skipped start, which made no downloader.
    if (m_downloaderProgram)
        ProcessTerminator::terminate(m_downloaderProgram->path(), 5000);
    QResource::unregisterResource(m_resource);
}

// Works even with the mask up, since click() does not depend on what lies under the pointer. The
// mask is hidden by hand because going home does not answer for it. The home button sends no
// analytics event, so this adds nothing to a test's record.
void TestMainWindow::goHome()
{
    child<MenuButton>("btnHome")->click();
    m_window->downloaderMask()->hide();
}

QStringList TestMainWindow::converterRows() const
{
    QStringList sources;
    AVConverterListWidget* list = converterList();
    for (int i = 0; i < list->count(); ++i) {
        // Counts only entries whose row widget is there, so the result can be shorter than the
        // list for a while. Polling it therefore also waits for the rows to be built.
        if (auto* row = qobject_cast<AVConverterListItemWidget*>(list->itemWidget(list->item(i))))
            sources << row->item()->filePath();
    }
    return sources;
}

// Reads the list entries themselves rather than their row widgets, so it works for every tool page
// whatever its rows look like. A page without such a list gives an empty result. The cast is a
// dynamic_cast because list items are not QObjects.
QStringList TestMainWindow::rowsOf(const QString& page) const
{
    QStringList sources;
    const auto* list = child<QWidget>(qPrintable(page))->findChild<AVConverterListWidget*>();
    for (int i = 0; list && i < list->count(); ++i) {
        if (const auto* entry = dynamic_cast<const AVConverterListWidgetItem*>(list->item(i)))
            sources << entry->filePath();
    }
    return sources;
}

int TestMainWindow::messagesNaming(const QString& path) const
{
    int count = 0;
    // Works on a copy with the zero-width spaces taken out, as these would split the path and hide
    // it from contains(). The bool adds 0 or 1, so a message that names the path twice still
    // counts once.
    for (const QString& text : m_messages)
        count += QString(text).remove(QChar(0x200B)).contains(path);
    return count;
}

// One request can carry several events, so the "events" arrays of all requests to the collecting
// address are joined in the order they arrived. Other requests, such as page loads, are passed
// over.
QStringList TestMainWindow::analyticsEvents() const
{
    QStringList names;
    for (const auto& request : m_server->requests()) {
        if (request.path != "/mp/collect")
            continue;
        const QJsonArray events
            = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("events")).toArray();
        for (const auto& event : events)
            names << event.toObject().value(QStringLiteral("name")).toString();
    }
    return names;
}

// Checks that pages are made one at a time and only when needed. It asserts that none exists at
// first, which holds only while no earlier test has opened one.
void TestMainWindow::toolPagesAreMadeOnFirstUse()
{
    const auto pageNames = [this] {
        QStringList names;
        auto* stack = child<QStackedWidget>("rightWd");
        for (int i = 0; i < stack->count(); ++i)
            names << stack->widget(i)->objectName();
        return names;
    };
    const auto buttonTexts = [](QWidget* page) {
        QStringList texts;
        for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
            texts << button->text();
        return texts;
    };
    // The placeholders have the same object names as the pages that replace them, so this list
    // must hold before and after a page is made. Counting from 0, the compressor is at 1 and the
    // joiner at 5.
    const QStringList order { "homePage", "avCompressorPage", "videoTrimmerPage", "videoConvertPage",
        "videoToGifPage", "videoMergerPage", "downloaderPage", "imageConverterPage", "productPage" };
    QCOMPARE(pageNames(), order);
    QVERIFY(!m_window->findChild<AVConverterPage*>());
    QVERIFY(!m_window->findChild<AVCompressorPage*>());
    QVERIFY(!m_window->findChild<AVTrimmerPage*>());
    QVERIFY(!m_window->findChild<AVMergerPage*>());
    QVERIFY(!m_window->findChild<VideoToGifPage*>());
    QVERIFY(!m_window->findChild<ImageConverterPage*>());

    // A page takes its placeholder's place; the others stay unmade.
    child<MenuButton>("btnCompressor")->click();
    auto* compressor = m_window->findChild<AVCompressorPage*>();
    QVERIFY(compressor);
    QCOMPARE(currentPage(), compressor);
    QCOMPARE(child<QStackedWidget>("rightWd")->indexOf(compressor), 1);
    QCOMPARE(pageNames(), order);
    QVERIFY(!m_window->findChild<AVMergerPage*>());
    goHome();
    // Coming back must show the page made the first time and not a second one, which would have
    // lost its list.
    child<MenuButton>("btnCompressor")->click();
    QCOMPARE(m_window->findChildren<AVCompressorPage*>(), QList<AVCompressorPage*> { compressor });
    QCOMPARE(m_window->compressorPage(), compressor);
    goHome();

    // A language change reaches the page made before it, and a page made after starts in it.
    m_window->setLanguage(QStringLiteral("de"));
    QTRY_VERIFY(buttonTexts(compressor).contains(QStringLiteral("Liste leeren")));
    // The accessor makes the page without bringing it to the front; the check on currentPage()
    // below holds it to that.
    AVMergerPage* merger = m_window->mergerPage();
    QCOMPARE(child<QStackedWidget>("rightWd")->indexOf(merger), 5);
    QVERIFY(buttonTexts(merger).contains(QStringLiteral("Liste leeren")));
    QCOMPARE(currentPage(), child<QWidget>("homePage"));
    // Back to English also because the language outlives this test, and later ones compare English
    // texts.
    m_window->setLanguage(QStringLiteral("en"));
    QTRY_VERIFY(buttonTexts(merger).contains(QStringLiteral("Clear List")));
    QCOMPARE(pageNames(), order);
}

void TestMainWindow::keptOutputOfAnEarlierRunIsNamed()
{
    // The message was shown during the start. It can still be counted because m_messages is kept
    // across tests, and exactly one is allowed.
    QTRY_COMPARE(messagesNaming(m_keptOutput), 1);
    QVERIFY(QFile::exists(m_keptOutput));
}

void TestMainWindow::outputFolderThatIsNotThereIsKeptAndTold()
{
    // The folder used meanwhile must not replace the user's choice in the settings; once the drive
    // is back, the old choice should still be there.
    QCOMPARE(m_outputChoiceAfterStart, m_unpluggedOutput);
    // Told once, with where the outputs go meanwhile.
    QCOMPARE(messagesNaming(m_unpluggedOutput), 1);
    QCOMPARE(messagesNaming(QDir::homePath() + QStringLiteral("/Music/Harlune/")), 1);
}

void TestMainWindow::startsAtHomeWithTheColumnInPlace()
{
    QCOMPARE(currentPage(), child<QWidget>("homePage"));
    QVERIFY(child<MenuButton>("btnHome")->isChecked());
    QWidget* column = child<QWidget>("leftWd");
    QCOMPARE(column->width(), 171);
    QCOMPARE(child<TitleBar>("titleWd")->height(), 48);
    QStringList shown;
    // Spacers have no widget and hidden buttons are left out, so the list holds what a user sees
    // from top to bottom. The buttons for video to GIF, image conversion and the enhancer exist
    // but must not be in it.
    const auto layout = column->layout();
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* w = layout->itemAt(i)->widget();
        if (w && w->isVisible())
            shown << w->objectName();
    }
    QCOMPARE(shown,
        (QStringList { QStringLiteral("btnHome"), QStringLiteral("btnConverter"),
            QStringLiteral("btnCompressor"), QStringLiteral("btnTrimmer"), QStringLiteral("btnMerger"),
            QStringLiteral("btnDownloader"), QStringLiteral("line"), QStringLiteral("btnProduct") }));
    QCOMPARE(child<MenuButton>("btnMerger")->titleLabel()->text(), QStringLiteral("Joiner"));
    QVERIFY(child<QLabel>("aiBadge")->isVisible());
    QCOMPARE(m_window->minimumSize(), QSize(1044, 680));
    QCOMPARE(StdUpgradeManager::instance()->installerName(), QStringLiteral("quintor"));
    QCOMPARE(StdUpgradeManager::instance()->downloadPageUrl(),
        m_server->baseUrl().toString() + QStringLiteral("/harlune/download-win/"));
}

// Saves pictures for people to look at. It fails only if a state cannot be reached or a file
// cannot be written; the pictures are not compared with anything.
void TestMainWindow::homePageScreenshots()
{
    QDir out(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/../render/mainwindow"));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    // Keep the pointer off the window so nothing shows its hover look by chance.
    QCursor::setPos(0, 0);
    QTest::qWait(300);
    QVERIFY(m_window->grab().save(out.filePath(QStringLiteral("home.png"))));

    // A card under the mouse shows its hover look.
    auto* card = child<HomePageBtn_2>("audio_change_speed_btn");
    // Sent by hand so that the hover look does not hang on where the real pointer is. The leave
    // event below takes the look away again, or it would show in the pictures that follow.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(card, &enter);
    QVERIFY(m_window->grab().save(out.filePath(QStringLiteral("home_card_hover.png"))));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(card, &leave);

    m_window->showMaximized();
    QTRY_VERIFY(m_window->isMaximized());
    QTest::qWait(300);
    QVERIFY(m_window->grab().save(out.filePath(QStringLiteral("home_maximized.png"))));
    m_window->showNormal();

    child<StdButton>("btnOption")->click();
    QMenu* menu = m_window->optionMenu();
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(menu->grab().save(out.filePath(QStringLiteral("option_menu.png"))));
    QMenu* languages = menu->actions().first()->menu();
    // Opened directly at the corner of the option menu instead of by hovering over its entry,
    // which would depend on the pointer and on the menu's delay.
    languages->popup(menu->geometry().topRight());
    QTRY_VERIFY(languages->isVisible());
    QVERIFY(languages->grab().save(out.filePath(QStringLiteral("language_menu.png"))));
    languages->hide();
    menu->hide();

    child<MenuButton>("btnProduct")->click();
    QTest::qWait(500);
    QVERIFY(m_window->grab().save(out.filePath(QStringLiteral("products.png"))));
    child<MenuButton>("btnConverter")->click();
    QVERIFY(m_window->grab().save(out.filePath(QStringLiteral("converter.png"))));
    child<MenuButton>("btnTrimmer")->click();
    QVERIFY(m_window->grab().save(out.filePath(QStringLiteral("trimmer.png"))));
}

// An empty event means that the click must send nothing. The rows for hidden buttons work because
// click() asks only that a button is enabled, not that it is visible.
void TestMainWindow::navigationButtonsReachTheirPages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("event");
    QTest::newRow("converter") << "btnConverter"
                               << "videoConvertPage"
                               << "home_Converter";
    QTest::newRow("compressor") << "btnCompressor"
                                << "avCompressorPage"
                                << "home_compressor";
    QTest::newRow("trimmer") << "btnTrimmer"
                             << "videoTrimmerPage"
                             << "home_trimmer";
    QTest::newRow("joiner") << "btnMerger"
                            << "videoMergerPage"
                            << "home_merger";
    QTest::newRow("products") << "btnProduct"
                              << "productPage"
                              << "home_products";
    QTest::newRow("hidden video to gif") << "btnVideoToGif"
                                         << "videoToGifPage"
                                         << "home_GIF";
    QTest::newRow("hidden image converter") << "btnImageConverter"
                                            << "imageConverterPage"
                                            << "home_image_converter";
    QTest::newRow("enhancer has no page") << "btnEnhancer"
                                          << "homePage"
                                          << "home_enhancer";
    QTest::newRow("home sends nothing") << "btnHome"
                                        << "homePage" << QString();
}

void TestMainWindow::navigationButtonsReachTheirPages()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    QFETCH(QString, event);
    auto* menuButton = m_window->findChild<MenuButton*>(button);
    menuButton->click();
    QCOMPARE(currentPage()->objectName(), page);
    QVERIFY(menuButton->isChecked());
    // Clicking the page in front again runs the slot again, event included.
    menuButton->click();
    // That nothing comes cannot be polled for, so this waits a fixed time, well above the interval
    // of 50 set for sending.
    if (event.isEmpty()) {
        QTest::qWait(300);
        QCOMPARE(analyticsEvents(), QStringList());
    } else {
        QTRY_COMPARE(analyticsEvents(), (QStringList { event, event }));
    }
}

// "dialogs" lists the captions of the file dialogs a card must open, and "events" is compared in
// order: the event of the page comes first, then that of the card's own function.
void TestMainWindow::homeCardsReachTheirPages_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QStringList>("events");
    // The converter and trimmer pages ask for files with the same dialog.
    const QString select = QStringLiteral("Select files");
    QTest::newRow("converter start") << "audio_converter_btn_2"
                                     << "videoConvertPage" << QStringList()
                                     << QStringList { "home_Converter" };
    QTest::newRow("compressor start")
        << "audio_compressor_btn_2"
        << "avCompressorPage" << QStringList() << QStringList { "home_compressor" };
    QTest::newRow("trimmer start") << "audio_trimmer_2"
                                   << "videoTrimmerPage" << QStringList() << QStringList { "home_trimmer" };
    QTest::newRow("joiner start") << "audio_merger_btn_2"
                                  << "videoMergerPage" << QStringList() << QStringList { "home_merger" };
    QTest::newRow("change volume") << "audio_change_volume_btn"
                                   << "videoTrimmerPage" << QStringList { select }
                                   << QStringList { "home_trimmer", "home_audio_volume" };
    QTest::newRow("change speed") << "audio_change_speed_btn"
                                  << "videoTrimmerPage" << QStringList { select }
                                  << QStringList { "home_trimmer", "home_audio_speeed" };
    QTest::newRow("fade") << "audio_fadein_btn"
                          << "videoTrimmerPage" << QStringList { select }
                          << QStringList { "home_trimmer", "home_audio_fade" };
    QTest::newRow("reverse") << "audio_reverse_btn"
                             << "videoTrimmerPage" << QStringList { select }
                             << QStringList { "home_trimmer", "home_audio_reverse" };
    QTest::newRow("channels") << "audio_channel_btn"
                              << "videoConvertPage" << QStringList { select }
                              << QStringList { "home_Converter", "home_audio_channel" };
    QTest::newRow("sample rate") << "audio_samplerate_btn"
                                 << "videoConvertPage" << QStringList { select }
                                 << QStringList { "home_Converter", "home_audio_samplerate" };
    QTest::newRow("extract audio") << "audio_extract_btn"
                                   << "videoConvertPage" << QStringList { select }
                                   << QStringList { "home_Converter", "home_audio_extractor" };
    QTest::newRow("mp3 downloader stays home")
        << "audio_download_btn"
        << "homePage" << QStringList() << QStringList { "home_downloader" };
}

// The replaced file dialog returns no files here, as if the user had cancelled, and the page must
// be reached all the same. Unlike click(), mouseClick() delivers a press and a release to the
// card.
void TestMainWindow::homeCardsReachTheirPages()
{
    QFETCH(QString, card);
    QFETCH(QString, page);
    QFETCH(QStringList, dialogs);
    QFETCH(QStringList, events);
    auto* button = m_window->findChild<QPushButton*>(card);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(currentPage()->objectName(), page);
    QCOMPARE(m_fileDialogs, dialogs);
    QTRY_COMPARE(analyticsEvents(), events);
}

void TestMainWindow::homeCardRequestsOutsideTheTypesAreIgnored()
{
    auto* home = child<HomePage>("homePage");
    // A press anywhere on a large card opens its page, once.
    QTest::mousePress(child<HoverMoveWd>("audio_merger_btn"), Qt::LeftButton, {}, QPoint(200, 20));
    QCOMPARE(currentPage()->objectName(), QStringLiteral("videoMergerPage"));
    goHome();
    // Neither value belongs to a page. Both must leave the home page in front and open no dialog,
    // even with the flags set.
    emit home->sButtonClicked(static_cast<HomePage::HomePageType>(9), true, true);
    emit home->sButtonClicked(static_cast<HomePage::HomePageType>(0));
    QCOMPARE(currentPage(), home);
    QVERIFY(m_fileDialogs.isEmpty());
    // Both flags on the converter: only the audio-setting choice opens, with its one file.
    m_chosenFiles = QStringList { m_clip, m_dir.filePath(QStringLiteral("second.mp4")) };
    // Two files are chosen, but the row check below allows only the first, the clip.
    emit home->sButtonClicked(HomePage::Converter, true, true);
    QCOMPARE(m_fileDialogs, QStringList { QStringLiteral("Select files") });
    QTRY_COMPARE(converterRows(), QStringList { m_clip });
    goHome();
    // Flags mean nothing to the other pages.
    emit home->sButtonClicked(HomePage::ImageConverter, true, true);
    QCOMPARE(currentPage()->objectName(), QStringLiteral("imageConverterPage"));
    // Still the one dialog of the converter step above, as the record is not cleared within a
    // test.
    QCOMPARE(m_fileDialogs.size(), 1);
}

// This card leads out of the program, so the page must not change. The event is sent although no
// tool was opened.
void TestMainWindow::tagEditorCardOpensTheMakersPage()
{
    QTest::mouseClick(child<QPushButton>("audio_id3_btn"), Qt::LeftButton);
    QCOMPARE(currentPage(), child<QWidget>("homePage"));
    QCOMPARE(m_opened,
        (QList<QUrl> {
            QUrl(m_server->baseUrl().toString() + QStringLiteral("/Glimmeret/?td=product_audiotool")) }));
    QTRY_COMPARE(analyticsEvents(), QStringList { QStringLiteral("home_audio_id3tag") });
}

void TestMainWindow::downloaderHandsFilesOver_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("page");
    QTest::newRow("converter") << "video_converter"
                               << "videoConvertPage";
    QTest::newRow("compressor") << "video_compressor"
                                << "avCompressorPage";
    QTest::newRow("trimmer") << "video_trimmer"
                             << "videoTrimmerPage";
    QTest::newRow("joiner") << "video_merger"
                            << "videoMergerPage";
}

// Sends each request twice, first with a file that does not exist and then with a real one. The
// mask is shown by hand first, so that its going away can only come from the message.
void TestMainWindow::downloaderHandsFilesOver()
{
    QFETCH(QString, type);
    QFETCH(QString, page);
    // The joiner takes audio only.
    const QString media = page == QLatin1String("videoMergerPage") ? m_song : m_clip;

    // A file that is not there is refused with a word, and the page stays behind.
    m_window->downloaderMask()->show();
    m_downloader->send({ { QStringLiteral("type"), type },
        { QStringLiteral("filePath"), m_dir.filePath(QStringLiteral("gone.mp4")) } });
    QTRY_VERIFY(m_window->downloaderMask()->isHidden());
    QTRY_COMPARE(m_modals, QStringList { QStringLiteral("MessageDialog") });
    // Gives a late page change the time to happen before the check that there was none.
    QTest::qWait(200);
    QCOMPARE(currentPage(), child<QWidget>("homePage"));
    m_modals.clear();

    m_downloader->send({ { QStringLiteral("type"), type }, { QStringLiteral("filePath"), media } });
    QTRY_COMPARE_WITH_TIMEOUT(currentPage()->objectName(), page, 30000);
    QTRY_COMPARE(rowsOf(page), QStringList { media });
    QVERIFY(m_window->isVisible());
    // A single file handed to the trimmer opens its trim dialog at once.
    if (page == QLatin1String("videoTrimmerPage")) {
        // The dialog is one shared instance, so it has to be closed here or it would still be open
        // in the next test.
        QTRY_VERIFY(VideoCutDialog::instance()->isVisible());
        VideoCutDialog::instance()->close();
    }
}

void TestMainWindow::downloaderShowBringsTheConverterBack()
{
    child<MenuButton>("btnTrimmer")->click();
    // Hidden window, visible mask and another page in front: a single "show" has to put all three
    // right.
    m_window->hide();
    m_window->downloaderMask()->show();
    m_downloader->send({ { QStringLiteral("type"), QStringLiteral("show") } });
    QTRY_VERIFY(m_window->isVisible());
    QVERIFY(m_window->downloaderMask()->isHidden());
    QCOMPARE(currentPage(), child<QWidget>("homePage"));
    QVERIFY(child<MenuButton>("btnHome")->isChecked());

    // Not JSON, or of no known type: nothing happens.
    child<MenuButton>("btnTrimmer")->click();
    // One message has an unknown type and the next has no "type" at all. The page in front must
    // stay, which is checked after a fixed wait because there is no effect to poll for.
    m_downloader->send({ { QStringLiteral("type"), QStringLiteral("shout") } });
    m_downloader->send({ { QStringLiteral("kind"), QStringLiteral("show") } });
    QTest::qWait(300);
    QCOMPARE(currentPage()->objectName(), QStringLiteral("videoTrimmerPage"));
}

void TestMainWindow::downloaderButtonWhileConnected()
{
    QElapsedTimer sinceHello;
    m_downloader->send({ { QStringLiteral("type"), QStringLiteral("connect_suc") } });
    sinceHello.start();
    QTRY_VERIFY(IPCServer::instance()->downloaderConnected());
    // "info" follows a second later.
    QTRY_COMPARE_WITH_TIMEOUT(m_downloader->ofType(QStringLiteral("info")).size(), 1, 3000);
    // The timer starts only after the message is sent, and Qt's ordinary timers may fire a few
    // percent early. A limit of 900 ms leaves room for both around the one second.
    QVERIFY(sinceHello.elapsed() >= 900);
    QCOMPARE(m_downloader->ofType(QStringLiteral("info")).first(),
        (QJsonObject { { QStringLiteral("type"), QStringLiteral("info") },
            { QStringLiteral("product"), QStringLiteral("Quintor") },
            { QStringLiteral("version"), QStringLiteral("3.4.0") } }));
    // Connecting alone must not bring the downloader to the front; "show" is sent only once the
    // button is pressed.
    QCOMPARE(m_downloader->ofType(QStringLiteral("show")).size(), 0);

    child<MenuButton>("btnTrimmer")->click();
    child<MenuButton>("btnDownloader")->click();
    QCOMPARE(currentPage(), child<QWidget>("homePage"));
    QVERIFY(child<MenuButton>("btnHome")->isChecked());
    QWidget* mask = m_window->downloaderMask();
    QVERIFY(mask->isVisible());
    // Xvfb runs no compositor: the window has no shadow band for the mask to leave out.
    QCOMPARE(mask->geometry(), m_window->rect());
    QTRY_COMPARE(m_downloader->ofType(QStringLiteral("show")).size(), 1);
    QTRY_VERIFY(analyticsEvents().contains(QStringLiteral("home_downloader")));
}

void TestMainWindow::downloaderButtonGivesUpAndUncovers()
{
    // The downloader runs but does not answer: it is waited for, not started again.
    QVERIFY(IPCServer::instance()->downloaderRunning());
    // The number of launches so far. It has to be the same after the retries, since a running
    // downloader is waited for and not started twice.
    const int launches = m_downloaderProgram->calls().size();
    child<MenuButton>("btnDownloader")->click();
    QVERIFY(m_window->downloaderMask()->isVisible());
    // About 5.1 s of retries, then the converter is uncovered again, nothing was sent and the
    // user learns that nothing came.
    QTest::qWait(4500);
    // After 4.5 s the wait is still on, so the mask must be up and no message shown. The next
    // check allows 3 s more, which puts the end between 4.5 s and 7.5 s.
    QVERIFY(m_window->downloaderMask()->isVisible());
    QVERIFY(m_modals.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(m_window->downloaderMask()->isHidden(), 3000);
    QTRY_COMPARE(m_modals, QStringList { QStringLiteral("MessageDialog") });
    QCOMPARE(m_downloader->ofType(QStringLiteral("show")).size(), 0);
    QCOMPARE(m_downloaderProgram->calls().size(), launches);
    m_modals.clear();

    // The downloader announcing itself during the retries gets one "show".
    child<MenuButton>("btnDownloader")->click();
    // Long enough for some retries to have gone by without an answer, short enough for the series
    // still to be running.
    QTest::qWait(1200);
    m_downloader->send({ { QStringLiteral("type"), QStringLiteral("connect_suc") } });
    QTRY_COMPARE(m_downloader->ofType(QStringLiteral("show")).size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_downloader->ofType(QStringLiteral("info")).size(), 1, 3000);
    // Checked again after "info", which comes about a second later. A retry that was still pending
    // would have sent a second "show" by then.
    QCOMPARE(m_downloader->ofType(QStringLiteral("show")).size(), 1);
    QVERIFY(m_window->downloaderMask()->isVisible());
}

void TestMainWindow::downloaderButtonStartsANewOne_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("a new one starts and is given longer") << "in place";
    QTest::newRow("not executable: the user is told") << "not executable";
    QTest::newRow("missing: the user is told") << "missing";
}

// Ends the downloader for real and then spoils its program file as the row asks. cleanup puts the
// file, its permissions and a running downloader back.
void TestMainWindow::downloaderButtonStartsANewOne()
{
    QFETCH(QString, program);
    IPCServer* server = IPCServer::instance();
    // The downloader has gone, as one ended from outside does.
    QVERIFY(ProcessTerminator::terminate(m_downloaderProgram->path(), 5000));
    QTRY_VERIFY(!server->downloaderRunning());
    const int launches = m_downloaderProgram->calls().size();
    if (program == QLatin1String("not executable"))
        QVERIFY(QFile::setPermissions(m_downloaderProgram->path(), QFile::ReadOwner | QFile::WriteOwner));
    else if (program == QLatin1String("missing"))
        QVERIFY(QFile::rename(m_downloaderProgram->path(), m_downloaderProgram->path() + QStringLiteral(".away")));

    // Starts from another page, so that the return to the home page is seen to happen.
    child<MenuButton>("btnTrimmer")->click();
    child<MenuButton>("btnDownloader")->click();
    QCOMPARE(currentPage(), child<QWidget>("homePage"));
    if (program != QLatin1String("in place")) {
        // Nothing to wait for: the converter stays uncovered and says so at once.
        QVERIFY(m_window->downloaderMask()->isHidden());
        QCOMPARE(m_window->pendingDownloaderRetries(), 0);
        QTRY_COMPARE(m_modals, QStringList { QStringLiteral("MessageDialog") });
        QVERIFY(!server->downloaderRunning());
        QCOMPARE(m_downloaderProgram->calls().size(), launches);
        return;
    }
    QTRY_COMPARE(m_downloaderProgram->calls().size(), launches + 1);
    // Looks at the last call because the first belongs to the window's start. The arguments must
    // be those the server itself states.
    QCOMPARE(m_downloaderProgram->calls().last(), server->downloaderArguments());
    QVERIFY(server->downloaderRunning());
    QVERIFY(m_window->downloaderMask()->isVisible());
    // A fresh start loads for longer than the 5 s a running one is given.
    QTest::qWait(6000);
    // After 6 s a downloader that was already running would have been given up, as its retries end
    // after about 5.1 s. The mask still being up shows that a new one is given longer.
    QVERIFY(m_window->downloaderMask()->isVisible());
    QVERIFY(m_modals.isEmpty());
    m_downloader->send({ { QStringLiteral("type"), QStringLiteral("connect_suc") } });
    QTRY_COMPARE(m_downloader->ofType(QStringLiteral("show")).size(), 1);
    // The announcement has to end the waiting. A retry left over could uncover the window or show
    // the message later.
    QTRY_COMPARE(m_window->pendingDownloaderRetries(), 0);
    QVERIFY(m_window->downloaderMask()->isVisible());
    QVERIFY(m_modals.isEmpty());
}

void TestMainWindow::droppedDownloaderUncoversTheWindow()
{
    m_downloader->send({ { QStringLiteral("type"), QStringLiteral("connect_suc") } });
    QTRY_VERIFY(IPCServer::instance()->downloaderConnected());
    // Waits for the delayed "info" first, so that it is not still due when the connection is
    // closed.
    QTRY_COMPARE_WITH_TIMEOUT(m_downloader->ofType(QStringLiteral("info")).size(), 1, 3000);
    child<MenuButton>("btnDownloader")->click();
    QVERIFY(m_window->downloaderMask()->isVisible());
    m_downloader->close();
    QTRY_VERIFY(m_window->downloaderMask()->isHidden());
    QVERIFY(!IPCServer::instance()->downloaderConnected());
}

// Account changes that arrive while a modal dialog is up are held back, and only the newest is
// carried out afterwards. The first check counts requests since the program started, so no earlier
// test may ask for an update check.
void TestMainWindow::accountChangesWaitForTheModalDialog()
{
    // The start-up sign-in attempt already reported a state and started the silent check.
    QTRY_COMPARE(m_manifestRequests, 1);
    // Silent: its failure (no manifest here) shows nothing.
    QTRY_VERIFY(!Upgrade::instance()->isChecking());
    QVERIFY(!m_modals.contains(QStringLiteral("UpgradeNetFailDlg")));
    QTest::qWait(300);
    // "active" messages from earlier steps would otherwise be counted below.
    m_downloader->clear();

    QDialog* modal = new QDialog(m_window);
    modal->setModal(true);
    modal->show();
    QTRY_COMPARE(QApplication::activeModalWidget(), modal);
    emit UserManager::Instance()->sUserInfoUpdate(0, false);
    emit UserManager::Instance()->sUserInfoUpdate(2, true);
    QTest::qWait(300);
    QCOMPARE(m_downloader->ofType(QStringLiteral("active")).size(), 0);
    delete modal;
    // Only the later change runs, once the dialog has gone.
    QTRY_COMPARE(m_downloader->ofType(QStringLiteral("active")).size(), 1);
    // A second message could come a little later, so the count is taken once more after a pause.
    QTest::qWait(300);
    QCOMPARE(m_downloader->ofType(QStringLiteral("active")).size(), 1);
    QCOMPARE(m_downloader->ofType(QStringLiteral("active")).first().value(QStringLiteral("isLogin")),
        QJsonValue(false));
    emit UserManager::Instance()->sUserInfoUpdate(2, true);
    QTRY_COMPARE(m_downloader->ofType(QStringLiteral("active")).size(), 2);
    // The account change after the dialog must not repeat the silent update check, which belongs
    // to the first report only.
    QCOMPARE(m_manifestRequests, 1);
    QVERIFY(child<StdButton>("btnLogin")->isVisible());
    QVERIFY(child<StdButton>("btnUser")->isHidden());
}

// Two things keep the window bright: the modal window is a file dialog, or a visible window
// carries the "DontEffectMaskLayer" property.
void TestMainWindow::modalWindowsDimTheWindow_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<bool>("dimmed");
    QTest::newRow("plain dialog") << QString() << false << true;
    QTest::newRow("plain dialog, maximized") << QString() << true << true;
    QTest::newRow("file dialog") << "file" << false << false;
    QTest::newRow("window that asks not to") << "exempt" << false << false;
}

void TestMainWindow::modalWindowsDimTheWindow()
{
    QFETCH(QString, other);
    QFETCH(bool, maximized);
    QFETCH(bool, dimmed);
    if (maximized) {
        m_window->showMaximized();
        QTRY_VERIFY(m_window->isMaximized());
    }
    std::unique_ptr<QWidget> exempt;
    if (other == QLatin1String("exempt")) {
        // This widget is not modal and has no tie to the dialog. A plain modal dialog is shown
        // beside it, and the property on the other visible window is enough to leave the dimming
        // out.
        exempt = std::make_unique<QWidget>();
        exempt->setProperty("DontEffectMaskLayer", true);
        exempt->show();
    }
    std::unique_ptr<QDialog> dialog;
    if (other == QLatin1String("file"))
        dialog = std::make_unique<QFileDialog>(m_window);
    else
        dialog = std::make_unique<QDialog>(m_window);
    dialog->setModal(true);
    dialog->show();
    QTRY_COMPARE(QApplication::activeModalWidget(), dialog.get());
    QWidget* mask = m_window->modalMask();
    // The mask may not exist yet if nothing has needed it, so it is tested for null first; no mask
    // counts as not dimmed.
    QCOMPARE(mask && mask->isVisible(), dimmed);
    if (dimmed) {
        // Without a compositor (Xvfb) there is no shadow band to leave out either.
        const QRect expected = maximized || !CompositorWatch::instance()->isCompositing()
            ? m_window->rect()
            : m_window->rect().adjusted(10, 10, -10, -10);
        QCOMPARE(mask->geometry(), expected);
    }
    dialog.reset();
    exempt.reset();
    QTRY_VERIFY(!m_window->modalMask() || m_window->modalMask()->isHidden());
}

void TestMainWindow::toastOverAModalWindowKeepsTheDimming()
{
    // The sign-in window is modal over the window; its failure toast is modal over it.
    QDialog signIn(m_window);
    signIn.setModal(true);
    signIn.show();
    QTRY_COMPARE(QApplication::activeModalWidget(), &signIn);
    QTRY_VERIFY(m_window->modalMask() && m_window->modalMask()->isVisible());
    auto toast = std::make_unique<QDialog>(&signIn);
    toast->setModal(true);
    toast->show();
    QTRY_COMPARE(QApplication::activeModalWidget(), toast.get());
    toast.reset();
    QTRY_COMPARE(QApplication::activeModalWidget(), &signIn);
    // Closing the toast leaves the sign-in window modal. The pause gives a wrong, slightly late
    // hiding of the mask the time to show.
    QTest::qWait(100);
    QVERIFY(m_window->modalMask()->isVisible());
    signIn.close();
    QTRY_VERIFY(m_window->modalMask()->isHidden());
}

void TestMainWindow::activeStateRestoresOnlyAMinimisedWindow()
{
    // The events are made here and sent to the application object, so the test does not depend on
    // a window manager changing the focus.
    QApplicationStateChangeEvent active(Qt::ApplicationActive);
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    m_window->showMaximized();
    QTRY_VERIFY(m_window->isMaximized());
    // The same pair of events that brings a minimised window back must leave a maximized one as it
    // is.
    QCoreApplication::sendEvent(qApp, &active);
    QCoreApplication::sendEvent(qApp, &active);
    QVERIFY(m_window->isMaximized());

    m_window->showMinimized();
    QTRY_VERIFY(m_window->isMinimized());
    QCoreApplication::sendEvent(qApp, &inactive);
    QCoreApplication::sendEvent(qApp, &active);
    // The first active state after an inactive one does not restore the window. Only a second one,
    // arriving while the application already counts as active, does.
    QVERIFY(m_window->isMinimized());
    QCoreApplication::sendEvent(qApp, &active);
    QTRY_VERIFY(!m_window->isMinimized());
}

void TestMainWindow::optionMenuIsBuiltOnce()
{
    StdButton* option = child<StdButton>("btnOption");
    // The menu's place is worked out from the button: 140 to the left and 30 down from its
    // bottom-left corner, then mapped to the screen. A corner at (900, 40) gives (760, 70) in the
    // window. The position is taken from the argument of the signal, not from the menu, which may
    // be moved to fit the screen.
    const QPoint expected = m_window->mapToGlobal(option->geometry().bottomLeft() + QPoint(-140, 30));
    QSignalSpy asked(child<TitleBar>("titleWd"), &TitleBar::sBtnOptionClicked);
    option->click();
    QCOMPARE(asked.first().first().toPoint(), expected);
    QMenu* menu = m_window->optionMenu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
    // Counted after the first opening, so that any menu or action made anew by the second one
    // shows as a difference.
    const int menus = m_window->findChildren<QMenu*>().size();
    const int actions = m_window->findChildren<QAction*>().size();
    option->click();
    QCOMPARE(m_window->optionMenu(), menu);
    QCOMPARE(m_window->findChildren<QMenu*>().size(), menus);
    QCOMPARE(m_window->findChildren<QAction*>().size(), actions);
    menu->hide();

    QStringList entries;
    for (QAction* action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(entries,
        (QStringList {
            "Language", "-", "Help Center", "-", "Check for Updates", "-", "Feedback", "-", "About Us" }));
    QMenu* languages = menu->actions().first()->menu();
    QStringList names;
    int separators = 0;
    for (QAction* action : languages->actions()) {
        if (action->isSeparator())
            ++separators;
        else
            names << action->text();
    }
    // One separator between each two neighbours: 11 languages give 10.
    QCOMPARE(separators, 10);
    QCOMPARE(names.size(), 11);
    QCOMPARE(names.last(), QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87\xE7\xB9\x81\xE9\xAB\x94"));

    // The help and feedback entries.
    for (QAction* action : menu->actions()) {
        // Found by object name and not by text, which changes with the language.
        if (action->objectName() == QLatin1String("help")
            || action->objectName() == QLatin1String("feedback"))
            action->trigger();
    }
    QCOMPARE(m_opened.size(), 2);
    QCOMPARE(m_opened.at(0), QUrl(m_server->baseUrl().toString() + QStringLiteral("/help-center-3/")));
    QCOMPARE(m_opened.at(1).scheme(), QStringLiteral("mailto"));
    QCOMPARE(m_opened.at(1).path(), QStringLiteral("help@example.test"));
}

// English is the default and is stored and sent to the downloader as an empty value, while the web
// page is told "en" by name. The English row comes last and so leaves the window in the language
// later tests expect.
void TestMainWindow::languageSwitch_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("pageGot");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("analytics");
    QTest::newRow("german") << "Deutsch" << QByteArray("de") << "de"
                            << "de"
                            << "Startseite"
                            << "set_language_German";
    QTest::newRow("english is stored empty") << "English" << QByteArray() << QString() << "en"
                                             << "Home"
                                             << "set_language_English";
}

void TestMainWindow::languageSwitch()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, stored);
    QFETCH(QString, sent);
    QFETCH(QString, pageGot);
    QFETCH(QString, home);
    QFETCH(QString, analytics);
    // Opened once so that the menu is there to be read. The entries are triggered directly, so it
    // is hidden again at once.
    child<StdButton>("btnOption")->click();
    QMenu* languages = m_window->optionMenu()->actions().first()->menu();
    m_window->optionMenu()->hide();
    QAction* action = nullptr;
    for (QAction* a : languages->actions()) {
        if (a->text() == entry)
            action = a;
    }
    QVERIFY(action);
    // Made before the change, so it is one that has to follow it.
    auto* processingTab = converterPage()->findChild<QPushButton*>(QStringLiteral("btnProcessing"));
    QVERIFY(processingTab);
    // Has to listen before the language changes. The script of the products page answers each
    // language it is told with a call, and this spy records it.
    QSignalSpy calls(qobject_cast<CefViewWidget*>(m_window->productView()), &CefViewWidget::sWebCall);
    action->trigger();

    QFile file(StoragePath::instance()->languageFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().trimmed(), stored);
    QTRY_COMPARE(child<MenuButton>("btnHome")->titleLabel()->text(), home);
    // The German catalogue above has no entry for this text, so it must stay as it is in both
    // rows, even though the page takes part in the change.
    QCOMPARE(processingTab->text(), QStringLiteral("Converting"));
    QTRY_COMPARE(m_downloader->ofType(QStringLiteral("lan")).size(), 1);
    QCOMPARE(
        m_downloader->ofType(QStringLiteral("lan")).first().value(QStringLiteral("value")).toString(), sent);
    // Compared as exact text: JSON.stringify writes no spaces and keeps the order of the script's
    // object, so German gives {"key":"language","value":"de"}.
    const QString told = QStringLiteral("{\"key\":\"language\",\"value\":\"%1\"}").arg(pageGot);
    QTRY_VERIFY(!calls.isEmpty() && calls.last().first().toString() == told);
    QTRY_VERIFY(analyticsEvents().contains(analytics));

    // The check mark follows the stored language.
    child<StdButton>("btnOption")->click();
    m_window->optionMenu()->hide();
    // Exactly one entry may have an icon, and it must be the one just chosen; the comparison fails
    // for a mark left on the old language as well as for one missing on the new.
    for (QAction* a : languages->actions()) {
        if (!a->isSeparator())
            QCOMPARE(!a->icon().isNull(), a == action);
    }
}

void TestMainWindow::languageChosenBeforeTheDownloaderConnects_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("sent");
    QTest::newRow("german") << "Deutsch" << "de";
    QTest::newRow("english is sent empty") << "English" << QString();
}

// A language chosen while nobody is connected has to be kept and handed over later. Connecting
// alone does not trigger that, only the downloader's own announcement, and it happens once.
void TestMainWindow::languageChosenBeforeTheDownloaderConnects()
{
    QFETCH(QString, entry);
    QFETCH(QString, sent);
    // The downloader is still starting: nobody is on the socket when the language is chosen.
    m_downloader->close();
    QTRY_VERIFY(!IPCServer::instance()->hasClient());
    child<StdButton>("btnOption")->click();
    QMenu* languages = m_window->optionMenu()->actions().first()->menu();
    m_window->optionMenu()->hide();
    QAction* action = nullptr;
    for (QAction* a : languages->actions()) {
        if (a->text() == entry)
            action = a;
    }
    QVERIFY(action);
    action->trigger();

    // It connects, announces itself and is told the language then, once.
    m_downloader = std::make_unique<FakeDownloader>();
    QVERIFY(m_downloader->connect());
    QTest::qWait(200);
    QVERIFY(m_downloader->ofType(QStringLiteral("lan")).isEmpty());
    m_downloader->send(QJsonObject { { QStringLiteral("type"), QStringLiteral("connect_suc") } });
    QTRY_COMPARE(m_downloader->ofType(QStringLiteral("lan")).size(), 1);
    QCOMPARE(m_downloader->ofType(QStringLiteral("lan")).first().value(QStringLiteral("value")).toString(), sent);
    // A later announcement has nothing left to tell.
    m_downloader->send(QJsonObject { { QStringLiteral("type"), QStringLiteral("connect_suc") } });
    // "info" comes a second after an announcement, so by now the second one, sent right after the
    // first, has been handled too and a repeated "lan" would have arrived.
    QTRY_VERIFY(!m_downloader->ofType(QStringLiteral("info")).isEmpty());
    QCOMPARE(m_downloader->ofType(QStringLiteral("lan")).size(), 1);
}

// Two conditions decide whether an address is opened outside: the page that asks must come from
// the configured origin, and the address must be a web address. Each refused row breaks just one
// of them.
void TestMainWindow::productsPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web address from the products page") << "/client-harlune/11.0.0/download2/"
                                                        << "https://shop.example/a" << true;
    QTest::newRow("other scheme") << "/client-harlune/11.0.0/download2/"
                                  << "file:///etc/passwd" << false;
    QTest::newRow("script address") << "/client-harlune/11.0.0/download2/"
                                    << "javascript:alert(1)" << false;
    QTest::newRow("another origin") << "localhost/elsewhere"
                                    << "https://shop.example/a" << false;
}

void TestMainWindow::productsPage()
{
    QFETCH(QString, page);
    QFETCH(QString, address);
    QFETCH(bool, opened);
    child<MenuButton>("btnProduct")->click();
    auto* view = qobject_cast<CefViewWidget*>(m_window->productView());
    QVERIFY(view);
    QCOMPARE(view->parentWidget(), child<QWidget>("productPage"));
    QCOMPARE(view->geometry(), child<QWidget>("productPage")->rect());
    QUrl url = m_server->baseUrl();
    if (page.startsWith(QLatin1String("localhost"))) {
        // The same server under another host name counts as another origin to a browser. The
        // prefix "localhost" has 9 characters, so mid(9) leaves "/elsewhere".
        url.setHost(QStringLiteral("localhost"));
        url.setPath(page.mid(9));
    } else {
        url.setPath(page);
    }
    QSignalSpy loaded(view, &CefViewWidget::sLoadFinished);
    view->navigateToUrl(url.toString());
    QVERIFY(loaded.wait(20000));
    QSignalSpy calls(view, &CefViewWidget::sWebCall);
    view->runJavascript(
        QStringLiteral("openOutside(%1);")
            .arg(QString::fromUtf8(QJsonDocument(QJsonArray { address }).toJson(QJsonDocument::Compact))
                     .mid(1)
                     .chopped(1)));
    QTRY_VERIFY(
        !calls.isEmpty() && calls.last().first().toString().contains(QStringLiteral("open-outside-browser")));
    // The wait above shows that the request did come from the page, so an empty list means it was
    // refused and not that it was never made.
    QCOMPARE(m_opened, opened ? QList<QUrl> { QUrl(address) } : QList<QUrl>());
}

void TestMainWindow::productsPageOffline()
{
    child<MenuButton>("btnProduct")->click();
    auto* view = qobject_cast<CefViewWidget*>(m_window->productView());
    auto* offline = qobject_cast<OfflinePage*>(m_window->productOfflineState());
    QVERIFY(view && offline);
    QVERIFY(!offline->isVisible());
    // A page that cannot be reached: its port refuses connections.
    FakeHttpServer down;
    // Listening and then closing again yields a port that was free a moment ago and has nobody
    // behind it, so the connection is refused at once instead of running into a timeout.
    QVERIFY(down.listen());
    const QString address = down.baseUrl().toString() + QStringLiteral("/client-harlune/11.0.0/download2/");
    down.close();
    view->navigateToUrl(address);
    QTRY_VERIFY_WITH_TIMEOUT(offline->isVisible(), 30000);
    QVERIFY(!view->isVisible());
    QTRY_COMPARE(offline->geometry(), child<QWidget>("productPage")->rect());

    // Try again loads the configured products page, which answers.
    offline->tryAgainButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), 30000);
    QVERIFY(!offline->isVisible());
    // The port tells the two servers apart: the retry must go to the configured page and not back
    // to the address that failed.
    QCOMPARE(view->pageUrl().port(), m_server->baseUrl().port());
    QTRY_COMPARE(view->geometry(), child<QWidget>("productPage")->rect());
}

void TestMainWindow::aboutBoxUpdateCheck_data()
{
    QTest::addColumn<bool>("updateAsked");
    QTest::newRow("closed") << false;
    QTest::newRow("update check chosen") << true;
}

void TestMainWindow::aboutBoxUpdateCheck()
{
    QFETCH(bool, updateAsked);
    // This runner plays the user as well: while the about box counts as open, it calls the slot
    // behind the box's update button. The box is then rejected in both rows, so only that call
    // makes the difference.
    ModalRunner::setRunner([this, updateAsked](QDialog* dialog) {
        m_modals << QString::fromLatin1(dialog->metaObject()->className());
        auto* about = qobject_cast<AboutDialog*>(dialog);
        if (about && updateAsked)
            about->onBtnCheckUpdateClicked();
        return QDialog::Rejected;
    });
    // The silent check at the start has already been counted, so the test looks at the difference.
    const int checksBefore = m_manifestRequests;
    child<StdButton>("btnOption")->click();
    m_window->optionMenu()->hide();
    for (QAction* action : m_window->optionMenu()->actions()) {
        if (action->objectName() == QLatin1String("about"))
            action->trigger();
    }
    ModalRunner::setRunner([this](QDialog* dialog) {
        m_modals << QString::fromLatin1(dialog->metaObject()->className());
        return m_modalAnswer;
    });
    QCOMPARE(m_modals.first(), QStringLiteral("AboutDialog"));
    if (!updateAsked) {
        QCOMPARE(m_modals.size(), 1);
        QCOMPARE(m_manifestRequests, checksBefore);
        return;
    }
    // The checking dialog, then, with no manifest served here, the failed check.
    QTRY_COMPARE(m_modals.size(), 3);
    // The first of the three recorded dialogs is the about box itself, which is why the comparison
    // starts at index 1.
    QCOMPARE(m_modals.mid(1),
        (QStringList { QStringLiteral("UpgradeChecking"), QStringLiteral("UpgradeNetFailDlg") }));
    QCOMPARE(m_manifestRequests, checksBefore + 1);
}

// "checked" chooses between a job held in its background part and an idle one that just counts as
// running. "answer" is the reply to the question whether to stop, and "closed" says whether the
// window must then be gone.
void TestMainWindow::closing_data()
{
    QTest::addColumn<bool>("jobRuns");
    // The job's process has ended and its output is still being checked.
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    // How long the check takes; a check of outputs on a share that hangs never ends by itself.
    QTest::addColumn<int>("checkMs");
    QTest::newRow("job running, cancelled") << true << false << int(QDialog::Rejected) << false << 0;
    QTest::newRow("job running, confirmed") << true << false << int(QDialog::Accepted) << true << 0;
    QTest::newRow("job being checked, cancelled") << true << true << int(QDialog::Rejected) << false << 200;
    QTest::newRow("job being checked, confirmed: its result is filed")
        << true << true << int(QDialog::Accepted) << true << 200;
    QTest::newRow("jobs being moved to a share that hangs, confirmed: the close ends in time")
        << true << true << int(QDialog::Accepted) << true << 40000;
    QTest::newRow("nothing running, nothing asked") << false << false << int(QDialog::Rejected) << true << 0;
}

// The click on the close button blocks this thread while the window waits for jobs that are
// finishing, so a second thread has to let them go. The rows with 200 ms let them go during that
// wait; the row with a hanging share does so only after the close has returned.
void TestMainWindow::closing()
{
    QFETCH(bool, jobRuns);
    QFETCH(bool, checked);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(int, checkMs);
    // Static, so that the thread's lambda can use them without a capture and they outlive every
    // job that waits on them. What one row leaves in them is therefore seen by the next.
    static QSemaphore gate;
    static QSemaphore closeEnded;
    // The row with 40000 ms counts as hanging and gets three jobs, the rows with 200 ms get one.
    const bool hangs = checkMs > 10000;
    const int held = hangs ? 3 : 1;
    bool filed = false;
    // A guarded pointer, because a confirmed close may delete the job.
    QPointer<AbstractJob> checkedJob;
    if (checked) {
        const int delay = JobManager::instance()->scheduleDelay();
        // Shortened so that the jobs start without the usual delay, and set back as soon as all of
        // them are finishing, since the manager is shared with the other tests.
        JobManager::instance()->setScheduleDelay(10);
        for (int i = 0; i < held; ++i) {
            auto* job = new FfmpegJob;
            // The program ends at once with success, which takes the job straight on to its
            // action. That action then waits at the gate, so the job stays in its finishing state
            // for as long as the test wants.
            job->setExecutable(QStringLiteral("/bin/true"));
            job->setPostJobAction(new HeldAction(&gate, &filed));
            checkedJob = JobManager::instance()->addJob(job);
            job->setQueued();
        }
        JobManager::instance()->schedule();
        for (AbstractJob* job : JobManager::instance()->jobs())
            QTRY_VERIFY(job->isFinishing());
        JobManager::instance()->setScheduleDelay(delay);
    } else if (jobRuns) {
        JobManager::instance()->addJob(new IdleJob)->setQueued();
    }
    // The check ends while the close waits for it, or, on the share that hangs, only when the test
    // lets it go after the close.
    closeEnded.tryAcquire(closeEnded.available());
    // The timed tryAcquire serves as a sleep that can be cut short. With 200 ms nobody signals, so
    // the time runs out and the gate opens. With 40000 ms the release after the click ends the
    // wait early. Old permits are drained just before, as one of them would open the gate too
    // soon.
    std::unique_ptr<QThread> letGo(QThread::create([checkMs, held] {
        closeEnded.tryAcquire(1, checkMs);
        gate.release(held);
    }));
    if (checked)
        letGo->start();
    // A job whose process has ended but whose output is still being checked has to count as
    // running, or the window would close without asking.
    QCOMPARE(JobManager::instance()->hasRunningJobs(), jobRuns);
    m_modalAnswer = answer;
    QElapsedTimer closing;
    closing.start();
    child<StdButton>("btnClose")->click();
    const qint64 took = closing.elapsed();
    if (hangs)
        closeEnded.release();
    // One wait for all the jobs, not one each, and none for a call that never returns.
    if (hangs)
        QVERIFY2(took < 4 * JobManager::FinishingWaitMs, qPrintable(QString::number(took)));
    // With 200 ms the check ended inside the close's wait, so its result must be filed by the time
    // the click returns. With the hanging share the window closed without it, so it must not be
    // filed yet.
    if (checked && closed)
        QCOMPARE(filed, !hangs);
    QCOMPARE(m_modals.size(), jobRuns ? 1 : 0);
    if (jobRuns)
        QCOMPARE(m_modals.first(), QStringLiteral("QuestionDialog"));
    QCOMPARE(m_window->isVisible(), !closed);
    QCOMPARE(JobManager::instance()->hasRunningJobs(), jobRuns && !closed);
    if (closed) {
        QTRY_COMPARE(m_downloader->ofType(QStringLiteral("close")).size(), 1);
    } else {
        QTest::qWait(300);
        QCOMPARE(m_downloader->ofType(QStringLiteral("close")).size(), 0);
        // Refusing the close must not disturb the job: the gate opens after 200 ms and the job
        // completes by itself.
        if (checked)
            QTRY_COMPARE(checkedJob->state(), AbstractJob::Completed);
        JobManager::instance()->stopAll();
    }
    if (checked)
        letGo->wait();
    // Work the close left ends afterwards, with its jobs gone, and files what it did.
    if (hangs) {
        // The three held actions all write to the local flag, so this function must not return
        // before they have run. First the background parts end in the pool, then the results are
        // filed from the event loop.
        QVERIFY(MediaToolPool::instance()->waitForDone(10000));
        QTRY_VERIFY(filed);
        QTest::qWait(50);
    }
}

// "installed" says whether the installer may start. Only a running conversion raises a question,
// so in the last row the answer, though Rejected, is never used.
void TestMainWindow::updateWhileConverting_data()
{
    QTest::addColumn<bool>("jobRuns");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("installed");
    QTest::newRow("converting, kept on: no installer yet") << true << int(QDialog::Rejected) << false;
    QTest::newRow("converting, confirmed: ends as a confirmed close") << true << int(QDialog::Accepted) << true;
    QTest::newRow("nothing running: installs without a question") << false << int(QDialog::Rejected) << true;
}

// The installer starts by itself once it is downloaded, and its start ends the program.
void TestMainWindow::updateWhileConverting()
{
    QFETCH(bool, jobRuns);
    QFETCH(int, answer);
    QFETCH(bool, installed);
    // Runs on every way out, including a failed check, so that a conversion of a minute is not
    // left going in the tests that follow.
    const auto stopJobs = qScopeGuard([] { JobManager::instance()->stopAll(); });
    // A conversion of a minute: the real ffmpeg, reading its source at its own pace.
    QString partial;
    FfmpegJob* job = nullptr;
    if (jobRuns) {
        job = new FfmpegJob;
        partial = StoragePath::instance()->tempDir() + job->tempSuffix() + QStringLiteral(".mp3");
        job->setObjectName(partial);
        // Without -re ffmpeg would produce the 60 seconds of sound in a moment, and the job could
        // be over before the installer was ready and the question due.
        job->setArguments({ QStringLiteral("-hide_banner"), QStringLiteral("-re"), QStringLiteral("-f"),
            QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=60"), QStringLiteral("-y"),
            partial });
        JobManager::instance()->addJob(job)->setQueued();
        // Waits for the file too, because the later check that the partial output is gone means
        // something only if it was there.
        QTRY_VERIFY_WITH_TIMEOUT(job->state() == AbstractJob::Running && QFile::exists(partial), 20000);
    }
    StdUpgradeManager* manager = StdUpgradeManager::instance();
    manager->setDownloadFileUrl(m_files->url(QStringLiteral("setup.run")));
    manager->setSaveDir(m_updates);
    const QString started = m_updates + QStringLiteral("started");
    // An earlier row may have left the mark, which would pass for a start of the installer in this
    // one.
    QFile::remove(started);
    m_quits = 0;
    m_modalAnswer = answer;

    // As "Update" in the update-available dialog starts it.
    UpgradeDlg offer(nullptr);
    offer.show();
    offer.onUpdateClicked();
    // A guarded pointer, since the dialog may be gone by the time the scope guard below wants to
    // close it.
    const QPointer<UpgradeProgressDlg> download = UpgradeProgressDlg::instance();
    QVERIFY(download);
    const auto closeDownload = qScopeGuard([&download] {
        if (download)
            download->close();
    });
    if (installed) {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), 10000);
        QCOMPARE(m_quits, 1);
        // As a confirmed close: the conversion is stopped and its partial output gone, the
        // downloader is told, the window closed.
        QVERIFY(!m_window->isVisible());
        QVERIFY(!JobManager::instance()->hasRunningJobs());
        if (jobRuns)
            QVERIFY(!QFile::exists(partial));
        QTRY_COMPARE(m_downloader->ofType(QStringLiteral("close")).size(), 1);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!m_modals.isEmpty(), 10000);
        // The question has been answered by now. Half a second more would show an installer that
        // starts in spite of the refusal.
        QTest::qWait(500);
        QVERIFY(!QFile::exists(started));
        QCOMPARE(m_quits, 0);
        QVERIFY(m_window->isVisible());
        QCOMPARE(job->state(), AbstractJob::Running);
        QCOMPARE(m_downloader->ofType(QStringLiteral("close")).size(), 0);
        // The download is kept, to be installed later.
        QVERIFY(download->findChild<QPushButton*>(QStringLiteral("installBtn"))->isVisibleTo(download));
    }
    // The question may be asked once and only for a running conversion; any other dialog, such as
    // a failed download's message, fails the comparison too.
    QCOMPARE(m_modals, jobRuns ? QStringList { QStringLiteral("QuestionDialog") } : QStringList());
}

void TestMainWindow::clipConvertsThroughTheWindow()
{
    // Only the growth by one entry is checked, so the test does not mind what the history already
    // holds.
    const QList<Database::ConvertHistoryItem> before
        = Database::instance()->selectConvertHistory(Database::Convert);
    // From the home page's converter card, through the file dialog, to a converted file.
    m_chosenFiles = QStringList { m_clip };
    QTest::mouseClick(child<QPushButton>("audio_extract_btn"), Qt::LeftButton);
    QCOMPARE(currentPage(), converterPage());
    QTRY_COMPARE_WITH_TIMEOUT(converterRows(), QStringList { m_clip }, 30000);
    QTRY_VERIFY(!converterPage()->findChild<AddFileDialog*>()->isVisible());

    converterPage()->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->click();
    // A row leaves the Processing list when its conversion is done, so an empty list marks the
    // end. Whether it went well is checked afterwards from the history and the file.
    QTRY_COMPARE_WITH_TIMEOUT(converterList()->count(), 0, 60000);

    // The history has the conversion, its output plays as long as the clip, and the Finished tab
    // lists it.
    const QList<Database::ConvertHistoryItem> history
        = Database::instance()->selectConvertHistory(Database::Convert);
    QCOMPARE(history.size(), before.size() + 1);
    // Relies on the newest conversion coming first in the history. The check of the name leaves
    // the extension open, because it depends on the chosen format.
    const QString output = history.first().dest_path;
    QVERIFY2(output.startsWith(m_dir.filePath(QStringLiteral("output/clip."))), qPrintable(output));
    const double seconds = TestMedia::probe(output)
                               .value(QStringLiteral("format"))
                               .toObject()
                               .value(QStringLiteral("duration"))
                               .toString()
                               .toDouble();
    // Encoders pad the sound a little, so lengths are compared with a margin: 2.05 passes, 2.3
    // does not.
    QVERIFY2(qAbs(seconds - 2.0) < 0.2, qPrintable(QString::number(seconds)));
    converterPage()->findChild<QPushButton*>(QStringLiteral("btnFinished"))->click();
    auto* finished = converterPage()->findChild<FinishedListWidget*>();
    QVERIFY(finished && finished->isVisible());
    QTRY_VERIFY(finished->visibleRowCount() >= 1);
    QCOMPARE(finished->rowWidget(0)->filePath(), output);
    // The page lives on after this test, so it is left on the tab that shows the rows to convert.
    converterPage()->findChild<QPushButton*>(QStringLiteral("btnProcessing"))->click();
}

void TestMainWindow::historyThatCannotBeSavedIsSaidAndWhy()
{
    // Another program's write transaction on the history's file.
    const QString holderName = QStringLiteral("history-holder");
    // A connection name of its own keeps this one apart from the program's own connection to the
    // same file, so SQLite treats it as another user of the database.
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holderName);
    holder.setDatabaseName(Database::instance()->filePath());
    QVERIFY(holder.open());
    // The order is fixed by Qt: every handle to a connection must be gone before removeDatabase(),
    // hence the assignment of an empty one. When the test has already rolled back, this second
    // ROLLBACK fails and its result is ignored.
    const auto release = qScopeGuard([&holder, holderName] {
        QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
        holder.close();
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase(holderName);
    });
    // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first write and so
    // hold nobody up.
    QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN IMMEDIATE")));
    Database::instance()->setConfig(QStringLiteral("notice_probe"), QStringLiteral("1"));

    // Looked up anew on each call, because the notice does not exist at first and is gone again at
    // the end; a stored pointer would dangle.
    const auto notice = [this] { return m_window->findChild<MessageDialog*>(QStringLiteral("historyNotice")); };
    QTRY_VERIFY_WITH_TIMEOUT(notice() && notice()->isVisible(), 15000);
    QVERIFY2(notice()->text().contains(QStringLiteral("cannot be saved: another program is using it")),
        qPrintable(notice()->text()));
    // The window stays usable while it waits.
    QVERIFY(!notice()->isModal());
    // The notice is shown without ModalRunner, which would have recorded it here.
    QVERIFY(m_modals.isEmpty());

    QVERIFY(QSqlQuery(holder).exec(QStringLiteral("ROLLBACK")));
    // Once the lock is gone the notice must go without any action by the user, and the value
    // written while the file was locked must be there.
    QTRY_VERIFY_WITH_TIMEOUT(!notice(), 15000);
    QCOMPARE(Database::instance()->getConfig(QStringLiteral("notice_probe")), QStringLiteral("1"));
}

HARLUNE_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
