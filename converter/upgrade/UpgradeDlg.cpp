/*
 * Offers an update and, if accepted, puts the installer-download window in its place. The setters
 * replace the shown version and notes, so the same dialog can serve a later result.
 */
#include "converter/upgrade/UpgradeDlg.h"
#include "ui_UpgradeDlg.h"

#include "common/core/Teardown.h"
#include "converter/upgrade/Upgrade.h"
#include "converter/upgrade/UpgradeProgressDlg.h"

UpgradeDlg::UpgradeDlg(QWidget* parent)
    : UpgradeBaseDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeDlg>())
{
    m_ui->setupUi(this);
    setModal(true);
    makeFrameless(this, false);
    Upgrade::guardLinks(m_ui->textBrowserReleaseNotes);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &UpgradeDlg::onCloseClicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &UpgradeDlg::onCloseClicked);
    connect(m_ui->btnUpdate, &QPushButton::clicked, this, &UpgradeDlg::onUpdateClicked);
    Upgrade::centerOnParent(this);
    setShadowEffect(m_ui->widget);
}

UpgradeDlg::~UpgradeDlg()
{
    Teardown::detach(this);
}

void UpgradeDlg::setVersion(const QString& version)
{
    m_ui->lblVersion->setText(tr("A new version %1 is available.").arg(version));
}

void UpgradeDlg::setReleaseNotes(const QString& notes)
{
    // Read as HTML, so markup in the notes takes effect; their links fall under the guard set in
    // the constructor.
    m_ui->textBrowserReleaseNotes->setHtml(notes);
}

void UpgradeDlg::onUpdateClicked()
{
    hide();
    // Has no parent and deletes itself on close, so it outlives this dialog's closing. Its
    // constructor already starts the download.
    auto* window = new UpgradeProgressDlg(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    Upgrade::centerOnParent(window);
    window->showMinimized();
    window->showNormal();
    window->raise();
    close();
}

void UpgradeDlg::onCloseClicked()
{
    close();
}
