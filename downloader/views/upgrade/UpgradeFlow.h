#pragma once

class QWidget;

// What the main window does with the update check: it offers the update the check finds, and opens
// the checking dialog on request, or brings back the installer window that is already on its way.
namespace UpgradeFlow {

// The answer to sNeedUpgrade: the forced or the ordinary update dialog, run modally.
void offerUpdate(QWidget* mainWindow);
void showChecking(QWidget* parent);

} // namespace UpgradeFlow
