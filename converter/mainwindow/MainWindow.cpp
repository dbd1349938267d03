/*
 * Runs the main window: a column of navigation buttons beside a stack of pages, with title bar,
 * option menu, accounts, updates and the link to a separate downloader process. Button clicks end
 * in navigate(), which checks the button and switches the stack; tool pages replace their
 * placeholders on first use. The downloader's messages arrive in onAnalysisReply, which brings
 * this window back and passes files to the tool pages. The constructor leaves the downloader's
 * start and then initServices to the event loop, in that order. Modal dialogs dim the window
 * through the event filter.
 */
#include "converter/mainwindow/MainWindow.h"

#include "accounts/User.h"
#include "accounts/UserManager.h"
#include "common/core/GAnalytics.h"
#include "common/core/JsonText.h"
#include "common/core/Teardown.h"
#include "common/widgets/KitServices.h"
#include "common/widgets/MenuButton.h"
#include "common/widgets/ModalRunner.h"
#include "common/widgets/OfflinePage.h"
#include "converter/app/IPCServer.h"
#include "converter/app/StoragePath.h"
#include "converter/app/TesselTranslatorManage.h"
#include "converter/app/UrlConfig.h"
#include "converter/app/Utils.h"
#include "converter/app/ui/GlobalApplication.h"
#include "converter/mainwindow/HistoryNotice.h"
#include "converter/mainwindow/InterfaceLanguages.h"
#include "converter/mainwindow/ProductWebCall.h"
#include "converter/mainwindow/TitleBar.h"
#include "converter/media/AbstractJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AboutDialog.h"
#include "converter/tools/common/FileHandOff.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/compressor/AVCompressorPage.h"
#include "converter/tools/converter/AVConverterPage.h"
#include "converter/tools/format/OutputFormatRecently.h"
#include "converter/tools/gif/VideoToGifPage.h"
#include "converter/tools/image/ImageConverterPage.h"
#include "converter/tools/merger/AVMergerPage.h"
#include "converter/tools/trimmer/AVTrimmerPage.h"
#include "converter/tools/trimmer/AudioTrimmerPage.h"
#include "converter/upgrade/StdUpgradeManager.h"
#include "converter/webview/EmbeddedWebView.h"
#include "converter/widgets/QDrawShadowHelper.h"
#include "converter/widgets/QFramelessHelper.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>

namespace {

// Set by instance() and cleared in the destructor, so a call to instance() after the window was
// deleted builds a new one.
MainWindow* s_window = nullptr;

// Ticks of the downloader retry timers since the last click while the downloader was away.
int s_showRetries = 0;
constexpr int ShowRetryIntervalMs = 100;
// With a tick of 100 ms, 50 ticks give a downloader that is already running about 5 s to connect.
constexpr int ShowRetryLimit = 50;
// A downloader started by the click loads its browser first: up to 30 s.
constexpr int LaunchRetryLimit = 300;
// The limit of the wait in progress. onBtnDownloaderClicked sets it anew, to 300 after starting a
// downloader and to 50 otherwise.
int s_showRetryLimit = ShowRetryLimit;

constexpr int ProductPageType = 0x8001;

// The macro marks the titles for translation and leaves the English text in place. setupNavButtons
// picks them by index and passes them through tr(), so their order matters: index 6 has to stay
// the downloader's title.
const char* const ToolTitles[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Home"),
    QT_TRANSLATE_NOOP("MainWindow", "Video to GIF"),
    QT_TRANSLATE_NOOP("MainWindow", "Converter"),
    QT_TRANSLATE_NOOP("MainWindow", "Compressor"),
    QT_TRANSLATE_NOOP("MainWindow", "Trimmer"),
    QT_TRANSLATE_NOOP("MainWindow", "Joiner"),
    QT_TRANSLATE_NOOP("MainWindow", "Downloader"),
    QT_TRANSLATE_NOOP("MainWindow", "Image Converter"),
    QT_TRANSLATE_NOOP("MainWindow", "Products"),
    QT_TRANSLATE_NOOP("MainWindow", "Audio Enhancer"),
};

QString languageScript(const QString& code)
{
    // known() gives back one of its own fixed codes or an empty string, so no other text can get
    // between the quotes of the script. "FR" becomes window.languageChange ('fr');
    return QStringLiteral("window.languageChange ('%1');").arg(InterfaceLanguages::known(code));
}

QString compactJson(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A path as a message box shows it whole: its words may wrap after a hyphen or an underscore too
// (the kept outputs' names are one long word otherwise, wider than the box).
QString wrappablePath(const QString& path)
{
    QString shown = QDir::toNativeSeparators(path);
    // The inserted character is a zero-width space: it allows a line break without being seen. The
    // result is for display alone, since a path such as my-clip_1.mp4 gains two characters and no
    // longer names the file.
    shown.replace(QLatin1Char('-'), QStringLiteral("-\u200B"));
    shown.replace(QLatin1Char('_'), QStringLiteral("_\u200B"));
    return shown;
}

} // namespace

MainWindow* MainWindow::instance()
{
    // The pointer is stored when the constructor has returned, so code run by the constructor must
    // not call instance(): it would still find null and begin a second window.
    if (!s_window)
        s_window = new MainWindow;
    return s_window;
}

MainWindow::MainWindow()
    : QFramelessMainWindow(nullptr, true, true)
    , m_ui(std::make_unique<Ui::MainWindow>())
{
    m_ui->setupUi(this);
    // The home page is built in its place in the stack: a page built apart and then moved in has
    // every style sheet of its form applied over again while the window is not yet up.
    auto* homePage = new HomePage(m_ui->rightWd);
    replacePlaceholder(m_ui->homePage, homePage);
    framelessHelper()->setTitleBar(m_ui->titleWd);
    connect(
        framelessHelper(), &QFramelessHelper::maximizedChanged, m_ui->titleWd, &TitleBar::onMaximizedChanged);

    // Separate from the mask that dims the window under modal dialogs. This one covers the window
    // while the downloader is in front, and a dialog that closes meanwhile must not lift it.
    m_downloaderMask = new QWidget(this);
    m_downloaderMask->setObjectName(QStringLiteral("downloaderMask"));
    m_downloaderMask->setStyleSheet(QStringLiteral("background:rgba(0,0,0,150)"));
    m_downloaderMask->hide();

    TitleBar* bar = m_ui->titleWd;
    connect(bar, &TitleBar::sBtnCloseClicked, this, &QWidget::close);
    connect(bar, &TitleBar::sBtnMinClicked, this, &MainWindow::onBtnMinClicked);
    connect(bar, &TitleBar::sBtnMaxClicked, this, &MainWindow::onBtnMaxRestoreClicked);
    connect(bar, &TitleBar::sBtnRestoreClicked, this, &MainWindow::onBtnMaxRestoreClicked);
    connect(bar, &TitleBar::sBtnFeedbackClicked, this, &MainWindow::onBtnFeedbackClicked);
    connect(bar, &TitleBar::sBtnOptionClicked, this, &MainWindow::onBtnOptionClicked);
    connect(homePage, &HomePage::sButtonClicked, this, &MainWindow::onHomePageBtnClicked);

    setupNavButtons();
    setupToolPages();

    installEventFilter(this);
    // The filter on the application is what lets eventFilter see ApplicationStateChange, which is
    // sent to qApp, and the block events that go to the window's native handle. The destructor
    // takes it off again.
    qApp->installEventFilter(this);
    KitServices::setMainWindow(this);

    GlobalApplication::setActivationHandler([this] { bringForwardOnSecondStart(); });

    IPCServer* server = IPCServer::instance();
    connect(server, &IPCServer::sReceived, this, &MainWindow::onAnalysisReply);
    // A downloader that went away cannot take its mask down any more.
    connect(server, &IPCServer::sDisconnected, m_downloaderMask, &QWidget::hide);
    // Started after its signals are connected, so a client that connects at once finds its
    // messages handled.
    server->start(QStringLiteral("Harlune"));
    // Starting the downloader (its arguments read the account store, the old one is looked for and
    // ended, the child is forked) would hold the window back; it starts from the event loop once
    // the window is up, before the deferred set-up below can change the login state it reports.
    QTimer::singleShot(0, server, &IPCServer::launchDownloader);
    // Queued: the folder is looked up where a job is being finished, which a box must not hold.
    connect(StoragePath::instance(), &StoragePath::sStoragePathMissing, this, &MainWindow::tellStoragePathMissing,
        Qt::QueuedConnection);

    QTimer::singleShot(0, this, &MainWindow::initServices);
    new HistoryNotice(this);
}

MainWindow::~MainWindow()
{
    Teardown::detach(this);
    // The handlers for activation, file hand-off and program end all capture this window, so they
    // are withdrawn here while its members still exist.
    GlobalApplication::setActivationHandler(nullptr);
    // Child dialogs are deleted by the base class destructor, when m_ui is already gone. A login
    // change still waiting for such a dialog's end would then run syncLoginState on a window that
    // is half destroyed.
    disconnect(m_pendingLoginSync);
    disconnect(UserManager::Instance(), &User::sUserInfoUpdate, this, nullptr);
    FileHandOff::setReceiver(nullptr);
    StdUpgradeManager::instance()->setProgramEnd(nullptr, nullptr);
    qApp->removeEventFilter(this);

    const QString temp = StoragePath::instance()->tempDir();
    // What earlier runs kept stays too, until the user has dealt with it.
    QStringList kept;
    // Both lists are brought to one spelling, because the contains() test below compares plain
    // strings: tmp//a.mp4 and tmp/a.mp4 both become tmp/a.mp4.
    for (const QString& path : AbstractJob::keptOutputs() + AbstractJob::keptOutputsIn(temp))
        kept << QDir::cleanPath(path);
    if (kept.isEmpty()) {
        QDir(temp).removeRecursively();
    } else {
        // Outputs that could not be placed stay; everything else goes.
        QDirIterator it(temp, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        QStringList folders;
        while (it.hasNext()) {
            const QString path = QDir::cleanPath(it.next());
            // A folder is listed before its contents, and prepending turns that round: a and then
            // a/b end up as a/b, a, so the inner folder is tried first. A link to a folder is
            // handled as a file, which removes the link and leaves what it points to.
            if (it.fileInfo().isDir() && !it.fileInfo().isSymLink())
                folders.prepend(path);
            else if (!kept.contains(path))
                QFile::remove(path);
        }
        // rmdir() takes away an empty folder and fails on one with contents, so the folders that
        // lead to a kept file stay.
        for (const QString& folder : folders)
            QDir().rmdir(folder);
    }
    qDebug() << "Clean Temp Dir:" << temp;
    if (s_window == this)
        s_window = nullptr;
}

// Polishes and lays out the window ahead of show(), so this work is not left to the moment it
// appears. Polishing comes first, because style sheets can change the size hints that the layout
// reads.
void MainWindow::prepareForShow()
{
    ensurePolished();
    if (QLayout* windowLayout = layout())
        windowLayout->activate();
}

void MainWindow::setupNavButtons()
{
    // Ties each button to its title and to the two pixmaps for its normal and its checked state. A
    // new navigation entry needs a row here, a title in ToolTitles and a connection below.
    const struct
    {
        MenuButton* button;
        const char* title;
        const char* normal;
        const char* checked;
    } buttons[] = {
        { m_ui->btnHome, ToolTitles[0], ":/image/home@2x.png", ":/image/home.hover@2x.png" },
        { m_ui->btnVideoToGif, ToolTitles[1], ":/image/left.togif@2x.png",
            ":/image/left.togif.hover@2x.png" },
        { m_ui->btnConverter, ToolTitles[2], ":/image/left.converter@2x.png",
            ":/image/left.converter.hover@2x.png" },
        { m_ui->btnCompressor, ToolTitles[3], ":/image/compressor@2x.png",
            ":/image/compressor.hover@2x.png" },
        { m_ui->btnTrimmer, ToolTitles[4], ":/image/left.trimmer@2x.png",
            ":/image/left.trimmer.hover@2x.png" },
        { m_ui->btnMerger, ToolTitles[5], ":/image/left.merger@2x.png", ":/image/left.merger.hover@2x.png" },
        { m_ui->btnDownloader, ToolTitles[6], ":/image/left.downloader@2x.png",
            ":/image/left.downloader.hover@2x.png" },
        { m_ui->btnImageConverter, ToolTitles[7], ":/image/image_converter@2x.png",
            ":/image/image_converter.hover@2x.png" },
        { m_ui->btnProduct, ToolTitles[8], ":/image/products.png", ":/image/products_active.png" },
        { m_ui->btnEnhancer, ToolTitles[9], ":/image/home_menu/audio_enhancer.png",
            ":/image/home_menu/audio_enhancer_active.png" },
    };
    for (const auto& entry : buttons) {
        entry.button->setTitle(tr(entry.title));
        entry.button->setIcons(
            QPixmap(QString::fromLatin1(entry.normal)), QPixmap(QString::fromLatin1(entry.checked)));
    }

    // A hidden button still answers click(), and onHomePageBtnClicked uses this to open the GIF
    // and the image page. The connections below are therefore made for the hidden buttons too.
    m_ui->btnEnhancer->hide();
    m_ui->btnVideoToGif->hide();
    m_ui->btnImageConverter->hide();

    // Taken out first, so that index 5 is counted among the remaining items of the column. Hidden
    // buttons are layout items as well and count in that index.
    m_ui->verticalLayout_3->removeWidget(m_ui->btnDownloader);
    m_ui->verticalLayout_3->insertWidget(5, m_ui->btnDownloader);

    connect(m_ui->btnHome, &QPushButton::clicked, this, &MainWindow::onBtnHomeClicked);
    connect(m_ui->btnConverter, &QPushButton::clicked, this, &MainWindow::onBtnConverterClicked);
    connect(m_ui->btnVideoToGif, &QPushButton::clicked, this, &MainWindow::onBtnVideoToGifClicked);
    connect(m_ui->btnMerger, &QPushButton::clicked, this, &MainWindow::onBtnMergerClicked);
    connect(m_ui->btnDownloader, &QPushButton::clicked, this, &MainWindow::onBtnDownloaderClicked);
    connect(m_ui->btnTrimmer, &QPushButton::clicked, this, &MainWindow::onBtnTrimmerClicked);
    connect(m_ui->btnImageConverter, &QPushButton::clicked, this, &MainWindow::onBtnImageConverterClicked);
    connect(m_ui->btnCompressor, &QPushButton::clicked, this, &MainWindow::onBtnCompressorClicked);
    connect(m_ui->btnProduct, &QPushButton::clicked, this, &MainWindow::onBtnPorductClicked);
    connect(m_ui->btnEnhancer, &QPushButton::clicked, this, &MainWindow::onBtnEnhancerClicked);

    for (MenuButton* button : { m_ui->btnHome, m_ui->btnConverter, m_ui->btnVideoToGif, m_ui->btnMerger,
             m_ui->btnDownloader, m_ui->btnTrimmer, m_ui->btnImageConverter, m_ui->btnCompressor,
             m_ui->btnProduct, m_ui->btnEnhancer })
        button->setTextColor(QStringLiteral("#797979"));

    // The products entry stays out of sight until setupProductPage has found an address that can
    // be shown.
    m_ui->btnProduct->hide();
    m_ui->line->hide();
}

void MainWindow::setupToolPages()
{
    // Finished conversions record their format among the recent ones whichever page ran them.
    OutputFormatRecently::instance();
    AudioTrimmerPage::installAsRowTrimmer();

    // From here on a file that one tool passes to another goes to handOverFile, which picks the
    // page for it.
    FileHandOff::setReceiver(
        [this](FileHandOff::Tool tool, const QString& filePath) { handOverFile(tool, filePath); });
}

// Puts a page into the stack in place of a placeholder from the form and deletes the placeholder.
// slot is a reference to the form's own pointer, so code that navigates through m_ui reaches the
// new page afterwards. The page also takes over the object name, which keeps style rules and
// lookups by that name working.
void MainWindow::replacePlaceholder(QWidget*& slot, QWidget* page)
{
    QStackedWidget* stack = m_ui->rightWd;
    QWidget* placeholder = slot;
    // Noted before the stack is changed. Removing the placeholder while it is shown would
    // otherwise leave the choice of the next page to the stack.
    const bool current = stack->currentWidget() == placeholder;
    page->setObjectName(placeholder->objectName());
    // Navigation relies on the order of the stack, so the page takes the placeholder's index.
    stack->insertWidget(stack->indexOf(placeholder), page);
    if (current)
        stack->setCurrentWidget(page);
    stack->removeWidget(placeholder);
    // removeWidget() takes the widget out of the stack without deleting it. The pointer in slot is
    // replaced right after the delete, as it would dangle otherwise.
    delete placeholder;
    slot = page;
}

// A tool page is made on first use, in its placeholder's place, and comes to the front once a
// file has been added to it.
template <class Page>
Page* MainWindow::toolPage(Page*& page, QWidget*& placeholder, void (MainWindow::*bringToFront)())
{
    // page refers to the window's member, so the first call fills that member and later calls
    // return the same object without touching the stack.
    if (!page) {
        page = new Page;
        replacePlaceholder(placeholder, page);
        connect(page, &Page::sShowPageRequested, this, bringToFront);
    }
    return page;
}

AVConverterPage* MainWindow::converterPage()
{
    return toolPage(m_converterPage, m_ui->videoConvertPage, &MainWindow::onBtnConverterClicked);
}

AVCompressorPage* MainWindow::compressorPage()
{
    return toolPage(m_compressorPage, m_ui->avCompressorPage, &MainWindow::onBtnCompressorClicked);
}

AVTrimmerPage* MainWindow::trimmerPage()
{
    return toolPage(m_trimmerPage, m_ui->videoTrimmerPage, &MainWindow::onBtnTrimmerClicked);
}

AVMergerPage* MainWindow::mergerPage()
{
    return toolPage(m_mergerPage, m_ui->videoMergerPage, &MainWindow::onBtnMergerClicked);
}

VideoToGifPage* MainWindow::videoToGifPage()
{
    return toolPage(m_videoToGifPage, m_ui->videoToGifPage, &MainWindow::onBtnVideoToGifClicked);
}

ImageConverterPage* MainWindow::imageConverterPage()
{
    return toolPage(m_imageConverterPage, m_ui->imageConverterPage, &MainWindow::onBtnImageConverterClicked);
}

// Serves the receiver set in setupToolPages as well as the downloader's messages, so both routes
// add files in the same way. A new Tool value needs its own case, since a value without one does
// nothing.
void MainWindow::handOverFile(FileHandOff::Tool tool, const QString& filePath)
{
    switch (tool) {
    case FileHandOff::Tool::Converter:
        addFileToConverter(filePath);
        break;
    case FileHandOff::Tool::Compressor:
        addFileToCompressor(filePath);
        break;
    case FileHandOff::Tool::Trimmer:
        addFileToTrimmer(filePath);
        break;
    case FileHandOff::Tool::Merger:
        addFileToMerger(filePath);
        break;
    }
}

// The second half of the start-up, run from the event loop. It fetches the remote configuration
// first, because the products page, the accounts and the updates set up after it all take their
// addresses from UrlConfig.
void MainWindow::initServices()
{
    m_aiBadge = new QLabel(m_ui->btnProduct);
    m_aiBadge->setObjectName(QStringLiteral("aiBadge"));
    m_aiBadge->setScaledContents(true);
    m_aiBadge->setPixmap(QPixmap(QStringLiteral(":/image/ai.png")));
    // Placed by hand on the button and not by a layout. As a child of the button the badge appears
    // and disappears together with it.
    m_aiBadge->setGeometry(106, 3, 36, 24);

    // The remote configuration is awaited in a local event loop; a window closed meanwhile is
    // deleted inside it, and nothing of it may be touched afterwards.
    const QPointer<MainWindow> self(this);
    UrlConfig::instance()->fetch();
    if (!self)
        return;
    setupProductPage();
    setupAccounts();

    UrlConfig* urls = UrlConfig::instance();
    StdUpgradeManager* upgrade = StdUpgradeManager::instance();
    upgrade->setInstallerName(QStringLiteral("quintor"));
    upgrade->setAppName(QCoreApplication::applicationName());
    upgrade->setAppVersion(QCoreApplication::applicationVersion());
    upgrade->setUpgradeJsonUrl(urls->upgradeJson());
    upgrade->setDownloadFileUrl(urls->downloadFileUrl());
    upgrade->setDownloadPageUrl(urls->downloadPage());
    upgrade->setCacheDir(StoragePath::instance()->cacheDir());
    upgrade->setSaveDir(StoragePath::instance()->cacheDir());
    upgrade->setParentWidget(this);
    // The first callback puts the question about running conversions, so the second one can close
    // the window without asking it again.
    upgrade->setProgramEnd([this] { return mayEndForUpdate(); }, [this] { closeWithoutAsking(); });

    // After the set-up: a box's loop would otherwise hold the set-up's own waits.
    QTimer::singleShot(0, this, [this] {
        StoragePath::instance()->storagePath();
        tellKeptOutputs();
    });
}

// Decides whether the products entry is offered. It takes an http or https address and an
// available web engine; if one of these is lacking, as with a file: address, the button and its
// line stay hidden and m_productAddress stays empty, which makes createProductView return at once.
// The web view itself is not created here.
void MainWindow::setupProductPage()
{
    const QString address = UrlConfig::instance()->productUrl();
    const QUrl url(address);
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (address.isEmpty() || !web || !EmbeddedWebView::isAvailable()) {
        if (!address.isEmpty())
            qDebug() << "[MainWindow] no products page: not a web address or no web engine here";
        m_ui->line->hide();
        m_ui->btnProduct->hide();
        return;
    }
    m_ui->line->show();
    m_ui->btnProduct->show();

    // createProductView adds the web view to this layout, so the layout has to exist before the
    // page is first opened.
    auto* layout = new QHBoxLayout(m_ui->productPage);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_productAddress = address;
    // In the page's place while it cannot be reached; the engine's own error page stays hidden.
    m_productOffline = new OfflinePage(m_ui->productPage);
    m_productOffline->hide();
    layout->addWidget(m_productOffline);
    connect(m_productOffline, &OfflinePage::sTryAgain, this, [this] {
        if (m_productView)
            m_productView->navigateTo(m_productAddress);
    });
}

void MainWindow::createProductView()
{
    // The web engine and its helper processes start with the first web view, so the view waits
    // until the page is first shown.
    if (m_productView || m_productAddress.isEmpty())
        return;
    EmbeddedWebView::Options options;
    options.url = m_productAddress;
    options.frameRate = 60;
    options.pageType = ProductPageType;
    options.loadFinished = [this](bool ok) { onProductPageLoadFinished(ok); };
    options.webCall = [this](const QString& data, int viewId, int pageId) { onProductPageWebCall(data, viewId, pageId); };
    m_productView = EmbeddedWebView::create(options, m_ui->productPage);
    // create() can come back without a view. m_productView is still null then, so the next click
    // on the products button tries again.
    if (!m_productView)
        return;
    m_productView->widget()->setObjectName(QStringLiteral("productView"));
    m_ui->productPage->layout()->addWidget(m_productView->widget());
}

QWidget* MainWindow::productView() const
{
    return m_productView ? m_productView->widget() : nullptr;
}

QWidget* MainWindow::productOfflineState() const
{
    return m_productOffline;
}

// Shows either the web view or the offline page, depending on ok. The language is sent after every
// load, because a newly loaded document knows nothing of an earlier languageChange call; this also
// covers a language chosen before the view existed.
void MainWindow::onProductPageLoadFinished(bool ok)
{
    m_productOffline->setVisible(!ok);
    m_productView->widget()->setVisible(ok);
    m_productView->runJavascript(languageScript(StoragePath::instance()->languageCode(QString())));
}

void MainWindow::onProductPageWebCall(const QString& data, int viewid, int pageid)
{
    Q_UNUSED(viewid)
    Q_UNUSED(pageid)
    if (!m_productView)
        return;
    // outsideBrowserUrl decides from the call's data, the page shown now and the configured
    // product address whether something is to be opened in the browser. An empty result means that
    // nothing is.
    const QUrl target = ProductWebCall::outsideBrowserUrl(
        data, m_productView->pageUrl(), QUrl(UrlConfig::instance()->productUrl()));
    if (!target.isEmpty())
        openUrl(target.toString());
}

// Packs the dialog colours and the service addresses into two JSON texts for the account manager
// and then signs in. tryLogin comes last: it needs both texts and the parent, and a change of user
// that it reports at once must already find onUserInfoUpdate connected.
void MainWindow::setupAccounts()
{
    const QString style = compactJson(QJsonObject {
        { QStringLiteral("normal_color"), QStringLiteral("#7419e3") },
        { QStringLiteral("hover_color"), QStringLiteral("#9E5EEB") },
        { QStringLiteral("pressed_color"), QStringLiteral("#D6BAF7") },
        { QStringLiteral("checkbox"), QStringLiteral(":/image/user/checkbox_checked.png") },
    });
    UrlConfig* urls = UrlConfig::instance();
    const QString service = compactJson(QJsonObject {
        { QStringLiteral("register_url"), urls->registerUser() },
        { QStringLiteral("reset_password_url"), urls->resetPassword() },
        { QStringLiteral("change_email_url"), QString() },
        { QStringLiteral("check_email_url"), urls->checkEmail() },
        { QStringLiteral("login_url"), urls->login() },
        { QStringLiteral("token_user_info_url"), urls->getUserInfo() },
        { QStringLiteral("forget_password_email_url"), urls->forgetPasswordEmail() },
        { QStringLiteral("default_set_password_url"), urls->setPassword() },
        { QStringLiteral("api_arg_site"), urls->argSite() },
        { QStringLiteral("api_arg_product"), urls->argProduct() },
        { QStringLiteral("api_arg_product_str"), urls->argProductName() },
        { QStringLiteral("api_arg_platform"), urls->argPlatform() },
        { QStringLiteral("api_arg_platform_str"), urls->argPlatformNameWin() },
    });

    UserManager* accounts = UserManager::Instance();
    connect(accounts, &User::sUserInfoUpdate, this, &MainWindow::onUserInfoUpdate);
    connect(m_ui->titleWd, &TitleBar::sBtnUserInfoClicked, this,
        [] { UserManager::Instance()->showUserDetailsDlg(); });
    connect(m_ui->titleWd, &TitleBar::sLogin, this, [] { UserManager::Instance()->showLoginDlg(QString()); });
    accounts->setConfig(service, style);
    accounts->setParentDlg(this);
    accounts->tryLogin();
}

// Dims or undims the window for a modal dialog. The mask is made on first use and measured again
// at each showing, as the window may have changed size since. With a shadow band of 10 pixels, a
// window of 1000 x 700 gets a mask of 980 x 680 at (10, 10).
void MainWindow::showMaskLayer(bool show)
{
    if (!m_modalMask) {
        m_modalMask = new QWidget(this);
        m_modalMask->setObjectName(QStringLiteral("modalMask"));
        m_modalMask->setStyleSheet(QStringLiteral("background-color: rgba(16, 20, 23, 0.5);"));
    }
    if (show) {
        const int band = shadowBand();
        m_modalMask->move(band, band);
        m_modalMask->setFixedSize(width() - 2 * band, height() - 2 * band);
        m_modalMask->raise();
    }
    m_modalMask->setVisible(show);
}

// The width of the shadow that lies inside the window's own rectangle, on each side. The masks
// keep off this band so that they cover the visible window and not its shadow. It is 0 when there
// is no shadow helper or the shadow is not shown.
int MainWindow::shadowBand() const
{
    const QDrawShadowHelper* shadow = framelessHelper()->shadowHelper();
    return shadow && shadow->isShadowShown() ? shadow->shadowWidth() : 0;
}

// Tells whether the mask has to be left as it is, because of a file dialog or a visible window
// with the DontEffectMaskLayer property. Unblocking also counts file dialogs that are hidden but
// not yet deleted: a dialog that has just closed did not raise the mask, so its end must not lower
// it either.
bool MainWindow::maskIsSuppressed(bool countHiddenFileDialogs) const
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->inherits("QFileDialog") && (countHiddenFileDialogs || window->isVisible()))
            return true;
        if (window->isVisible() && window->property("DontEffectMaskLayer").toBool())
            return true;
    }
    return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ApplicationStateChange:
        if (watched == qApp) {
            const Qt::ApplicationState state
                = static_cast<QApplicationStateChangeEvent*>(event)->applicationState();
            // A second Active in a row while the window is minimized is taken as a wish to have it
            // back. The test needs the previous state, so m_lastState is updated after it.
            if (m_lastState == Qt::ApplicationActive && state == Qt::ApplicationActive && isMinimized())
                showNormal();
            m_lastState = state;
        }
        break;
    // The filter sees these for every window; only this window's own state moves its mask (a
    // dialog freed from a toast above it is no reason to undim the window under both).
    case QEvent::WindowBlocked:
        // The event can reach the widget and its native handle, so this may run twice for one
        // dialog; the second call leaves the mask in the same state.
        if ((watched == this || watched == windowHandle()) && !maskIsSuppressed(false))
            showMaskLayer(true);
        break;
    case QEvent::WindowUnblocked:
        if ((watched == this || watched == windowHandle()) && !maskIsSuppressed(true))
            showMaskLayer(false);
        break;
    default:
        break;
    }
    // The cases above look at the events without consuming them. Whether an event goes on to its
    // receiver is left to the base class.
    return QFramelessMainWindow::eventFilter(watched, event);
}

// The common end of the navigation slots. A null page leaves the stack where it is, and an empty
// event name sends nothing to the analytics.
void MainWindow::navigate(MenuButton* button, QWidget* page, const QString& event)
{
    // Worked out before anything is changed, since both tests would fail afterwards. On a real
    // click a checkable button is already checked when its slot runs, so the comparison of pages
    // is what notices the move.
    const bool moved = !button->isChecked() || (page && m_ui->rightWd->currentWidget() != page);
    button->setChecked(true);
    if (page)
        m_ui->rightWd->setCurrentWidget(page);
    // Re-applying the sheet re-polishes the column in the buttons' new states; every file added to
    // the page already shown asks for it again, and the column has not changed then.
    if (moved)
        m_ui->leftWd->setStyleSheet(m_ui->leftWd->styleSheet());
    if (!event.isEmpty())
        GAnalytics::instance()->sendEvent(event);
}

void MainWindow::onBtnHomeClicked()
{
    m_ui->btnHome->setChecked(true);
    m_ui->btnHome->setFocus();
    navigate(m_ui->btnHome, m_ui->homePage, QString());
}

void MainWindow::onBtnConverterClicked()
{
    navigate(m_ui->btnConverter, converterPage(), QStringLiteral("home_Converter"));
}

void MainWindow::onBtnVideoToGifClicked()
{
    navigate(m_ui->btnVideoToGif, videoToGifPage(), QStringLiteral("home_GIF"));
}

void MainWindow::onBtnTrimmerClicked()
{
    navigate(m_ui->btnTrimmer, trimmerPage(), QStringLiteral("home_trimmer"));
}

void MainWindow::onBtnMergerClicked()
{
    navigate(m_ui->btnMerger, mergerPage(), QStringLiteral("home_merger"));
}

void MainWindow::onBtnImageConverterClicked()
{
    navigate(m_ui->btnImageConverter, imageConverterPage(), QStringLiteral("home_image_converter"));
}

void MainWindow::onBtnCompressorClicked()
{
    navigate(m_ui->btnCompressor, compressorPage(), QStringLiteral("home_compressor"));
}

void MainWindow::onBtnPorductClicked()
{
    // Does its work until a view exists and nothing after that. Coming before navigate(), it has
    // the view in the page when the page is shown.
    createProductView();
    navigate(m_ui->btnProduct, m_ui->productPage, QStringLiteral("home_products"));
}

void MainWindow::onBtnEnhancerClicked()
{
    // This entry has no page, so the button is checked and the event is sent while the stack stays
    // on its current page.
    navigate(m_ui->btnEnhancer, nullptr, QStringLiteral("home_enhancer"));
}

// Clicks the buttons of the column and does not call the slots itself, so a choice on the home
// page takes the same way as a click there, analytics included. The two flags are read in two
// cases: the converter heeds both, with openAudioSetting winning if both are set, and the trimmer
// heeds openFile.
void MainWindow::onHomePageBtnClicked(HomePage::HomePageType nPageType, bool openFile, bool openAudioSetting)
{
    switch (nPageType) {
    case HomePage::Converter:
        m_ui->btnConverter->click();
        if (openAudioSetting)
            converterPage()->addFileForAudioSetting();
        else if (openFile)
            converterPage()->onBtnAddFilesClicked();
        break;
    case HomePage::Downloader:
        m_ui->btnDownloader->click();
        break;
    case HomePage::Compressor:
        m_ui->btnCompressor->click();
        break;
    case HomePage::VideoToGif:
        m_ui->btnVideoToGif->click();
        break;
    case HomePage::Trimmer:
        m_ui->btnTrimmer->click();
        if (openFile)
            trimmerPage()->onBtnAddFilesClicked();
        break;
    case HomePage::Merger:
        m_ui->btnMerger->click();
        break;
    case HomePage::ImageConverter:
        m_ui->btnImageConverter->click();
        break;
    }
}

void MainWindow::addFileToConverter(QString fileName)
{
    // A path that is not there would only bring up the page's "cannot add" report.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    converterPage()->doAddFileAsync({ fileName }, false);
}

void MainWindow::addFileToCompressor(QString fileName)
{
    // A path that is not there would only bring up the page's "cannot add" report.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    compressorPage()->doAddFileAsync({ fileName });
}

void MainWindow::addFileToTrimmer(QString fileName)
{
    trimmerPage()->doAddFileAsync({ fileName });
}

void MainWindow::addFileToMerger(QString fileName)
{
    mergerPage()->doAddFileAsync({ fileName });
}

// The downloader has no page in the stack, so its button gives the check mark back to the home
// button when the user returns from it.
void MainWindow::showHomeForDownloader()
{
    m_ui->rightWd->setCurrentWidget(m_ui->homePage);
    m_ui->btnDownloader->setChecked(false);
    m_ui->btnHome->setChecked(true);
}

void MainWindow::bringBackFromDownloader()
{
    m_downloaderMask->hide();
    show();
    // Showing happens at once, raising a second later. By then a message box queued in
    // onAnalysisReply or a page's own dialog may be open, which is why such windows are lifted
    // again after this one.
    QTimer::singleShot(1000, this, [this] {
        raise();
        activateWindow();
        // Dialogs opened meanwhile for what the downloader handed over stay above the window.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Chooses visible windows whose parent widget belongs to this window, however deeply
            // it is nested. The modal dialog follows last, so it ends on top and gets the
            // keyboard.
            if (top != this && top->isVisible() && top->parentWidget() && top->parentWidget()->window() == this)
                top->raise();
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->raise();
            modal->activateWindow();
        }
    });
}

// The analytics event is sent here and not in the click handler, so it stands for a show message
// handed to the connection and not for a click whose wait ran out.
void MainWindow::sendShowToDownloader()
{
    IPCServer::instance()->sendJson(QJsonObject { { QStringLiteral("type"), QStringLiteral("show") } });
    GAnalytics::instance()->sendEvent(QStringLiteral("home_downloader"));
}

// Puts the home page behind the downloader, then sends the show message, or, without a connection,
// polls for one with a timer. The mask goes up in both cases. It comes down through
// bringBackFromDownloader, on a lost connection or when the wait runs out. If the start fails at
// once, the method returns before the mask is shown, so nothing has to be undone.
void MainWindow::onBtnDownloaderClicked()
{
    navigate(m_ui->btnHome, m_ui->homePage, QString());
    IPCServer* server = IPCServer::instance();
    if (server->downloaderConnected()) {
        sendShowToDownloader();
    } else {
        // Nobody answers and ours has gone (ended from outside or crashed): a new one is started,
        // and given the time a start takes.
        bool launched = false;
        if (!server->downloaderRunning()) {
            if (!server->launchDownloader()) {
                tellDownloaderDidNotStart();
                return;
            }
            launched = true;
        }
        // The counter and the limit are shared by the timers still running, so a click during an
        // earlier wait starts the count afresh for that one too.
        s_showRetries = 0;
        s_showRetryLimit = launched ? LaunchRetryLimit : ShowRetryLimit;
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timer] { retryShowDownloader(timer); });
        // Matched by the decrement in each branch of retryShowDownloader that stops its timer. A
        // branch that stopped the timer without it would keep the count from reaching 0, and the
        // mask would stay up.
        ++m_runningRetries;
        timer->start(ShowRetryIntervalMs);
    }
    const int band = shadowBand();
    // The mask is in no layout and does not follow the window's size, so it is measured again at
    // each click.
    m_downloaderMask->setGeometry(band, band, width() - 2 * band, height() - 2 * band);
    m_downloaderMask->show();
    m_downloaderMask->raise();
}

// One tick of the wait for the downloader. Once connected, it passes the show message on and ends
// its timer but leaves the mask up, as the downloader is in front now. At the limit the last timer
// to give up lifts the mask and tells the user. In between it just counts.
void MainWindow::retryShowDownloader(QTimer* timer)
{
    if (IPCServer::instance()->downloaderConnected()) {
        sendShowToDownloader();
        timer->stop();
        // Deleted later and not at once, because this runs inside the timer's own timeout signal.
        timer->deleteLater();
        --m_runningRetries;
    } else if (s_showRetries >= s_showRetryLimit) {
        // The count is tested before it goes up: with a limit of 50, ticks 1 to 50 see the values
        // 0 to 49 and tick 51 gives up, about 5.1 s after the click.
        timer->stop();
        timer->deleteLater();
        // The downloader never came: the converter must not stay covered, and the user learns why
        // nothing opened.
        if (--m_runningRetries == 0) {
            m_downloaderMask->hide();
            tellDownloaderDidNotStart();
        }
    }
    ++s_showRetries;
}

void MainWindow::bringForwardOnSecondStart()
{
    // show() would leave a minimized window minimized, so that state needs showNormal(). For the
    // others show() is used, which keeps a maximized window maximized.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    // The dim layer is up while the downloader is in front: it comes forward again, over this
    // window, instead of this window covering it.
    if (m_downloaderMask->isVisible() && IPCServer::instance()->downloaderConnected()) {
        IPCServer::instance()->sendJson(QJsonObject { { QStringLiteral("type"), QStringLiteral("show") } });
        qDebug() << "[GlobalApplication] downloader brought forward on a second start";
        // Ends here so that activateWindow() below does not take the focus back from the
        // downloader.
        return;
    }
    activateWindow();
    // Windows opened over this one stay above it, a modal one on top.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != this && top->isVisible() && top->parentWidget() && top->parentWidget()->window() == this)
            top->raise();
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
    qDebug() << "[GlobalApplication] window activated on a second start";
}

void MainWindow::tellDownloaderDidNotStart()
{
    qWarning() << "[quintor] the downloader did not come";
    // From the event loop: the box is modal and the caller may be a timer or a click handler.
    QTimer::singleShot(0, this, [this] {
        MessageDialog::information(
            tr("The downloader did not start. Please try again. If this keeps happening, reinstall Harlune."),
            this);
    });
}

// Tells the user at the start about converted files that still lie in the temporary folder. A
// single file is given by its full path. For several, the text names the folder and up to 10
// files, then an ellipsis if there are more: 12 files give 10 names and the ellipsis. The
// destructor spares these files, so the message comes again at later starts until they are gone.
void MainWindow::tellKeptOutputs()
{
    const QString temp = StoragePath::instance()->tempDir();
    const QStringList kept = AbstractJob::keptOutputsIn(temp);
    if (kept.isEmpty())
        return;
    // Named as the row of the run named it; a long list is cut, the folder holds them all.
    constexpr int ShownFiles = 10;
    qInfo().noquote() << "[MainWindow] converted files kept by earlier runs:"
                      << QStringList(kept.mid(0, ShownFiles)).join(QStringLiteral(", "));
    QString text;
    if (kept.size() == 1) {
        text = tr("A converted file could not be put in the output folder. It is kept in %1 until you move "
                  "or delete it.")
                   .arg(wrappablePath(kept.first()));
    } else {
        QStringList names;
        for (const QString& path : kept.mid(0, ShownFiles))
            names << wrappablePath(QFileInfo(path).fileName());
        if (kept.size() > ShownFiles)
            names << QStringLiteral("\u2026");
        text = tr("Converted files could not be put in the output folder. They are kept in %1 until you move "
                  "or delete them:")
                   .arg(wrappablePath(temp))
            + QLatin1Char('\n') + names.join(QLatin1Char('\n'));
    }
    MessageDialog::information(text, this);
}

void MainWindow::tellStoragePathMissing(const QString& chosen, const QString& used)
{
    // The two paths go in through one arg() call, which fills both markers in a single pass. With
    // chained calls a folder name that contains %2 would be taken for the second marker.
    MessageDialog::information(tr("The output folder %1 is not there. Is its drive connected? Until it is back, "
                                  "converted files are saved in %2.")
                                   .arg(wrappablePath(chosen), wrappablePath(used)),
        this);
}

void MainWindow::sendUserInfo()
{
    // The product and version texts are fixed here and do not follow the application name and
    // version that the update manager and the about box use.
    const QJsonObject info { { QStringLiteral("type"), QStringLiteral("info") },
        { QStringLiteral("product"), QStringLiteral("Quintor") },
        { QStringLiteral("version"), QStringLiteral("3.4.0") } };
    qDebug() << "[tovrel]" << info;
    IPCServer::instance()->sendJson(info);
}

// Handles one JSON message from the downloader according to its type: "show" brings this window
// back, "connect_suc" completes the connection, "active" opens the sign-in window, and the four
// types in the table add a file to a tool page. A message with another type, or with none, matches
// no branch and is ignored.
void MainWindow::onAnalysisReply(QString data)
{
    QJsonObject message;
    parseJsonObject(data, message);
    const QString type = message.value(QStringLiteral("type")).toString();

    // The downloader's messages that hand a finished download to a tool page.
    static const QHash<QString, FileHandOff::Tool> handOverTypes {
        { QStringLiteral("video_converter"), FileHandOff::Tool::Converter },
        { QStringLiteral("video_compressor"), FileHandOff::Tool::Compressor },
        { QStringLiteral("video_trimmer"), FileHandOff::Tool::Trimmer },
        { QStringLiteral("video_merger"), FileHandOff::Tool::Merger },
    };

    if (type == QLatin1String("show")) {
        showHomeForDownloader();
        bringBackFromDownloader();
    } else if (type == QLatin1String("connect_suc")) {
        IPCServer::instance()->setConnected(true);
        // A language chosen while nobody was connected is delivered now. sendLanguage takes the
        // mark away once it finds a client.
        if (m_languageUntold)
            sendLanguage();
        QTimer::singleShot(1000, this, &MainWindow::sendUserInfo);
    } else if (type == QLatin1String("active")) {
        show();
        raise();
        activateWindow();
        // The sign-in window runs modally; opening it from here would hold the socket's reading.
        QTimer::singleShot(0, this, [] { UserManager::Instance()->showLoginDlg(QString()); });
    } else if (handOverTypes.contains(type)) {
        showHomeForDownloader();
        const QString filePath = message.value(QStringLiteral("filePath")).toString();
        // False for a folder and for an empty path as well as for a missing file, so a message
        // without filePath ends in the same report.
        if (QFileInfo(filePath).isFile()) {
            handOverFile(handOverTypes.value(type), filePath);
        } else {
            qWarning() << "[quintor] handed-over file does not exist";
            // Told from the event loop: a modal box here would hold the socket's reading.
            QTimer::singleShot(0, this, [this] { MessageDialog::information(tr("File does not exist"), this); });
        }
        // Reached for a missing file too, so the mask comes down and the message box queued above
        // belongs to a visible window.
        bringBackFromDownloader();
    }
}

// Applies a login change at once, or, while a modal dialog is up, when that dialog is destroyed.
// The wait is for its destruction and not for its closing, so a dialog that is hidden but kept
// alive still holds the change back.
void MainWindow::onUserInfoUpdate(int type, bool upgradeDlg)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        syncLoginState(type, upgradeDlg);
        return;
    }
    // Only the latest change waits for the dialog to go.
    disconnect(m_pendingLoginSync);
    m_pendingLoginSync = connect(
        modal, &QObject::destroyed, this, [this, type, upgradeDlg] { syncLoginState(type, upgradeDlg); });
}

void MainWindow::syncLoginState(int type, bool upgradeDlg)
{
    Q_UNUSED(type)
    disconnect(m_pendingLoginSync);
    // The title bar is refreshed on each login change, whatever its type; type itself has no
    // effect here.
    m_ui->titleWd->updateAccountButtons();
    if (upgradeDlg && !m_firstShowUpdate) {
        // Set at the first change that asks for it, so later sign-ins in the same run do not start
        // another silent check.
        m_firstShowUpdate = true;
        StdUpgradeManager::instance()->silentCheck();
    }
    IPCServer::instance()->sendJson(QJsonObject { { QStringLiteral("type"), QStringLiteral("active") },
        { QStringLiteral("isLogin"), UserManager::Instance()->isLogin() } });
}

void MainWindow::onCheckUpdate()
{
    StdUpgradeManager::instance()->checkForUpdates();
}

void MainWindow::showInstance()
{
    // The native handle is null until the window has been created, so it is tested first. If the
    // window is not on screen, the request goes to the downloader instead.
    if (windowHandle() && windowHandle()->isVisible()) {
        showNormal();
        raise();
        activateWindow();
        return;
    }
    IPCServer::instance()->sendJson(QJsonObject { { QStringLiteral("type"), QStringLiteral("show") } });
}

void MainWindow::onBtnMinClicked()
{
    framelessHelper()->showMinimized();
}

void MainWindow::onBtnMaxRestoreClicked()
{
    framelessHelper()->switchMaximizedNormal();
}

void MainWindow::onMaximizedChanged(bool maximized)
{
    if (maximized)
        m_ui->titleWd->showRestoreButton();
    else
        m_ui->titleWd->showMaximizeButton();
}

// Builds both menus once, at the first click on the option button. A language entry carries its
// code as data, which onBtnOptionClicked compares to place the check mark. The other entries are
// created without text and with an object name, by which retranslateOptionMenu finds them, so that
// call has to come after they are added.
void MainWindow::buildOptionMenu()
{
    m_optionMenu = new QMenu(this);
    m_optionMenu->setObjectName(QStringLiteral("option_menu"));
    m_languageMenu = new QMenu(this);
    m_languageMenu->setObjectName(QStringLiteral("language_menu"));
    m_optionMenu->addMenu(m_languageMenu);
    m_optionMenu->addSeparator();

    const auto& languages = InterfaceLanguages::menu();
    for (int i = 0; i < languages.size(); ++i) {
        const InterfaceLanguages::Language language = languages.at(i);
        QAction* action = m_languageMenu->addAction(language.menuText);
        action->setData(language.code);
        connect(action, &QAction::triggered, this, [this, language] {
            setLanguage(language.code);
            GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_language"),
                QStringLiteral("language_id"), language.analyticsName);
        });
        // Separators stand between the languages and not after the last one, so 11 languages get
        // 10 of them.
        if (i + 1 < languages.size())
            m_languageMenu->addSeparator();
    }

    const struct
    {
        const char* name;
        void (MainWindow::*slot)();
    } entries[] = {
        { "help", &MainWindow::onOptionOpenHelpCenter },
        { "update", &MainWindow::onCheckUpdate },
        { "feedback", &MainWindow::onBtnFeedbackClicked },
        { "about", &MainWindow::onOptionAbout },
    };
    for (const auto& entry : entries) {
        // The help entry is the first after the language submenu, which already has a separator
        // behind it.
        if (entry.slot != &MainWindow::onOptionOpenHelpCenter)
            m_optionMenu->addSeparator();
        QAction* action = m_optionMenu->addAction(QString());
        action->setObjectName(QString::fromLatin1(entry.name));
        connect(action, &QAction::triggered, this, entry.slot);
    }
    retranslateOptionMenu();
}

void MainWindow::retranslateOptionMenu()
{
    // The language can change before the menu has been opened for the first time. Nothing needs
    // translating then, as buildOptionMenu ends with a call to this method.
    if (!m_optionMenu)
        return;
    m_languageMenu->setTitle(tr("Language"));
    const struct
    {
        const char* name;
        QString text;
    } texts[] = {
        { "help", tr("Help Center") },
        { "update", tr("Check for Updates") },
        { "feedback", tr("Feedback") },
        { "about", tr("About Us") },
    };
    const auto actions = m_optionMenu->actions();
    // Entries are matched by object name and not by position, so separators and the language
    // submenu do not get in the way. The languages keep the names they were created with, each in
    // its own language. A new option needs a row here as well, or it stays without text.
    for (const auto& entry : texts) {
        for (QAction* action : actions) {
            if (action->objectName() == QLatin1String(entry.name))
                action->setText(entry.text);
        }
    }
}

void MainWindow::onBtnOptionClicked(QPoint menuPos)
{
    if (!m_optionMenu)
        buildOptionMenu();
    QString current = StoragePath::instance()->languageCode(QString());
    // Without a stored language the check mark goes to English, the same language that setLanguage
    // falls back to.
    if (current.isEmpty())
        current = QStringLiteral("en");
    const QIcon checked(QStringLiteral(":/image/opt_lang_checked@2x.png"));
    const auto actions = m_languageMenu->actions();
    for (QAction* action : actions) {
        // The other entries get an empty icon, which removes the mark of an earlier choice. A
        // current code that the menu does not offer, such as sv, leaves all of them unmarked.
        if (!action->isSeparator())
            action->setIcon(action->data().toString() == current ? checked : QIcon());
    }
    // popup() returns at once, unlike exec(); the user's choice arrives later through the
    // triggered signals.
    m_optionMenu->popup(menuPos);
}

void MainWindow::onOptionOpenHelpCenter()
{
    openUrl(UrlConfig::instance()->helpUrl());
}

void MainWindow::onBtnFeedbackClicked()
{
    openUrl(UrlConfig::instance()->emailClientUrl());
}

void MainWindow::onOptionAbout()
{
    AboutDialog dialog(window());
    dialog.setLogo(QPixmap(QStringLiteral(":/image/logo_%1_72x72.png").arg(QStringLiteral("harlune"))));
    dialog.setAppName(QCoreApplication::applicationName());
    dialog.setVersion(QCoreApplication::applicationVersion());
    dialog.setDate(QStringLiteral("2025/11/10"));
    ModalRunner::exec(&dialog);
    // Read after the dialog's loop has ended, so the update check does not run inside the loop of
    // the about box.
    if (dialog.isCheckUpdateRequested())
        StdUpgradeManager::instance()->checkForUpdates();
}

void MainWindow::onChangeLanguage() { }

// Applies a language in a fixed order: the code is normalised, handed to StoragePath, set in the
// translator, and then passed to the products page and the downloader. "DE" is taken as de, and an
// unknown code such as "xx" becomes en. StoragePath comes before sendLanguage, which reads the
// code back from there.
void MainWindow::setLanguage(const QString& code)
{
    QString language = InterfaceLanguages::known(code);
    if (language.isEmpty())
        language = QStringLiteral("en");
    language = StoragePath::instance()->languageCode(language);
    TesselTranslatorManage::instance()->setLanguage(language);
    // A view that has not been created yet needs nothing here, since it is told the language when
    // its page has loaded.
    if (m_productView)
        m_productView->runJavascript(languageScript(language));
    sendLanguage();
}

void MainWindow::sendLanguage()
{
    // The downloader may still be starting (it took its language from its arguments before this
    // choice); a message without a connection would be lost.
    IPCServer* server = IPCServer::instance();
    // Remembers that the downloader has missed a choice; the handling of "connect_suc" then calls
    // this method again. The code is read from StoragePath at that time, so after several choices
    // made in between the last one is sent.
    m_languageUntold = !server->hasClient();
    if (m_languageUntold)
        return;
    const QString stored = InterfaceLanguages::known(StoragePath::instance()->languageCode(QString()));
    server->sendJson(QJsonObject {
        { QStringLiteral("type"), QStringLiteral("lan") }, { QStringLiteral("value"), stored } });
}

// True if no conversion runs or the user agrees to cancel those that do. The jobs are not stopped
// here: closeEvent does that when the window really closes, so a refusal leaves them running.
bool MainWindow::mayEndForUpdate()
{
    if (!JobManager::instance()->hasRunningJobs())
        return true;
    QuestionDialog question(
        tr("Installing the update closes Harlune and cancels the conversions in progress. Install now?"), this);
    return ModalRunner::exec(&question) == QDialog::Accepted;
}

void MainWindow::closeWithoutAsking()
{
    // Set before close(), because close() runs closeEvent before it returns, and closeEvent reads
    // the flag.
    m_closeWithoutAsking = true;
    close();
}

// Decides whether the window may close. A refusal ignores the event and returns before anything is
// stopped, so conversions and downloader go on. Otherwise running jobs are stopped first, then the
// downloader gets the close message and the event is accepted.
void MainWindow::closeEvent(QCloseEvent* event)
{
    JobManager* jobs = JobManager::instance();
    if (jobs->hasRunningJobs()) {
        if (!m_closeWithoutAsking) {
            QuestionDialog question(tr("Converting processing will be canceled after quit. Sure to quit?"), this);
            // A request to end the program that came while the question was open (its close()
            // does nothing while this one runs) ends the question and is a confirmed close.
            if (ModalRunner::exec(&question) != QDialog::Accepted && !m_closeWithoutAsking) {
                event->ignore();
                return;
            }
        }
        // Reached after the user has agreed, or after closeWithoutAsking has set the flag.
        jobs->stopAll();
    }
    IPCServer::instance()->sendJson(QJsonObject { { QStringLiteral("type"), QStringLiteral("close") } });
    event->accept();
    // A window shown again asks again.
    m_closeWithoutAsking = false;
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() covers the widgets of the form. The option menu is built in code, so its
        // texts are renewed separately.
        m_ui->retranslateUi(this);
        retranslateOptionMenu();
        return;
    }
    QFramelessMainWindow::changeEvent(event);
}
