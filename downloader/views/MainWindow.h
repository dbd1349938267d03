#pragma once

#include "common/widgets/BaseDialog.h"

#include <QJsonValue>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

#include <memory>

namespace Ui {
class MainWindow;
}
class DownloadWarningWd;
class MainMidWidget;
class MainTitleWd;
class MessageDialog;
class PlayerWidget;
class PlaylistWd;
class SearchMusicHistoryList;
class SingleInstance;
class VolumeWd;

// The downloader's only top-level window: the title bar, the middle widget with the navigation
// and the pages, and the player strip, tied to the engine, the download queue, the navigation hub,
// the web bridge, the accounts and the updater. It handles the converter's messages, hides instead
// of closing, wakes on a second start, runs the periodic tasks and routes every search.
class MainWindow final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(MainWindow)

public:
    static constexpr const char* ConverterServerName = "Harlune";
    // The downloaded-files page in the page stack.
    static constexpr int DownloadedPageId = 4096;
    static constexpr int TickMs = 500;
    static constexpr int EnginePollMs = 5000;
    static constexpr int UpdateCheckDelayMs = 30000;
    static constexpr int ProductEventDelayMs = 5000;
    static constexpr int StartupLoginDelayMs = 10;
    static constexpr int FullFramePageKind = 0x800000;

    // The one main window while it exists.
    static MainWindow* instance();

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void setStartHidden(bool hidden) { m_startHidden = hidden; }
    // The single-instance guard whose wake-up requests the tick answers.
    void setSingleInstance(SingleInstance* instance);

    // Shows a page of the page stack; with record the switch enters the page history.
    void switchToPage(int pageId, bool record);

    // The site of a searched address (the engine's search site types); 0 for none.
    static int siteTypeOfUrl(const QString& url);
    // Where the engine publishes its version, and the helper program it is given.
    static QString engineVersionPath();
    static QString helperProgramSource();
    static QString helperProgramTarget();

    MainTitleWd* titleBar() const;
    MainMidWidget* midWidget() const;
    PlayerWidget* playerBar() const;
    QWidget* playerStrip() const;
    PlaylistWd* playlistPopup() const { return m_playlistWd; }
    VolumeWd* volumePopup() const { return m_volumeWd; }
    SearchMusicHistoryList* historyList() const { return m_historyList; }
    DownloadWarningWd* warningBanner() const { return m_banner; }
    bool isEnginePollRunning() const { return m_enginePoll != nullptr; }

    SingleInstance* instanceSegment = nullptr;

signals:
    void sMainWindowSizeChange(QRect rect);
    void sOpenLoginDialog(QString email);
    void sOpenSignupDialog();
    void sOpenForgetPwdDialog();
    void sSwitchToPage(int pageId, bool record);

public slots:
    void onNeedUpgrade();
    void showAssociate(QString jsonString, bool isSearchHistory);
    void onDataReceived(QString data);
    void onPlaylistShow();
    void onPlaylistHide();
    void onVoiceCtrlClicked();
    void onWebJsNotify(QString key, QJsonValue value);
    void onOpenFullWebviewUrl(QString url);
    void onSearchKeyword(QString keyword);
    void onShowAssociate(bool show);
    void onAssociate(int callbackId, QString jsonString);
    void onAssociateHistory(int callbackId, QString jsonString);
    void on500Timeout();
    void onHistorySearchText(QString text);
    void onLoginBtnClicked();
    void onOpenLoginDialog(QString email = QString());
    void onOpenSignupDialog();
    void onOpenForgetPwdDialog();
    void onUserChangePwd();
    void onCheckUpdate();
    // A check whose result page shows, and the modal checking dialog.
    void onCheckForUpdates();
    void onShowUpgradeChecking();
    QPoint redBallAnimationEndPoint();
    void onShowPlayer(bool show);
    void onShowLargeDownloadTipWd(bool visible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Said once the window is first up: storage the program could not use as it was.
    void checkStorage();
    MessageDialog* showStorageNotice(const QString& text);
    void onLibraryLockWait(bool waiting);
    // Says how the check of the library's file ended, where it was damaged.
    void onLibraryChecked();
    // `code`: SQLite's code of why the library's database refuses writes; 0 once it takes them.
    void onLibraryWritesRefused(int code);
    void onLibraryFoldersMissing(const QStringList& folders);
    // Says where downloads go now that the download folder could not be used.
    void onDownloadsInStorageFolder();
    void showToFront();
    void applyLanguage(const QString& code);
    void sendProductVersionEvent();
    void startEngineVersionPoll();
    void readEngineVersion();
    void provisionDeno();
    void openFullFrameWebview(const QString& url);
    void placeLargeDownloadTip();
    int popupMargin() const;

    std::unique_ptr<Ui::MainWindow> m_ui;
    VolumeWd* m_volumeWd = nullptr;
    SearchMusicHistoryList* m_historyList = nullptr;
    QTimer m_tick;
    bool changeDefaultPasswordOpen = false;
    bool updateCheckStarted = false;
    qint32 lastReloginTime = 0;
    PlaylistWd* m_playlistWd = nullptr;
    bool m_startHidden = false;
    DownloadWarningWd* m_banner = nullptr;
    bool playerShown = false;
    bool m_wakeRequested = false;
    // An update found while the window was hidden, to be offered once it is shown.
    bool m_updateOfferWaiting = false;
    bool m_storageChecked = false;
    QPointer<MessageDialog> m_lockNotice;
    QPointer<MessageDialog> m_refusalNotice;
    // Told before the window was first shown; said once it is.
    QStringList m_missingFolders;
    QPointer<MessageDialog> m_storageFolderNotice;
    QPointer<QTimer> m_enginePoll;
};
