#pragma once

#include "converter/upgrade/UpgradeBaseDialog.h"

#include <memory>

namespace Ui {
class UpgradeLatestVersion;
}

// "You're up to date!" with the running program's version; its only action is to close.
class UpgradeLatestVersion final : public UpgradeBaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeLatestVersion)

public:
    explicit UpgradeLatestVersion(QWidget* parent);
    ~UpgradeLatestVersion() override;

    void setVersion(const QString& version);

public slots:
    void onCloseClicked();

private:
    std::unique_ptr<Ui::UpgradeLatestVersion> m_ui;
};
