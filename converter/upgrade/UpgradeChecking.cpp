#include "UpgradeChecking.h"
#include "ui_UpgradeChecking.h"

#include "Upgrade.h"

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
    Upgrade::instance()->checkUpdate();
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &UpgradeChecking::onTimeout);
    m_timer.start();
    setShadowEffect(m_ui->widget);
}

UpgradeChecking::~UpgradeChecking()
{
    m_timer.stop();
}

void UpgradeChecking::onCloseClicked()
{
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
    m_ticks = qMin(m_ticks + 1, 10);
    m_ui->progressBar->setValue(m_ticks * 10);
}
