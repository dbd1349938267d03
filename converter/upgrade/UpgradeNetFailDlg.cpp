/*
 * Reports a failed update check and offers the download page as the way round it. The handlers for
 * keys and close requests bypass QDialog's own.
 */
#include "converter/upgrade/UpgradeNetFailDlg.h"
#include "ui_UpgradeNetFailDlg.h"

#include "common/core/Teardown.h"
#include "converter/upgrade/Upgrade.h"

#include <QCloseEvent>
#include <QKeyEvent>

UpgradeNetFailDlg::UpgradeNetFailDlg(QWidget* parent)
    : UpgradeBaseDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeNetFailDlg>())
{
    m_ui->setupUi(this);
    Upgrade::setParagraph(m_ui->textBrowser, tr("Please try again, or you can manually download updates from our website."));
    setModal(true);
    makeFrameless(this, true);
    // Closes the dialog and starts no new check.
    connect(m_ui->retryBtn, &QPushButton::clicked, this, &UpgradeNetFailDlg::onCloseClicked);
    connect(m_ui->clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeNetFailDlg::onClickHereDownloadClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeNetFailDlg::onCloseClicked);
    Upgrade::centerOnParent(this);
    setShadowEffect(m_ui->widget);
}

UpgradeNetFailDlg::~UpgradeNetFailDlg()
{
    Teardown::detach(this);
}

void UpgradeNetFailDlg::onRetryBtnClicked()
{
    close();
}

void UpgradeNetFailDlg::onClickHereDownloadClicked()
{
    // The dialog stays open behind the browser.
    Upgrade::openDownloadPage();
}

void UpgradeNetFailDlg::onCloseClicked()
{
    close();
}

void UpgradeNetFailDlg::keyPressEvent(QKeyEvent* event)
{
    // Esc does nothing because QDialog never sees the key; Enter does not reach its default-button
    // handling either.
    if (event->key() == Qt::Key_Escape)
        event->accept();
}

void UpgradeNetFailDlg::closeEvent(QCloseEvent* event)
{
    // QDialog's handler would call reject(); accepting here just hides the dialog, without the
    // rejected signal.
    event->accept();
}
