/*
 * Announces each check through sCheckStarted, and opens the stored download page only for a check
 * that is not silent.
 */
#include "StdUpgradeManager.h"

#include "Utils.h"

#include <QDebug>

StdUpgradeManager* StdUpgradeManager::instance()
{
    static StdUpgradeManager* const manager = new StdUpgradeManager;
    return manager;
}

void StdUpgradeManager::checkForUpdates()
{
    emit sCheckStarted(false);
    openUrl(m_downloadPageUrl);
}

void StdUpgradeManager::silentCheck()
{
    qDebug() << "[Upgrade] silent check requested";
    emit sCheckStarted(true);
}
