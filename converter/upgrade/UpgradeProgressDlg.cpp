#include "converter/upgrade/UpgradeProgressDlg.h"
#include "ui_UpgradeProgressDlg.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "converter/upgrade/StdUpgradeManager.h"
#include "converter/upgrade/Upgrade.h"
#include "converter/upgrade/UpgradeBaseDialog.h"

#include <QCloseEvent>
#include <QDebug>
#include <QTextDocument>
#include <QUrl>

namespace {

UpgradeProgressDlg* s_instance = nullptr;

} // namespace

UpgradeProgressDlg::UpgradeProgressDlg(QWidget* parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::UpgradeProgressDlg>())
    , m_download(&m_fileDownloader)
{
    s_instance = this;
    Upgrade::setUpgradeDialogShown(true);
    m_ui->setupUi(this);
    Upgrade::setParagraph(m_ui->textBrowser, introText());
    Upgrade::setParagraph(m_ui->textBrowser_3, tr("Downloaded latest version, click \"Install Now\" to proceed."));
    // Two lines, as most languages need, fit the note's height without a scroll bar.
    m_ui->textBrowser_3->document()->setDocumentMargin(Upgrade::TwoLineNoteMargin);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    m_ui->stackedWidget->setCurrentIndex(0);
    m_ui->stackedWidget_2->setCurrentIndex(0);
    m_ui->failedLabel->hide();
    m_ui->progressBar->setValue(0);
    m_ui->retryBtn->show();
    m_installTimer.setSingleShot(true);
    m_installTimer.setInterval(100);

    connect(m_ui->retryBtn, &QPushButton::clicked, this, &UpgradeProgressDlg::onRetryBtnClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeProgressDlg::onCloseClicked);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &UpgradeProgressDlg::onCloseClicked);
    connect(m_ui->clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeProgressDlg::onClickHereDownloadClicked);
    connect(m_ui->installBtn, &QPushButton::clicked, this, &UpgradeProgressDlg::runInstaller);
    connect(&m_installTimer, &QTimer::timeout, this, &UpgradeProgressDlg::runInstaller);
    connect(&m_download, &InstallerDownload::sProgress, this, &UpgradeProgressDlg::onDownloading);
    connect(&m_download, &InstallerDownload::sFinished, this, &UpgradeProgressDlg::onDownloadFinished);
    connect(&m_download, &InstallerDownload::sFailed, this, &UpgradeProgressDlg::onDownloadFailed);

    startDownload(true);
    Upgrade::centerOnParent(this);
    UpgradeBaseDialog::addCardShadow(this, m_ui->objectWidget);
    // The card sits in a transparent band that would show black where nothing composites. The
    // form's frame around it has a fixed size: without a compositor it takes the card's, so the
    // window can be the card alone. The card's place is read from the laid-out form.
    layout()->activate();
    m_ui->widget->layout()->activate();
    const QSize frame = m_ui->widget->maximumSize();
    const auto fitFrame = [this, frame](bool compositing) {
        m_ui->widget->setFixedSize(compositing ? frame : m_ui->objectWidget->maximumSize());
    };
    fitFrame(CompositorWatch::instance()->isCompositing());
    connect(CompositorWatch::instance(), &CompositorWatch::sChanged, this, fitFrame);
    CompositorWatch::followWithCard(this, m_ui->objectWidget, UpgradeBaseDialog::CardRadius);
}

UpgradeProgressDlg::~UpgradeProgressDlg()
{
    Teardown::detach(this);
    m_installTimer.stop();
    m_download.abort();
    s_instance = nullptr;
    Upgrade::setUpgradeDialogShown(false);
}

UpgradeProgressDlg* UpgradeProgressDlg::instance()
{
    return s_instance;
}

QString UpgradeProgressDlg::introText()
{
    return tr("Available updates will be downloaded and installed automatically, or you can manually download updates from our website.");
}

void UpgradeProgressDlg::startDownload(bool removeExisting)
{
    StdUpgradeManager* manager = StdUpgradeManager::instance();
    m_filePath = Upgrade::installerPath(manager->saveDir());
    const QUrl url(manager->downloadFileUrl(), QUrl::TolerantMode);
    qDebug().noquote() << "m_fileDownloader.get(url)" << url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)
                       << m_filePath;
    m_download.start(manager->downloadFileUrl(), m_filePath, removeExisting);
    m_ui->retryBtn->setText(tr("Run in Background"));
}

void UpgradeProgressDlg::onDownloading(qlonglong downloadedSize, qlonglong totoalSize)
{
    if (!instance())
        return;
    Upgrade::showPercent(m_ui->progressBar, m_ui->progressLabel, Upgrade::downloadPercent(downloadedSize, totoalSize));
}

void UpgradeProgressDlg::onDownloadFinished()
{
    m_downloadFinished = true;
    Upgrade::showPercent(m_ui->progressBar, m_ui->progressLabel, 100);
    m_ui->stackedWidget->setCurrentIndex(1);
    m_ui->stackedWidget_2->setCurrentIndex(1);
    // Starts by itself, also while the window sits in the taskbar.
    m_installTimer.start();
}

void UpgradeProgressDlg::onDownloadFailed()
{
    m_downloadFailed = true;
    m_ui->retryBtn->setText(tr("Retry"));
    m_ui->failedLabel->show();
    m_ui->progressLabel->hide();
}

void UpgradeProgressDlg::onRetryBtnClicked()
{
    if (m_downloadFinished) {
        runInstaller();
        return;
    }
    if (m_downloadFailed) {
        m_ui->failedLabel->hide();
        m_ui->progressLabel->show();
        m_downloadFailed = false;
        m_ui->retryBtn->setText(tr("Run in Background"));
        // A rejected installer is no part of a good one: it is fetched again from the start.
        const bool afresh = m_installerRejected;
        if (afresh) {
            m_installerRejected = false;
            Upgrade::clearUnverified(m_ui->textBrowser, introText());
        }
        startDownload(afresh);
        return;
    }
    // Into the taskbar with a native frame while the download goes on.
    setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
    showMinimized();
}

void UpgradeProgressDlg::runInstaller()
{
    m_installTimer.stop();
    const Upgrade::InstallerStart outcome = Upgrade::startInstaller(m_filePath);
    if (outcome == Upgrade::InstallerStart::Started)
        return;
    if (outcome == Upgrade::InstallerStart::Postponed) {
        // The completed page stays, and "Install Now" asks again; the question over the main
        // window has brought that window over this one.
        if (!isMinimized())
            raise();
        return;
    }
    if (outcome == Upgrade::InstallerStart::NotStarted) {
        // The download is good: the completed page stays, and "Install Now" tries again.
        Upgrade::showNotStarted(m_ui->textBrowser_3);
        return;
    }
    // An installer that fails its check, or came empty, is a failed download: no "completed"
    // page and nothing to install, but Retry and the link to download it by hand.
    m_downloadFinished = false;
    m_downloadFailed = true;
    m_installerRejected = true;
    m_ui->stackedWidget->setCurrentIndex(0);
    m_ui->stackedWidget_2->setCurrentIndex(0);
    Upgrade::showPercent(m_ui->progressBar, m_ui->progressLabel, 0);
    Upgrade::showUnverified(m_ui->textBrowser);
    m_ui->retryBtn->setText(tr("Retry"));
    m_ui->progressLabel->hide();
    m_ui->failedLabel->show();
}

void UpgradeProgressDlg::onClickHereDownloadClicked()
{
    Upgrade::openDownloadPage();
}

void UpgradeProgressDlg::onCloseClicked()
{
    close();
}

void UpgradeProgressDlg::restoreFrameless()
{
    if (isMinimized() || (windowFlags() & Qt::FramelessWindowHint))
        return;
    // Changing the flags hides the window, so it is shown again right away.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    showNormal();
}

void UpgradeProgressDlg::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized()
        && !(windowFlags() & Qt::FramelessWindowHint))
        QTimer::singleShot(0, this, &UpgradeProgressDlg::restoreFrameless);
}

void UpgradeProgressDlg::showEvent(QShowEvent* event)
{
    if (!isMinimized())
        Upgrade::centerOnParent(this);
    QMainWindow::showEvent(event);
}

void UpgradeProgressDlg::closeEvent(QCloseEvent* event)
{
    // Cancel: nothing may go on behind a closed window.
    m_installTimer.stop();
    m_download.abort();
    QMainWindow::closeEvent(event);
}

void UpgradeProgressDlg::mousePressEvent(QMouseEvent* event)
{
    UpgradeBaseDialog::dragPress(this, event, m_mousePressed, m_dragOffset);
    QWidget::mousePressEvent(event);
}

void UpgradeProgressDlg::mouseReleaseEvent(QMouseEvent* event)
{
    UpgradeBaseDialog::dragRelease(m_mousePressed);
    QWidget::mouseReleaseEvent(event);
}

void UpgradeProgressDlg::mouseMoveEvent(QMouseEvent* event)
{
    UpgradeBaseDialog::dragMove(this, event, m_mousePressed, m_dragOffset);
    QWidget::mouseMoveEvent(event);
}
