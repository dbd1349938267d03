#include "UpgradeFlow.h"

#include "ModalRunner.h"
#include "Upgrade.h"
#include "Upgrade10Dlg.h"
#include "UpgradeChecking.h"
#include "UpgradeForce10Dlg.h"
#include "UpgradeProgress10Dlg.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace UpgradeFlow {

void offerUpdate(QWidget* mainWindow)
{
    Upgrade* upgrade = Upgrade::instance();
    // The check offers nothing to a system below the manifest's requirement; asked again here,
    // since this is where an update is offered.
    if (!upgrade->isOsSupported())
        return;
    if (upgrade->isForceUpdate()) {
        UpgradeForce10Dlg dialog(nullptr);
        dialog.setVersion(upgrade->onlineVersion());
        dialog.setRemark(upgrade->remark());
        ModalRunner::exec(&dialog);
        return;
    }
    Upgrade10Dlg dialog(mainWindow);
    dialog.setVersion(upgrade->onlineVersion());
    dialog.setRemark(upgrade->remark());
    ModalRunner::exec(&dialog);
}

void showChecking(QWidget* parent)
{
    if (Upgrade::isUpgradeDialogShown()) {
        if (UpgradeProgress10Dlg* window = UpgradeProgress10Dlg::instance()) {
            window->showMinimized();
            window->showNormal();
            window->raise();
        }
        return;
    }
    UpgradeChecking checking(false, parent);
    ModalRunner::exec(&checking);
}

} // namespace UpgradeFlow
