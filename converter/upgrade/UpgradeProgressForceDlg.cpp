/*
 * Drives the forced update from download to installer start. The constructor starts the download,
 * whose signals lead to progress, failure or completion; completion shows the second page and,
 * through a short timer, tries the installer. One button serves both retry and install, and
 * m_downloadFinished decides which of the two a click means. An installer that is rejected sends
 * the dialog back to its download state, and m_installerRejected makes the next download start
 * afresh.
 */
#include "converter/upgrade/UpgradeProgressForceDlg.h"
#include "ui_UpgradeProgressForceDlg.h"

#include "common/core/Teardown.h"
#include "common/widgets/ModalRunner.h"
#include "converter/upgrade/StdUpgradeManager.h"
#include "converter/upgrade/Upgrade.h"
#include "converter/upgrade/UpgradeProgressForceCloseDlg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTextDocument>

// m_download is given the address of m_fileDownloader, so the client must stay declared before it
// in the class: members are built in declaration order and destroyed in reverse, which keeps the
// client alive as long as its user.
UpgradeProgressForceDlg::UpgradeProgressForceDlg(QWidget* parent)
    : UpgradeBaseDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeProgressForceDlg>())
    , m_download(&m_fileDownloader)
{
    m_ui->setupUi(this);
    Upgrade::setParagraph(m_ui->textBrowser, introText());
    Upgrade::setParagraph(m_ui->textBrowser_2, tr("Downloaded latest version, click \"Install Now\" to proceed."));
    // Two lines, as most languages need, fit the note's height without a scroll bar.
    m_ui->textBrowser_2->document()->setDocumentMargin(Upgrade::TwoLineNoteMargin);
    setModal(true);
    makeFrameless(this, true);

    m_ui->stackedWidget->setCurrentIndex(0);
    m_ui->failedLabel->hide();
    m_ui->progressLabel->show();
    m_ui->retryBtn->hide();
    // The 100 ms single shot returns control to the event loop after the page switch, so the
    // completed page can be painted before startInstaller() is called.
    m_installTimer.setSingleShot(true);
    m_installTimer.setInterval(100);

    connect(m_ui->retryBtn, &QPushButton::clicked, this, &UpgradeProgressForceDlg::onRetryBtnClicked);
    connect(m_ui->clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeProgressForceDlg::onClickHereDownloadClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeProgressForceDlg::onCloseClicked);
    connect(&m_installTimer, &QTimer::timeout, this, &UpgradeProgressForceDlg::offerInstall);
    connect(&m_download, &InstallerDownload::sProgress, this, &UpgradeProgressForceDlg::onDownloading);
    connect(&m_download, &InstallerDownload::sFinished, this, &UpgradeProgressForceDlg::onDownloadFinished);
    connect(&m_download, &InstallerDownload::sFailed, this, &UpgradeProgressForceDlg::onDownloadFailed);

    // Started after the connections are made, so that a signal sent from within start() would
    // already find its slot, and after the widgets have their initial state, which such a slot may
    // change.
    startDownload(true);
    Upgrade::centerOnParent(this);
    setShadowEffect(m_ui->widget);
}

UpgradeProgressForceDlg::~UpgradeProgressForceDlg()
{
    Teardown::detach(this);
    m_installTimer.stop();
    m_download.abort();
}

QString UpgradeProgressForceDlg::introText()
{
    return tr("Available updates will be downloaded and installed automatically, or you can manually download updates from our website.");
}

void UpgradeProgressForceDlg::startDownload(bool removeExisting)
{
    StdUpgradeManager* manager = StdUpgradeManager::instance();
    // The path is kept because runInstaller() later starts the file from the same place, possibly
    // several times, without working it out again.
    m_filePath = Upgrade::installerPath(manager->cacheDir());
    m_download.start(manager->downloadFileUrl(), m_filePath, removeExisting);
}

void UpgradeProgressForceDlg::onDownloading(qlonglong downloadedSize, qlonglong totoalSize)
{
    Upgrade::showPercent(m_ui->progressBar, m_ui->progressLabel, Upgrade::downloadPercent(downloadedSize, totoalSize));
}

void UpgradeProgressForceDlg::onDownloadFinished()
{
    // From here on a click on the button runs the installer instead of downloading.
    m_downloadFinished = true;
    // Sets the full 100 itself rather than relying on a last progress report having reached it.
    Upgrade::showPercent(m_ui->progressBar, m_ui->progressLabel, 100);
    m_ui->stackedWidget->setCurrentIndex(1);
    m_installTimer.start();
}

void UpgradeProgressForceDlg::offerInstall()
{
    // The button is renamed and shown before the installer is tried, so that a postponed or failed
    // start leaves "Install" on the page. A rejected file turns it back into "Retry" inside
    // runInstaller().
    m_ui->retryBtn->setText(tr("Install"));
    m_ui->retryBtn->show();
    runInstaller();
}

void UpgradeProgressForceDlg::onDownloadFailed()
{
    // m_downloadFinished is still false here, so a click on the button leads to startDownload().
    m_ui->retryBtn->show();
    m_ui->failedLabel->show();
    m_ui->progressLabel->hide();
}

void UpgradeProgressForceDlg::onRetryBtnClicked()
{
    if (m_downloadFinished) {
        runInstaller();
        return;
    }
    m_ui->failedLabel->hide();
    m_ui->progressLabel->show();
    m_ui->retryBtn->hide();
    // A rejected installer is no part of a good one: it is fetched again from the start.
    const bool afresh = m_installerRejected;
    // The flag is used up by one retry. After a rejection the first Retry passes true to
    // startDownload(); if that download fails in turn, the flag is already false and the next
    // Retry passes false, just as after an ordinary failure.
    if (afresh) {
        m_installerRejected = false;
        Upgrade::clearUnverified(m_ui->textBrowser, introText());
    }
    startDownload(afresh);
}

// Called by the timer after a download and by each click on "Install". Started changes nothing in
// the dialog; Postponed and NotStarted keep m_downloadFinished true, so the same file can be tried
// again; whatever other outcome there is falls through to the reset at the end, which returns to
// the download page.
void UpgradeProgressForceDlg::runInstaller()
{
    const Upgrade::InstallerStart outcome = Upgrade::startInstaller(m_filePath);
    if (outcome == Upgrade::InstallerStart::Started)
        return;
    if (outcome == Upgrade::InstallerStart::Postponed) {
        // The completed page stays, and "Install" asks again.
        m_installTimer.stop();
        return;
    }
    if (outcome == Upgrade::InstallerStart::NotStarted) {
        // The download is good: the completed page stays, and "Install" tries again.
        m_installTimer.stop();
        Upgrade::showNotStarted(m_ui->textBrowser_2);
        return;
    }
    // An installer that fails its check, or came empty, is a failed download: no "completed"
    // page and nothing to install, but Retry and the link to download it by hand.
    m_installTimer.stop();
    // The two flags change together: the first makes the button download again, the second makes
    // that download replace the rejected file.
    m_downloadFinished = false;
    m_installerRejected = true;
    m_ui->stackedWidget->setCurrentIndex(0);
    Upgrade::showPercent(m_ui->progressBar, m_ui->progressLabel, 0);
    Upgrade::showUnverified(m_ui->textBrowser);
    m_ui->retryBtn->setText(tr("Retry"));
    m_ui->retryBtn->show();
    m_ui->progressLabel->hide();
    m_ui->failedLabel->show();
}

void UpgradeProgressForceDlg::onClickHereDownloadClicked()
{
    Upgrade::openDownloadPage();
}

void UpgradeProgressForceDlg::onCloseClicked()
{
    // Lives on the stack for the length of the exec() call. Nothing here pauses the download while
    // the question is open, and answering "No" leaves the dialog's state as it was.
    UpgradeProgressForceCloseDlg confirmation(this);
    confirmation.setContentText(tr("Exit will close %1 and stop update. \nAre you sure you want to exit?")
                                    .arg(StdUpgradeManager::instance()->appName()));
    ModalRunner::exec(&confirmation);
}

void UpgradeProgressForceDlg::keyPressEvent(QKeyEvent* event)
{
    // No key is passed on to the base class. QDialog would answer Esc with reject(), which hides
    // the dialog without asking closeEvent(), and Enter by pressing a default button.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
}

void UpgradeProgressForceDlg::closeEvent(QCloseEvent* event)
{
    // An ignored close event keeps the window open and makes close() return false, so code that
    // ends the program cannot count on this window agreeing to close.
    event->ignore();
}
