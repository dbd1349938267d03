#pragma once

#include "converter/upgrade/UpgradeBaseDialog.h"

#include <memory>

namespace Ui {
class UpgradeForceDlg;
}

// "Update Required": the only ways out are "Update", which runs the forced installer download,
// and the close button, which asks whether to quit the program. Close requests and Esc are
// refused. Built once per run.
class UpgradeForceDlg final : public UpgradeBaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeForceDlg)

public:
    explicit UpgradeForceDlg(QWidget* parent);
    ~UpgradeForceDlg() override;

    // The version is not shown here.
    void setVersion(const QString& version);
    void setReleaseNotes(const QString& notes);

public slots:
    void onUpdateClicked();
    void onCloseClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::UpgradeForceDlg> m_ui;
};
