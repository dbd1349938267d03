#pragma once

#include "common/core/StepProgress.h"
#include "converter/upgrade/UpgradeBaseDialog.h"

#include <memory>

namespace Ui {
class UpgradeChecking;
}

// Shown while a manual check waits for the manifest: a bar that fills over ten seconds, Cancel
// and a close button. Building it sends the request; the check's result closes it.
class UpgradeChecking final : public UpgradeBaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeChecking)

public:
    explicit UpgradeChecking(QWidget* parent);
    ~UpgradeChecking() override;

public slots:
    void onCloseClicked();
    void onOverCheckUpgrade();
    void onTimeout();

private:
    std::unique_ptr<Ui::UpgradeChecking> m_ui;
    StepProgress m_progress;
};
