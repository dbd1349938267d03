/*
 * Holds the user at a required update by refusing the usual ways to dismiss a dialog. Its two
 * buttons each open a further modal dialog as a child, one to download and one to confirm
 * quitting, and wait for it to end.
 */
#include "converter/upgrade/UpgradeForceDlg.h"
#include "ui_UpgradeForceDlg.h"

#include "common/core/Teardown.h"
#include "common/widgets/ModalRunner.h"
#include "converter/upgrade/StdUpgradeManager.h"
#include "converter/upgrade/Upgrade.h"
#include "converter/upgrade/UpgradeProgressForceCloseDlg.h"
#include "converter/upgrade/UpgradeProgressForceDlg.h"

#include <QCloseEvent>
#include <QKeyEvent>

UpgradeForceDlg::UpgradeForceDlg(QWidget* parent)
    : UpgradeBaseDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeForceDlg>())
{
    m_ui->setupUi(this);
    setModal(true);
    makeFrameless(this, true);
    Upgrade::guardLinks(m_ui->releaseNotesText);
    connect(m_ui->updateBtn, &QPushButton::clicked, this, &UpgradeForceDlg::onUpdateClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeForceDlg::onCloseClicked);
    Upgrade::centerOnParent(this);
    setShadowEffect(m_ui->widget);
}

UpgradeForceDlg::~UpgradeForceDlg()
{
    Teardown::detach(this);
}

void UpgradeForceDlg::setVersion(const QString& version)
{
    Q_UNUSED(version)
}

void UpgradeForceDlg::setReleaseNotes(const QString& notes)
{
    m_ui->releaseNotesText->setHtml(
        QStringLiteral("<p>You are using an outdated version. Please update now to continue. It only takes a few moments.</p>")
        + notes);
}

void UpgradeForceDlg::onUpdateClicked()
{
    // Hidden with hide(), because close() would be refused by closeEvent.
    hide();
    UpgradeProgressForceDlg download(this);
    // Blocks until the download dialog ends; it lives on the stack and is destroyed when this slot
    // returns.
    ModalRunner::exec(&download);
}

void UpgradeForceDlg::onCloseClicked()
{
    UpgradeProgressForceCloseDlg confirmation(this);
    confirmation.setContentText(tr("Exit will close %1 and stop update. \nAre you sure you want to exit?")
                                    .arg(StdUpgradeManager::instance()->appName()));
    ModalRunner::exec(&confirmation);
}

void UpgradeForceDlg::keyPressEvent(QKeyEvent* event)
{
    // No key is passed on to QDialog, which would reject the dialog on Esc and click the default
    // button on Enter.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
}

void UpgradeForceDlg::closeEvent(QCloseEvent* event)
{
    // An ignored close event leaves the dialog open, whether it came from close() or from the
    // window system.
    event->ignore();
}
