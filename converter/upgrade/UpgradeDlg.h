#pragma once

#include "converter/upgrade/UpgradeBaseDialog.h"

#include <memory>

namespace Ui {
class UpgradeDlg;
}

// "Update Available": the new version and its release notes; "Update" hands over to the
// installer-download window, "Not Now" and the close button put it off. Built once per run and
// shown again for later results.
class UpgradeDlg final : public UpgradeBaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeDlg)

public:
    explicit UpgradeDlg(QWidget* parent);
    ~UpgradeDlg() override;

    void setVersion(const QString& version);
    void setReleaseNotes(const QString& notes);

public slots:
    void onUpdateClicked();
    void onCloseClicked();

private:
    std::unique_ptr<Ui::UpgradeDlg> m_ui;
};
