#pragma once

#include "converter/mainwindow/HomePage.h"
#include "converter/widgets/QFramelessMainWindow.h"

#include <QMetaObject>
#include <QPoint>
#include <QString>

#include <memory>

namespace Ui {
class MainWindow;
}
class AVCompressorPage;
class AVConverterPage;
class AVMergerPage;
class AVTrimmerPage;
class EmbeddedWebView;
class OfflinePage;
class ImageConverterPage;
class VideoToGifPage;
class MenuButton;
class QLabel;
class QMenu;
class QTimer;
namespace FileHandOff {
enum class Tool;
}

// The converter's only top-level window: the navigation column, the stack of tool pages, the
// title bar and the home page. It routes navigation, home cards and handed-over files to the
// pages, talks to the downloader over the local socket, sets up the products page, the accounts
// library and the updater once it is shown, dims itself while a modal window is open and asks
// before closing while conversions run. The converter's dialogs use it as their parent.
class MainWindow final : public QFramelessMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(MainWindow)

public:
    static MainWindow* instance();

    // Styles the window and lays it out ahead of showing it. Neither needs the graphics driver that
    // creating its native window loads, so the start-up does them while the driver is loading and
    // leaves less of showing it for after.
    void prepareForShow();

    // Closes as a confirmed close does, without the question: for a request to end the program.
    void closeWithoutAsking();

    // Stores a known interface language, installs it and tells the products page and the downloader.
    void setLanguage(const QString& code);

    // The products page's web view once it has been made; null before.
    QWidget* productView() const;
    QWidget* productOfflineState() const;
    QWidget* downloaderMask() const { return m_downloaderMask; }
    QWidget* modalMask() const { return m_modalMask; }
    QMenu* optionMenu() const { return m_optionMenu; }
    // Retry timers still waiting for the downloader to announce itself.
    int pendingDownloaderRetries() const { return m_runningRetries; }

    // The tool pages, each made and put in its place in the page stack when first asked for.
    AVConverterPage* converterPage();
    AVCompressorPage* compressorPage();
    AVTrimmerPage* trimmerPage();
    AVMergerPage* mergerPage();
    VideoToGifPage* videoToGifPage();
    ImageConverterPage* imageConverterPage();

signals:
    void showAssociate(bool);
    void searchKeyword(QString);
    void sLogOut();

public slots:
    void onCheckUpdate();
    void showInstance();
    void onBtnHomeClicked();
    void onBtnConverterClicked();
    void onBtnVideoToGifClicked();
    void onBtnTrimmerClicked();
    void onBtnMergerClicked();
    void onBtnDownloaderClicked();
    void onBtnImageConverterClicked();
    void onBtnCompressorClicked();
    void onBtnPorductClicked();
    void onBtnEnhancerClicked();
    void addFileToConverter(QString fileName);
    void addFileToCompressor(QString fileName);
    void addFileToTrimmer(QString fileName);
    void addFileToMerger(QString fileName);

private slots:
    void onBtnMinClicked();
    void onBtnMaxRestoreClicked();
    void onBtnOptionClicked(QPoint menuPos);
    void onOptionOpenHelpCenter();
    void onOptionAbout();
    void onBtnFeedbackClicked();
    void onChangeLanguage();
    void onHomePageBtnClicked(HomePage::HomePageType nPageType, bool openFile, bool openAudioSetting);
    void onMaximizedChanged(bool);
    void onAnalysisReply(QString data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    MainWindow();
    ~MainWindow() override;

    void setupNavButtons();
    void setupToolPages();
    // Puts page in the stack where slot's placeholder was and points slot at it.
    void replacePlaceholder(QWidget*& slot, QWidget* page);
    template <class Page>
    Page* toolPage(Page*& page, QWidget*& placeholder, void (MainWindow::*bringToFront)());
    void handOverFile(FileHandOff::Tool tool, const QString& filePath);
    void initServices();
    void setupProductPage();
    void createProductView();
    void setupAccounts();
    void showMaskLayer(bool show);
    // The width of the shadow drawn around the window: none while maximised or where nothing
    // composites.
    int shadowBand() const;
    void navigate(MenuButton* button, QWidget* page, const QString& event);
    void showHomeForDownloader();
    void bringBackFromDownloader();
    void retryShowDownloader(QTimer* timer);
    void sendShowToDownloader();
    void tellDownloaderDidNotStart();
    // Says where the outputs are that runs kept because the output folder refused them.
    void tellKeptOutputs();
    void tellStoragePathMissing(const QString& chosen, const QString& used);
    // Whether an update's installer may end the program now: while conversions run the user is
    // asked, as the close asks.
    bool mayEndForUpdate();
    // A second start of the program brings forward what the user had in front.
    void bringForwardOnSecondStart();
    void sendUserInfo();
    void sendLanguage();
    void onUserInfoUpdate(int type, bool upgradeDlg);
    void syncLoginState(int type, bool upgradeDlg);
    void onProductPageWebCall(const QString& data, int viewid, int pageid);
    void onProductPageLoadFinished(bool ok);
    void buildOptionMenu();
    void retranslateOptionMenu();
    bool maskIsSuppressed(bool countHiddenFileDialogs) const;

    std::unique_ptr<Ui::MainWindow> m_ui;
    // Building every page up front cost most of the start-up; each waits for its first use.
    AVConverterPage* m_converterPage = nullptr;
    AVCompressorPage* m_compressorPage = nullptr;
    AVTrimmerPage* m_trimmerPage = nullptr;
    AVMergerPage* m_mergerPage = nullptr;
    VideoToGifPage* m_videoToGifPage = nullptr;
    ImageConverterPage* m_imageConverterPage = nullptr;
    QWidget* m_downloaderMask = nullptr;
    QWidget* m_modalMask = nullptr;
    EmbeddedWebView* m_productView = nullptr;
    OfflinePage* m_productOffline = nullptr;
    // Set once a products page is configured; its view is made when the page is first shown.
    QString m_productAddress;
    QLabel* m_aiBadge = nullptr;
    QMenu* m_optionMenu = nullptr;
    QMenu* m_languageMenu = nullptr;
    Qt::ApplicationState m_lastState = Qt::ApplicationInactive;
    bool m_firstShowUpdate = false;
    int m_runningRetries = 0;
    // A language chosen while no downloader was connected; it is told once one announces itself.
    bool m_languageUntold = false;
    bool m_closeWithoutAsking = false;
    QMetaObject::Connection m_pendingLoginSync;
};
