/*
 * Downloads an installer in a frameless window and launches it once the transfer ends. The
 * constructor wires the signals and starts the download at once; onProgress() feeds the bar, and
 * onFinished() leads through runInstaller() to an Install button, or to Retry when the installer
 * is rejected. m_installReady and m_failed decide what the one main button does. Separately, a 50
 * ms timer adjusts the window flags from m_active, m_topMost and m_background, which the event
 * handlers and slots record.
 */
#include "downloader/views/upgrade/UpgradeProgress10Dlg.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "downloader/app/AppInfo.h"
#include "downloader/storage/Config.h"
#include "downloader/views/upgrade/Upgrade.h"
#include "downloader/views/upgrade/UpgradeInstallerDownload.h"
#include "ui_UpgradeProgress10Dlg.h"

#include <QMouseEvent>

namespace {

// The window constructed last, or null when there is none. It does not own the window; the
// destructor clears it.
UpgradeProgress10Dlg* s_instance = nullptr;

} // namespace

UpgradeProgress10Dlg::UpgradeProgress10Dlg(QWidget* parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::UpgradeProgress10Dlg>())
    , m_download(new UpgradeInstallerDownload(this))
{
    s_instance = this;
    Upgrade::setUpgradeDialogShown(true);
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    CompositorWatch::followWithShape(this, CompositorWatch::opaquePart(QStringLiteral(":/image/upgrade_dialog_bg.png")));
    m_ui->failedLabel->hide();
    m_ui->retryBtnLabel->show();
    Upgrade::styleInstallerCard(m_ui->widget, m_ui->widget_2);
    m_ui->retryBtnLabel->setStyleSheet(Upgrade::mainButtonStyle());

    connect(m_ui->retryBtnLabel, &StdLabel::sClicked, this, &UpgradeProgress10Dlg::onRetryBtnClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    connect(m_ui->cancelBtnLabel, &StdLabel::sClicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    connect(m_ui->clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onClickHereDownloadClicked);
    connect(&m_topMostTimer, &QTimer::timeout, this, &UpgradeProgress10Dlg::onTimerTopMostTimeOut);
    connect(m_download, &UpgradeInstallerDownload::sProgress, this, &UpgradeProgress10Dlg::onProgress);
    connect(m_download, &UpgradeInstallerDownload::sFinished, this, &UpgradeProgress10Dlg::onFinished);
    connect(m_download, &UpgradeInstallerDownload::sFailed, this, &UpgradeProgress10Dlg::onFailed);
    m_topMostTimer.start(50);
    startDownload();
}

UpgradeProgress10Dlg::~UpgradeProgress10Dlg()
{
    // The timer and the transfer are stopped while the widgets their slots use still exist; m_ui
    // goes only after this body.
    Teardown::detach(this);
    m_topMostTimer.stop();
    m_download->cancel();
    // A window constructed later has already put itself here, and destroying the older one must
    // not clear it.
    if (s_instance == this)
        s_instance = nullptr;
    Upgrade::setUpgradeDialogShown(false);
}

UpgradeProgress10Dlg* UpgradeProgress10Dlg::instance()
{
    return s_instance;
}

QString UpgradeProgress10Dlg::buttonText() const
{
    return m_ui->retryBtnLabel->text();
}

QString UpgradeProgress10Dlg::progressText() const
{
    return m_ui->progressLabel->text();
}

bool UpgradeProgress10Dlg::isFailedShown() const
{
    // isHidden() tells whether the label itself was hidden, so the answer holds even while the
    // whole window is not on screen. isVisible() would be false then.
    return !m_ui->failedLabel->isHidden();
}

void UpgradeProgress10Dlg::startDownload()
{
    m_download->start();
    m_ui->retryBtnLabel->setText(tr("Run in Background"));
}

void UpgradeProgress10Dlg::onProgress(int percent)
{
    m_ui->progressLabel->setText(QString::number(percent) + QLatin1Char('%'));
    m_ui->progressBar->setValue(percent);
}

void UpgradeProgress10Dlg::onFinished()
{
    m_ui->progressLabel->setText(QStringLiteral("100%"));
    m_ui->progressBar->setValue(100);
    Config::instance()->setUpgradeSuccessDialog(true, AppInfo::instance()->buildNumber().toInt());
    runInstaller();
}

void UpgradeProgress10Dlg::runInstaller()
{
    Config::instance()->setConfigKeyValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"));
    // The delay lets the window paint 100% before the installer starts. With this as the context,
    // both timers lapse if the window is destroyed first.
    QTimer::singleShot(500, this, [this] {
        bool verified = false;
        if (!m_download->runInstaller(&verified)) {
            // A failed start has two meanings: with verified true the file is good and Install is
            // offered again, with verified false the file is refused and Retry downloads a new
            // one.
            if (verified)
                showNotStarted();
            else
                showRejected();
            return;
        }
        // Should the user close the installer, Install starts it again.
        QTimer::singleShot(1500, this, [this] {
            // A failure shown during the 1.5 seconds keeps its Retry button instead of being
            // relabelled.
            if (m_failed)
                return;
            m_installReady = true;
            m_ui->retryBtnLabel->setText(tr("Install"));
        });
    });
}

void UpgradeProgress10Dlg::showNotStarted()
{
    // The download is good: it stays offered, and Install tries again.
    Upgrade::showNotStarted(m_ui->textBrowser);
    m_installReady = true;
    m_ui->retryBtnLabel->setText(tr("Install"));
}

void UpgradeProgress10Dlg::showRejected()
{
    // An installer that fails its check, or came empty, is a failed download: nothing to
    // install, but Retry and the link to download it by hand.
    m_installReady = false;
    // m_installReady had to be cleared first: onRetryBtnClicked() tests it before m_failed, so
    // left true it would make Retry launch the refused file again.
    Upgrade::showUnverified(m_ui->textBrowser);
    m_ui->progressBar->setValue(0);
    onFailed();
}

void UpgradeProgress10Dlg::onFailed()
{
    m_failed = true;
    m_ui->retryBtnLabel->setText(tr("Retry"));
    m_ui->failedLabel->show();
    m_ui->progressLabel->hide();
}

void UpgradeProgress10Dlg::onRetryBtnClicked()
{
    // Clicks within 2 seconds of the last accepted one are dropped: after one at 0 ms, a click at
    // 300 ms does nothing and one at 2500 ms counts. A dropped click does not restart the clock,
    // and before the first click the timer is invalid, so that one passes.
    if (m_lastClick.isValid() && m_lastClick.elapsed() < 2000)
        return;
    m_lastClick.start();
    if (m_installReady) {
        Upgrade::restoreNote(m_ui->textBrowser);
        runInstaller();
    } else if (m_failed) {
        Upgrade::restoreNote(m_ui->textBrowser);
        m_ui->failedLabel->hide();
        m_ui->progressLabel->show();
        // Without this reset the next click would start a second download instead of sending the
        // window to the background.
        m_failed = false;
        m_ui->retryBtnLabel->setText(tr("Run in Background"));
        startDownload();
    } else {
        // Keeps the top-most timer from bringing the window back with showNormal(); showEvent()
        // clears it when the window is shown again.
        m_background = true;
        showMinimized();
    }
}

void UpgradeProgress10Dlg::onCloseClicked()
{
    // The deletion is only queued, so close() still runs on a live window. The destructor then
    // cancels a running download.
    deleteLater();
    close();
}

void UpgradeProgress10Dlg::onClickHereDownloadClicked()
{
    Upgrade::openDownloadPage();
}

void UpgradeProgress10Dlg::onTopMost()
{
    m_topMost = true;
    setVisible(true);
}

void UpgradeProgress10Dlg::onNoTopMost()
{
    // Only the wish is recorded; the next timer tick drops the flag, unless the window is active.
    m_topMost = false;
}

void UpgradeProgress10Dlg::onTimerTopMostTimeOut()
{
    if (m_active || m_topMost) {
        // Changing the flags hides a window; only a change is applied.
        if (!(windowFlags() & Qt::WindowStaysOnTopHint))
            setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
        if (!isVisible() && !m_background)
            showNormal();
    } else if (windowFlags() & Qt::WindowStaysOnTopHint) {
        // Changing the flags hides the window, so its visibility is read beforehand. Without the
        // show() below, the window would vanish as soon as it lost the focus.
        const bool visible = isVisible();
        setWindowFlags(windowFlags() & ~Qt::WindowStaysOnTopHint);
        if (visible)
            show();
    }
}

bool UpgradeProgress10Dlg::event(QEvent* event)
{
    // Records the activation for the timer and still hands the event on, since the base class
    // needs it.
    if (event->type() == QEvent::WindowActivate)
        m_active = true;
    else if (event->type() == QEvent::WindowDeactivate)
        m_active = false;
    return QMainWindow::event(event);
}

void UpgradeProgress10Dlg::showEvent(QShowEvent* event)
{
    m_background = false;
    QMainWindow::showEvent(event);
}

void UpgradeProgress10Dlg::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    QMainWindow::mousePressEvent(event);
}

void UpgradeProgress10Dlg::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release();
    QMainWindow::mouseReleaseEvent(event);
}

void UpgradeProgress10Dlg::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    QMainWindow::mouseMoveEvent(event);
}
