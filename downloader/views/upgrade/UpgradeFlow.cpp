/*
 * Chooses which update window the user gets, from the state held by Upgrade. Both functions run
 * their dialogs modally from the stack, so each returns only when its dialog has ended.
 */
#include "downloader/views/upgrade/UpgradeFlow.h"

#include "common/widgets/ModalRunner.h"
#include "downloader/views/upgrade/Upgrade.h"
#include "downloader/views/upgrade/Upgrade10Dlg.h"
#include "downloader/views/upgrade/UpgradeChecking.h"
#include "downloader/views/upgrade/UpgradeForce10Dlg.h"
#include "downloader/views/upgrade/UpgradeProgress10Dlg.h"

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
        // The forced dialog gets no parent, while the ordinary one below belongs to the main
        // window.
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
        // The flag is also set by the check-failed dialog. Then there is no installer window to
        // bring forward, and the request ends here without a second check.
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
