#include "converter/upgrade/StdUpgradeManager.h"

#include "common/widgets/ModalRunner.h"
#include "converter/upgrade/Upgrade.h"
#include "converter/upgrade/UpgradeChecking.h"
#include "converter/upgrade/UpgradeProgressDlg.h"

StdUpgradeManager* StdUpgradeManager::instance()
{
    static StdUpgradeManager manager;
    return &manager;
}

void StdUpgradeManager::setProgramEnd(std::function<bool()> mayEnd, std::function<void()> end)
{
    m_mayEnd = std::move(mayEnd);
    m_end = std::move(end);
}

bool StdUpgradeManager::mayEndProgram() const
{
    return !m_mayEnd || m_mayEnd();
}

void StdUpgradeManager::endProgram() const
{
    if (m_end)
        m_end();
}

void StdUpgradeManager::silentCheck()
{
    Upgrade::instance()->setSilent(true);
    Upgrade::instance()->checkUpdate();
}

void StdUpgradeManager::checkForUpdates()
{
    Upgrade* upgrade = Upgrade::instance();
    upgrade->setSilent(false);
    if (Upgrade::isUpgradeDialogShown()) {
        // The installer is already on its way: bring its window back instead.
        upgrade->setSilent(false);
        if (UpgradeProgressDlg* window = UpgradeProgressDlg::instance()) {
            window->showMinimized();
            window->showNormal();
        }
        return;
    }
    if (upgrade->isChecking()) {
        // The silent request still runs; with the flag cleared its answer is shown like this one's.
        upgrade->setSilent(false);
        return;
    }
    UpgradeChecking checking(nullptr);
    ModalRunner::exec(&checking);
}
