/*
 * Runs the installer download of a modal dialog that ignores Escape and close requests. The
 * constructor starts the transfer; onFinished() passes to runInstaller(), which ends in an Install
 * button or, through showRejected(), in a failure. The main button stays hidden until there is
 * something to press it for. m_installReady and m_rejected choose what it does: launch the
 * installer again, download from the start, or resume the broken transfer.
 */
#include "downloader/views/upgrade/UpgradeProgressForce10Dlg.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/AppTheme.h"
#include "downloader/storage/Config.h"
#include "downloader/views/upgrade/Upgrade.h"
#include "downloader/views/upgrade/UpgradeInstallerDownload.h"
#include "ui_UpgradeProgressForce10Dlg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

UpgradeProgressForce10Dlg::UpgradeProgressForce10Dlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeProgressForce10Dlg>())
    , m_download(new UpgradeInstallerDownload(this))
{
    m_ui->setupUi(this);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::Popup);
    setAttribute(Qt::WA_TranslucentBackground);
    CompositorWatch::followWithShape(this, CompositorWatch::opaquePart(QStringLiteral(":/image/upgrade_dialog_bg.png")));
    m_ui->failedLabel->hide();
    m_ui->progressLabel->show();
    // Nothing can be retried or installed yet; onFailed(), showNotStarted() and runInstaller()
    // bring the button back.
    m_ui->retryBtnLabel->hide();
    Upgrade::styleInstallerCard(m_ui->widget, m_ui->widget_2);
    const AppTheme* theme = AppTheme::instance();
    m_ui->retryBtnLabel->setStyleSheet(
        QStringLiteral("background: qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:1 %2); box-shadow: "
                       "1px 5px 10px 0px rgba(0, 76, 0, 0.2); color: %3; border-radius: 24px; font-size: 20px; "
                       "font-family: 'Open Sans Semibold'; font-weight: 600;")
            .arg(theme->appGradientButtonBegin(), theme->appGradientButtonEnd(), theme->appButtonText()));

    connect(m_ui->retryBtnLabel, &StdLabel::sClicked, this, &UpgradeProgressForce10Dlg::onRetryBtnClicked);
    connect(m_ui->clickHereDownloadBtn, &QPushButton::clicked, this,
            &UpgradeProgressForce10Dlg::onClickHereDownloadClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeProgressForce10Dlg::onCloseClicked);
    connect(m_download, &UpgradeInstallerDownload::sProgress, this, &UpgradeProgressForce10Dlg::onProgress);
    connect(m_download, &UpgradeInstallerDownload::sFinished, this, &UpgradeProgressForce10Dlg::onFinished);
    connect(m_download, &UpgradeInstallerDownload::sFailed, this, &UpgradeProgressForce10Dlg::onFailed);
    m_download->start();
}

UpgradeProgressForce10Dlg::~UpgradeProgressForce10Dlg()
{
    Teardown::detach(this);
    // Ends the transfer before m_ui is destroyed, as the progress and failure slots write to its
    // widgets.
    m_download->cancel();
}

QString UpgradeProgressForce10Dlg::buttonText() const
{
    return m_ui->retryBtnLabel->text();
}

bool UpgradeProgressForce10Dlg::isButtonShown() const
{
    // Asks for the button's own hidden state, so the result does not depend on whether the dialog
    // is on screen.
    return !m_ui->retryBtnLabel->isHidden();
}

QString UpgradeProgressForce10Dlg::progressText() const
{
    return m_ui->progressLabel->text();
}

bool UpgradeProgressForce10Dlg::isFailedShown() const
{
    return !m_ui->failedLabel->isHidden();
}

void UpgradeProgressForce10Dlg::onProgress(int percent)
{
    m_ui->progressLabel->setText(QString::number(percent) + QLatin1Char('%'));
    m_ui->progressBar->setValue(percent);
}

void UpgradeProgressForce10Dlg::onFinished()
{
    m_ui->progressLabel->setText(QStringLiteral("100%"));
    m_ui->progressBar->setValue(100);
    Config::instance()->setUpgradeSuccessDialog(true, AppInfo::instance()->buildNumber().toInt());
    runInstaller();
}

void UpgradeProgressForce10Dlg::runInstaller()
{
    // Half a second leaves time to paint the full bar before the installer starts. Both timers
    // have the dialog as context and do not fire once it is destroyed.
    QTimer::singleShot(500, this, [this] {
        bool verified = false;
        if (!m_download->runInstaller(&verified)) {
            // The verified flag separates a good file that would not start, which can be launched
            // again, from a refused one, which must be downloaded anew.
            if (verified)
                showNotStarted();
            else
                showRejected();
            return;
        }
        QTimer::singleShot(1500, this, [this] {
            // If an installer was refused while this timer ran, the button must stay Retry;
            // m_installReady would turn it into a launch of that file.
            if (m_rejected)
                return;
            m_installReady = true;
            m_ui->retryBtnLabel->setText(tr("Install"));
            m_ui->retryBtnLabel->show();
        });
    });
}

void UpgradeProgressForce10Dlg::showNotStarted()
{
    // The download is good: it stays offered, and Install tries again.
    Upgrade::showNotStarted(m_ui->textBrowser);
    // onRetryBtnClicked() tests this first, so the next click goes to runInstaller() without
    // another download.
    m_installReady = true;
    m_ui->retryBtnLabel->setText(tr("Install"));
    m_ui->retryBtnLabel->show();
}

void UpgradeProgressForce10Dlg::showRejected()
{
    // An installer that fails its check, or came empty, is a failed download: nothing to
    // install, but Retry and the link to download it by hand.
    m_installReady = false;
    // Marks the failure as one of content, not of transfer. On the next click it selects start()
    // over resume(), which would keep the refused bytes.
    m_rejected = true;
    Upgrade::showUnverified(m_ui->textBrowser);
    m_ui->progressBar->setValue(0);
    m_ui->retryBtnLabel->setText(tr("Retry"));
    onFailed();
}

// Serves both kinds of failure. Called by the download's own signal it leaves m_rejected as it is,
// so after a broken transfer Retry resumes; showRejected() sets the flag before calling it.
void UpgradeProgressForce10Dlg::onFailed()
{
    m_ui->retryBtnLabel->show();
    m_ui->failedLabel->show();
    m_ui->progressLabel->hide();
}

void UpgradeProgressForce10Dlg::onRetryBtnClicked()
{
    if (m_installReady) {
        Upgrade::restoreNote(m_ui->textBrowser);
        runInstaller();
        return;
    }
    // Undoes what onFailed() showed. Hiding the button also prevents a second click while the
    // transfer is running.
    m_ui->failedLabel->hide();
    m_ui->progressLabel->show();
    m_ui->retryBtnLabel->hide();
    // A rejected installer is no part of a good one: it is fetched again from the start.
    if (m_rejected) {
        // Cleared before the new start: left set, it would stop runInstaller() from offering
        // Install later, and a broken transfer would begin again from zero.
        m_rejected = false;
        Upgrade::restoreNote(m_ui->textBrowser);
        m_download->start();
        return;
    }
    // Reached after a broken transfer, where the bytes already received are still of use.
    m_download->resume();
}

void UpgradeProgressForce10Dlg::onClickHereDownloadClicked()
{
    Upgrade::openDownloadPage();
}

void UpgradeProgressForce10Dlg::onCloseClicked()
{
    // closeEvent() refuses to close, so the X asks here instead of calling close().
    Upgrade::confirmExit(this,
                         tr("Exit will close %1 and stop update. \nAre you sure you want to exit?")
                             .arg(QStringLiteral("harlune_dl")),
                         tr("NO"), tr("YES"));
}

void UpgradeProgressForce10Dlg::keyPressEvent(QKeyEvent* event)
{
    // The base class is not called on purpose: QDialog would reject the dialog on Escape and press
    // its default button on Enter.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

void UpgradeProgressForce10Dlg::closeEvent(QCloseEvent* event)
{
    // An ignored close event keeps the window open, so a close from the window system, such as
    // Alt+F4, has no effect either.
    event->ignore();
}

void UpgradeProgressForce10Dlg::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void UpgradeProgressForce10Dlg::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release();
    QDialog::mouseReleaseEvent(event);
}

void UpgradeProgressForce10Dlg::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}
