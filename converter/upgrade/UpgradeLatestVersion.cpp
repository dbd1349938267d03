/*
 * Tells the user that the running version is the newest, with both buttons leading to the same
 * close.
 */
#include "converter/upgrade/UpgradeLatestVersion.h"
#include "ui_UpgradeLatestVersion.h"

#include "common/core/Teardown.h"
#include "converter/upgrade/StdUpgradeManager.h"
#include "converter/upgrade/Upgrade.h"

UpgradeLatestVersion::UpgradeLatestVersion(QWidget* parent)
    : UpgradeBaseDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeLatestVersion>())
{
    m_ui->setupUi(this);
    setModal(true);
    makeFrameless(this, false);
    setButtonShadow(m_ui->okBtn);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    // Read once, while the dialog is built; a later setVersion replaces the text.
    setVersion(StdUpgradeManager::instance()->appVersion());
    Upgrade::centerOnParent(this);
    // Comes after setupUi like every step that uses m_ui, since the form's widgets do not exist
    // before it.
    setShadowEffect(m_ui->widget);
}

UpgradeLatestVersion::~UpgradeLatestVersion()
{
    Teardown::detach(this);
}

void UpgradeLatestVersion::setVersion(const QString& version)
{
    m_ui->versionLabel->setText(tr("You're on the latest version %1").arg(version));
}

void UpgradeLatestVersion::onCloseClicked()
{
    close();
}
