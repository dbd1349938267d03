/*
 * Asks whether to leave the forced update and turns the answer into either a quit or a plain
 * close. The owner sets the text first and then runs the dialog. The two refusing buttons go
 * straight to QDialog::close, and the accepting one goes through onCloseClicked().
 */
#include "converter/upgrade/UpgradeProgressForceCloseDlg.h"
#include "ui_UpgradeProgressForceCloseDlg.h"

#include "common/core/Teardown.h"
#include "converter/upgrade/Upgrade.h"

UpgradeProgressForceCloseDlg::UpgradeProgressForceCloseDlg(QWidget* parent)
    : UpgradeBaseDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeProgressForceCloseDlg>())
{
    m_ui->setupUi(this);
    setModal(true);
    makeFrameless(this, false);
    setButtonShadow(m_ui->noBtn);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ui->noBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &UpgradeProgressForceCloseDlg::onCloseClicked);
    Upgrade::centerOnParent(this);
    setShadowEffect(m_ui->widget);
}

UpgradeProgressForceCloseDlg::~UpgradeProgressForceCloseDlg()
{
    Teardown::detach(this);
}

void UpgradeProgressForceCloseDlg::setContentText(const QString& text)
{
    m_ui->labContent->setText(text);
}

void UpgradeProgressForceCloseDlg::onCloseClicked()
{
    // If quitApplication() returns, the close() after it still takes the modal question off the
    // screen.
    Upgrade::quitApplication();
    close();
}
