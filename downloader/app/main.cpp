#include "common/core/DebugLog.h"
#include "common/core/GAnalytics.h"
#include "common/core/PrivateFiles.h"
#include "common/core/ProcessServices.h"
#include "common/widgets/KitServices.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/AppState.h"
#include "downloader/app/AppTheme.h"
#include "downloader/app/AppUrl.h"
#include "downloader/app/ConverterBond.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/IPCClient.h"
#include "downloader/app/MainWindowSupport.h"
#include "downloader/app/StartupSupport.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/app/UrlTools.h"
#include "downloader/app/services/CoverArt.h"
#include "downloader/app/ui/FirstPaint.h"
#include "downloader/app/ui/GlobalApplication.h"
#include "downloader/browser/BrowserCookies.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/browser/WebFunctions.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Search.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/MainWindow.h"
#include "downloader/views/settings/ReportAnIssue.h"
#include "platform/system/BrokenPipes.h"
#include "platform/system/CrashHandler.h"
#include "platform/system/GraphicsDriverPreload.h"
#include "platform/system/SingleInstance.h"
#include "platform/system/TerminationQuit.h"
#include "platform/webview/QCefConfig.h"
#include "platform/webview/QCefContext.h"
#include "platform/webview/WebEngineLoader.h"
#include <QDBusConnection>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <memory>

namespace {

const char kBuiltinScheme[] = "CefView";

// The faces the interface draws with: its style sheets ask for Open Sans and for Poppins at weights
// 400 to 700, upright only. They are registered before the first window.
const char* const kInterfaceFonts[] = {"OpenSans-Semibold.ttf", "OpenSans-Light.ttf", "OpenSans-Regular.ttf",
    "Poppins-Bold.ttf", "Poppins-Medium.ttf", "Poppins-Regular.ttf", "Poppins-SemiBold.ttf"};

// The rest of the family: no widget selects them, so registering them (each face is parsed) waits
// until the window is up and painted.
const char* const kOtherFonts[] = {"Poppins-Black.ttf", "Poppins-BlackItalic.ttf", "Poppins-BoldItalic.ttf",
    "Poppins-ExtraBold.ttf", "Poppins-ExtraBoldItalic.ttf", "Poppins-ExtraLight.ttf", "Poppins-ExtraLightItalic.ttf",
    "Poppins-Italic.ttf", "Poppins-Light.ttf", "Poppins-LightItalic.ttf", "Poppins-MediumItalic.ttf",
    "Poppins-SemiBoldItalic.ttf", "Poppins-Thin.ttf", "Poppins-ThinItalic.ttf"};

QCefConfig browserConfig()
{
    QCefConfig config;
    config.setUserAgent(QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like "
                                       "Gecko) Chrome/127.0.0.0 Safari/537.36"));
    config.setLogLevel(99);
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setBuiltinSchemeName(QString::fromLatin1(kBuiltinScheme));
    config.setWindowlessRenderingEnabled(true);
    config.setSandboxDisabled(true);
    config.setCachePath(StoragePath::getDataPath() + QStringLiteral("Cache"));
    config.addCommandLineSwitch(QStringLiteral("use-mock-keychain"));
    config.addCommandLineSwitch(QStringLiteral("allow-file-access-from-files"));
    config.addCommandLineSwitchWithValue(QStringLiteral("renderer-process-limit"), QStringLiteral("1"));
    config.addCommandLineSwitch(QStringLiteral("enable-begin-frame-scheduling"));
    config.addCommandLineSwitch(QStringLiteral("disable-pinch"));
    config.addCommandLineSwitchWithValue(QStringLiteral("autoplay-policy"),
                                         QStringLiteral("no-user-gesture-required"));
    return config;
}

// Dumps go to a private folder of the user's data: the working directory of a program started by
// the converter or the desktop is nobody's to write into.
void installCrashDumps()
{
    const QString folder = StoragePath::getDataPath() + QStringLiteral("dmp/");
    if (!PrivateFiles::ensureFolderWithin(StoragePath::getDataPath(), folder))
        return;
    CrashHandler::setNamePart(QStringLiteral("HarluneDownload"));
    CrashHandler::setVersionPart(AppInfo::instance()->version());
    CrashHandler::install(folder);
}

// The widget kit paints with the edition's colours.
void installKitTheme()
{
    const AppTheme* theme = AppTheme::instance();
    KitServices::setThemeColors({{QStringLiteral("appTheme"), theme->appTheme()},
        {QStringLiteral("appButton"), theme->appButton()}, {QStringLiteral("appButtonText"), theme->appButtonText()},
        {QStringLiteral("appButtonHover"), theme->appButtonHover()}, {QStringLiteral("badge"), theme->badge()}});
}

// Usage events carry the client id kept in the settings, made once on the first start; the
// measurement id and secret are the deployment's and never reach the log.
void startAnalytics()
{
    Config* config = Config::instance();
    QString clientId = config->getGaClientId();
    if (clientId.isEmpty()) {
        clientId = QUuid::createUuid().toString(QUuid::WithBraces);
        config->setGaClientId(clientId);
    }
    GAnalytics::setFlavour(GAnalytics::Flavour::Downloader);
    GAnalytics* analytics = GAnalytics::instance();
    analytics->setClientId(clientId);
    analytics->setMeasurementId(AppInfo::instance()->gaMeasurementId());
    analytics->setApiSecret(AppInfo::instance()->gaApiSecret());
    analytics->setSendingEnabled(true);
    analytics->setSendInterval(3000);
    analytics->setLogLevel(GAnalytics::Debug);
}

// What the settings tell other parts: the first-run events and the search page's defaults. The
// exit steps are the program's own end below, on every way out.
void bindSettingsHooks()
{
    Config::Hooks hooks;
    hooks.sendEvent = [](const QString& name) { GAnalytics::instance()->sendEvent(name); };
    hooks.downloadDefaultQuality = &WebFunctions::downloadDefaultQuality;
    hooks.downloadSubtitles = &WebFunctions::downloadSubtitles;
    Config::instance()->setHooks(hooks);
}

} // namespace

int main(int argc, char* argv[])
{
    BrokenPipes::ignore();
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1.5");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Known to the web engine when a first page or cookie visit loads it, before its profile exists.
    QCefContext::registerBuiltinScheme(QString::fromLatin1(kBuiltinScheme));

    const bool withoutOpenGl = startWithoutOpenGl(WebEngineLoader::hasRenderDevice());
    GlobalApplication app(argc, argv);
    // The engine, the download queue and the library's database start on first use below; they
    // stop here in reverse, after the window and before the application object, however main ends.
    ProcessServices services;
    if (withoutOpenGl)
        releaseOpenGlChoice();
    installCrashDumps();
    TerminationQuit::install(&app);
    PrivateFiles::ensureQtSettingsFile();
    DebugLog::install(StoragePath::getDataPath() + QStringLiteral("log"), QStringLiteral("HarluneDownload"));

    // Asked first, while the converter that may have started us is surely still our parent.
    const qint64 startingConverter = ConverterBond::startingConverter();
    const QStringList arguments = QCoreApplication::arguments();
    const StartArguments start = readStartArguments(arguments);
    if (!start.product.isEmpty())
        AppState::instance().product = start.product;
    if (!start.version.isEmpty())
        AppState::instance().version = start.version;
    // Only our own languages: the code names a catalogue and goes into every page's script.
    if (isInterfaceLanguage(start.language))
        StoragePath::languageFile(start.language);

    if (!loadSkinAndSiteConfig()) {
        qWarning() << "Something lost, please reinstall software.";
        QMessageBox::critical(nullptr, QStringLiteral("Error"), QStringLiteral("Something lost, please reinstall software."),
            QMessageBox::Ok);
        return -1;
    }

    // Owned by the application object, so kept to the end: its lock marks this copy as the running
    // one, and its channel brings the window to the front when the program is started again.
    auto* singleInstance = new SingleInstance(editionName(), &app);
    if (singleInstance->isSecondInstance())
        return -1;

    AppUrl::setLanguageSource([] { return StoragePath::languageFile(QString()); });
    // The window does not wait for the configuration service: the last answer applies from the
    // start, the fresh one (asked for once the window is up) as soon as it comes, and at the next
    // start.
    const QString clientConfigStore = StoragePath::getDataPath() + QStringLiteral("clientconfig.json");
    AppUrl::instance()->applyStoredClientConfig(clientConfigStore);

    const QCefConfig cefConfig = browserConfig();
    const FilteredArguments browserArguments = filterCefArguments(argc, argv);
    QCefContext cefContext(&app, browserArguments.argc, browserArguments.argv, &cefConfig);
    attachBrowserCookies();

    // The first text a label gets asks the accessibility bridge, which connects to the session bus
    // then and there; where the bus is started on demand that holds the window up. Connected on a
    // thread of its own beside the start-up, the bus is there by the time the window is built.
    // Started only once the browser's variables are set: libdbus reads the environment without
    // Qt's lock, and a variable set meanwhile can move the table from under it.
    std::unique_ptr<QThread> busConnector(QThread::create([] { QDBusConnection::sessionBus(); }));
    busConnector->start();

    QFile styleSheet(styleSheetResourcePath(QStringLiteral("pelmora_%1.qss").arg(editionName())));
    if (styleSheet.open(QIODevice::ReadOnly)) {
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
        styleSheet.close();
    }
    for (const char* font : kInterfaceFonts)
        qDebug() << "strFont:" << loadApplicationFont(fontResourcePath(QLatin1String(font)));
    QFont font;
    font.setFamilies({QStringLiteral("Poppins"), QStringLiteral("Microsoft YaHei")});
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    installKitTheme();

    StoragePath::getStoragePath();

    Spindrel* engine = Spindrel::instance();
    setEngineUrlTests([](const QString& url) { return Spindrel::instance()->isSearchlistUrl(url); },
        [](const QString& url) { return Spindrel::instance()->isSearchMixedUlr(url); });
    engine->checkUpdateYoutbueDl(StoragePath::getDataPath() + QLatin1Char('"') + QCoreApplication::applicationDirPath()
        + QStringLiteral("/python3.zip"));

    const QString language = StoragePath::languageFile(QString());
    TesselTranslatorManage::instance()->setLanguage(language);
    CefBridge::createInstance(nullptr);
    CefBridge::instance()->languageChange(language);
    ReportAnIssue::installAsReportHook();
    startAnalytics();
    bindSettingsHooks();

    // A shown window looks up the OpenGL driver as it is created; loaded on a thread meanwhile.
    // A hidden start makes no window and loads no driver. Started once the libraries and plugins
    // above are in: the loader holds the dynamic linker's lock while it maps the driver, and would
    // hold up every library the start-up opens meanwhile.
    std::unique_ptr<GraphicsDriverPreload> graphicsDriver;
    if (!hasStartMinimizedSwitch(arguments) && !withoutOpenGl)
        graphicsDriver = std::make_unique<GraphicsDriverPreload>();

    // Freed with the services, once the window that uses it has gone.
    DataManage::instance(&app)->setMusicTagger(&embedCoverArt);
    MainWindow window;
    window.setSingleInstance(singleInstance);
    KitServices::setMainWindow(&window);
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1String("-isLogin=")))
            AppState::instance().loggedIn = argument.mid(9) == QLatin1String("1");
    }
    if (hasStartMinimizedSwitch(arguments)) {
        window.setStartHidden(true);
        window.hide();
        qDebug() << "[MainWindow] hidden";
        // After the first turn of the event loop, which polishes the new widgets.
        QTimer::singleShot(0, &app, &releaseEditionResourcePages);
    } else {
        // Past this wait the window loads the driver itself, as it would without the thread.
        if (graphicsDriver)
            graphicsDriver->waitUntilLoaded(2000);
        window.show();
        qDebug() << "[MainWindow] shown";
    }
    // Behind the first paint and the home page's page where the window is shown.
    const auto loadOtherFonts = [] {
        for (const char* font : kOtherFonts)
            loadApplicationFont(fontResourcePath(QLatin1String(font)));
    };
    if (hasStartMinimizedSwitch(arguments))
        QTimer::singleShot(0, &app, loadOtherFonts);
    else
        afterFirstPage(&window, loadOtherFonts);
    // Its network access manager costs the window a few milliseconds, and nothing waits for it.
    const auto requestClientConfig = [clientConfigStore] { AppUrl::instance()->requestClientConfig(clientConfigStore); };
    if (hasStartMinimizedSwitch(arguments))
        QTimer::singleShot(0, &app, requestClientConfig);
    else
        afterFirstPage(&window, requestClientConfig);
    // The place is looked up on a pool thread, whose start waits as well.
    if (hasStartMinimizedSwitch(arguments))
        ReportAnIssue::startLocationLookup();
    else
        afterFirstPage(&window, &ReportAnIssue::startLocationLookup);

    ConverterBond::endWithConverter(startingConverter, &app, IPCClient::RetryDelayMs);

    const int code = app.exec();
    qDebug() << "[Startup] event loop ended with" << code;
    busConnector->wait();
    CefBridge::instance()->stopNotifyWorker();
    CefBridge::instance()->closeAllTabViews();
    engine->terminationAll();
    Search* search = Search::instance();
    if (search->isRunning()) {
        search->stop();
        search->wait();
    }
    return code;
}
