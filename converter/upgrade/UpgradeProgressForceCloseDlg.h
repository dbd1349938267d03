#pragma once

#include "converter/upgrade/UpgradeBaseDialog.h"

#include <memory>

namespace Ui {
class UpgradeProgressForceCloseDlg;
}

// The question asked when the user tries to leave a forced update: "Yes" ends the whole program
// at once; "No", the close button, Esc and a close request only close the question.
class UpgradeProgressForceCloseDlg final : public UpgradeBaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeProgressForceCloseDlg)

public:
    explicit UpgradeProgressForceCloseDlg(QWidget* parent);
    ~UpgradeProgressForceCloseDlg() override;

    void setContentText(const QString& text);

public slots:
    void onCloseClicked();

private:
    std::unique_ptr<Ui::UpgradeProgressForceCloseDlg> m_ui;
};
