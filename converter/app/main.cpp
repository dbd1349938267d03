#include "common/core/DebugLog.h"
#include "common/core/DeploymentSettings.h"
#include "common/core/GAnalytics.h"
#include "common/core/PrivateFiles.h"
#include "common/core/ProcessServices.h"
#include "common/widgets/MenuButton.h"
#include "converter/app/Config.h"
#include "converter/app/CrashDump.h"
#include "converter/app/StoragePath.h"
#include "converter/app/TesselTranslatorManage.h"
#include "converter/app/Utils.h"
#include "converter/app/ui/GlobalApplication.h"
#include "converter/mainwindow/MainWindow.h"
#include "converter/media/AbstractJob.h"
#include "platform/system/BrokenPipes.h"
#include "platform/system/GraphicsDriverPreload.h"
#include "platform/system/KeepAwake.h"
#include "platform/system/TerminationQuit.h"

#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDebug>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QThread>

#include <fontconfig/fontconfig.h>

#include <functional>
#include <memory>
#include <thread>

namespace {

const char* const kVersion = "3.4.0";

// The faces the interface draws with: its style sheets ask for the regular and semibold Open Sans
// and for Poppins at weights 400 to 700, upright only. They are registered before the first window.
const char* const kInterfaceFonts[] = {
    ":/font/OpenSans-Semibold.ttf", ":/font/OpenSans-Regular.ttf", ":/font/Poppins-Bold.ttf",
    ":/font/Poppins-Medium.ttf", ":/font/Poppins-Regular.ttf", ":/font/Poppins-SemiBold.ttf",
};

// The rest of the family: no widget selects them, so registering them (each face is parsed) waits
// until the window is up.
const char* const kOtherFonts[] = {
    ":/font/Poppins-Black.ttf", ":/font/Poppins-BlackItalic.ttf", ":/font/Poppins-BoldItalic.ttf",
    ":/font/Poppins-ExtraBold.ttf", ":/font/Poppins-ExtraBoldItalic.ttf", ":/font/Poppins-ExtraLight.ttf",
    ":/font/Poppins-ExtraLightItalic.ttf", ":/font/Poppins-Italic.ttf", ":/font/Poppins-Light.ttf",
    ":/font/Poppins-LightItalic.ttf", ":/font/Poppins-MediumItalic.ttf", ":/font/Poppins-SemiBoldItalic.ttf",
    ":/font/Poppins-Thin.ttf", ":/font/Poppins-ThinItalic.ttf",
};

void setUpAnalytics()
{
    Config* config = Config::instance();
    const QString clientId = config->gaClientIdForThisRun();
    const DeploymentSettings& deployment = DeploymentSettings::instance();
    GAnalytics::setFlavour(GAnalytics::Flavour::Converter);
    GAnalytics* analytics = GAnalytics::instance();
    analytics->setClientId(clientId);
    analytics->setMeasurementId(deployment.value(QStringLiteral("gaMeasurementId")));
    analytics->setApiSecret(deployment.value(QStringLiteral("gaApiSecret")));
    analytics->setSendingEnabled(true);
    analytics->setSendInterval(3000);

    if (config->recordFirstStart())
        analytics->sendEvent(QStringLiteral("G_new_user"));
    analytics->sendEvent(QStringLiteral("G_total_user"));
}

// Runs a task once the window has been drawn: a shown window's first paint is queued at low
// priority, and so is the task, behind it.
class AfterFirstPaint final : public QObject
{
public:
    explicit AfterFirstPaint(std::function<void()> task)
        : QObject(QCoreApplication::instance())
        , m_task(std::move(task))
    {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }

protected:
    void customEvent(QEvent*) override
    {
        m_task();
        deleteLater();
    }

private:
    std::function<void()> m_task;
};

} // namespace

int main(int argc, char* argv[])
{
    BrokenPipes::ignore();
    QElapsedTimer sinceStart;
    sinceStart.start();
    // The font configuration (its files and the system's font cache) loads while the application
    // object is made; the first font registered below would otherwise wait for it. The thread ends
    // before anything can end the program.
    std::thread fontConfiguration([] { FcInit(); });
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // The web engine and its browser context come with the first web page shown
    // (EmbeddedWebView), not with the start.

    GlobalApplication app(argc, argv);
    // Stops what the services started (the image tools' policy folder) in reverse, on every way out.
    ProcessServices services;
    fontConfiguration.join();
    PrivateFiles::ensureQtSettingsFile();
    QCoreApplication::setApplicationName(QStringLiteral("Harlune"));
    if (GlobalApplication::isSecondInstance())
        return -1;
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));

    QCommandLineParser parser;
    const QCommandLineOption bigWindow(QStringLiteral("s"));
    const QCommandLineOption testVersion(QStringLiteral("t"));
    const QCommandLineOption ignoreGpuBlacklist(QStringLiteral("ignore-gpu-blacklist"));
    const QCommandLineOption disableGpuRasterization(QStringLiteral("disable-gpu-rasterization"));
    parser.addOption(bigWindow);
    parser.addOption(testVersion);
    parser.addOption(ignoreGpuBlacklist);
    parser.addOption(disableGpuRasterization);
    // An unknown option ends the program inside process(); no other thread may run by then.
    parser.process(app);
    if (parser.isSet(testVersion))
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));

    // The graphics driver that creating the window loads is loaded on a thread while it is built.
    GraphicsDriverPreload graphicsDriver;

    // Only the first instance may: a second one would take the running instance's outputs.
    AbstractJob::removeDeadRunOutputs(StoragePath::instance()->tempDir());

    // Connecting to the message buses can take long (a session bus started on demand, a system bus
    // slow to answer); it happens on a thread of its own beside the start-up, and the system is
    // kept awake as soon as both connections are there.
    std::unique_ptr<KeepAwake> keepAwake;
    std::unique_ptr<QThread> busConnector(QThread::create([&app, &keepAwake] {
        const QDBusConnection systemBus = QDBusConnection::systemBus();
        const QDBusConnection sessionBus = QDBusConnection::sessionBus();
        QMetaObject::invokeMethod(
            &app,
            [systemBus, sessionBus, &keepAwake] {
                keepAwake = std::make_unique<KeepAwake>(systemBus, sessionBus);
                keepAwake->request(QStringLiteral("Harlune"), QStringLiteral("Converting media"));
            },
            Qt::QueuedConnection);
    }));
    busConnector->start();

    const QString logDir = StoragePath::instance()->logDir();
    DebugLog::install(logDir, QStringLiteral("Harlune"));
    removeOldFiles(logDir, QStringLiteral("log"));

    setCrashDumpVersion(QString::fromLatin1(kVersion));
    installCrashHandler();
    removeOldFiles(crashDumpFolder(), QStringLiteral("dmp"));

    QFile styleSheet(QStringLiteral(":/qss/default.qss"));
    if (styleSheet.open(QIODevice::ReadOnly)) {
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
        styleSheet.close();
    } else {
        qDebug() << "load app style sheet failed";
    }

    for (const char* font : kInterfaceFonts)
        loadApplicationFont(QString::fromLatin1(font));
    QFont font;
    font.setFamilies({QStringLiteral("Poppins"), QStringLiteral("Microsoft YaHei")});
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);

    StoragePath::instance()->tesselDir();

    MainWindow* window = MainWindow::instance();
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A logout, a shutdown or a terminal's Ctrl+C ends the program as a confirmed close does: the
    // jobs stop, their partial outputs go, the downloader is told, and main ends as it does.
    TerminationQuit::install(&app, [guarded = QPointer<MainWindow>(window)] {
        if (guarded)
            guarded->closeWithoutAsking();
        QCoreApplication::quit();
    });
    window->prepareForShow();
    // Past this wait the window loads the driver itself, as it would without the thread.
    graphicsDriver.waitUntilLoaded(2000);
    window->show();
    if (parser.isSet(bigWindow)) {
        window->setMinimumWidth(1280);
        window->setMinimumHeight(800);
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        window->move((available.width() - window->width()) / 2, (available.height() - window->height()) / 2);
    }

    QTimer::singleShot(0, window, [&sinceStart] {
        qInfo("[Startup] main window shown after %lld ms", sinceStart.elapsed());
    });
    QTimer::singleShot(0, window, [] {
        for (const char* font : kOtherFonts)
            loadApplicationFont(QString::fromLatin1(font));
    });

    // Opening the settings store and recording the start wait until the window has been drawn.
    new AfterFirstPaint(setUpAnalytics);

    const QString language = StoragePath::instance()->languageCode(QString());
    TesselTranslatorManage::instance()->loadContextMap(QStringLiteral(":/ts/en.ts"));
    MenuButton::setTranslationContextLookup(
        [](const QString& source) { return TesselTranslatorManage::instance()->contextOf(source); });
    TesselTranslatorManage::instance()->setLanguage(language);

    const int code = app.exec();
    busConnector->wait();
    return code;
}
