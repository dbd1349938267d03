/*
 * Runs a manual check behind a progress dialog: the constructor wires the result signal, sends the
 * request and starts the bar. The dialog then ends either by the user, which marks the check
 * cancelled, or by the result signal, which does not.
 */
#include "converter/upgrade/UpgradeChecking.h"
#include "ui_UpgradeChecking.h"

#include "common/core/Teardown.h"
#include "converter/upgrade/Upgrade.h"

UpgradeChecking::UpgradeChecking(QWidget* parent)
    : UpgradeBaseDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeChecking>())
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Check for Updates"));
    makeFrameless(this, false);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(Upgrade::instance(), &Upgrade::sOverCheckdlg, this, &UpgradeChecking::onOverCheckUpgrade);
    Upgrade::centerOnParent(this);
    // Comes after the sOverCheckdlg connection, so the result cannot arrive before this dialog
    // listens for it.
    Upgrade::instance()->checkUpdate();
    connect(&m_progress, &StepProgress::sProgress, m_ui->progressBar, &QProgressBar::setValue);
    m_progress.start();
    setShadowEffect(m_ui->widget);
}

UpgradeChecking::~UpgradeChecking()
{
    Teardown::detach(this);
}

void UpgradeChecking::onCloseClicked()
{
    // Only sets the flag; the request is not aborted here.
    Upgrade::instance()->setCheckCancelled(true);
    close();
}

void UpgradeChecking::onOverCheckUpgrade()
{
    hide();
    close();
}

void UpgradeChecking::onTimeout()
{
    m_progress.step();
}
