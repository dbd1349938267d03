#pragma once

#include "downloader/views/upgrade/UpgradeDrag.h"

#include <QDialog>

#include <memory>

namespace Ui {
class UpgradeForce10Dlg;
}

// "Update Required": the running version may no longer be used. Only "Update" goes on; the X
// offers to quit the whole program. It cannot be closed otherwise.
class UpgradeForce10Dlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeForce10Dlg)

public:
    explicit UpgradeForce10Dlg(QWidget* parent);
    ~UpgradeForce10Dlg() override;

    // The dialog shows no version.
    void setVersion(QString version);
    void setRemark(QString remark);

public slots:
    void onUpdateClicked();
    void onCloseClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::UpgradeForce10Dlg> m_ui;
    UpgradeDrag m_drag;

};
