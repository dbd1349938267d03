#pragma once

#include "common/core/StepProgress.h"
#include "downloader/views/upgrade/UpgradeDrag.h"

#include <QDialog>

#include <memory>

namespace Ui {
class UpgradeChecking;
}

// The modal "Checking for updates..." card: starts a silent check, fills its bar in ten one-second
// steps and hands over to the up-to-date or the check-failed dialog; it closes when an update is
// found, and the main window offers it.
class UpgradeChecking final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeChecking)

public:
    UpgradeChecking(bool unused, QWidget* parent);
    ~UpgradeChecking() override;
    int progress() const;

public slots:
    void onCloseClicked();
    void onCloseUpgradeCheck();
    void onNotNeedUpgrade(bool unsupportOs, QString onlineVersion);
    void onUpgrade404(int retCode);
    void onTimeout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::UpgradeChecking> m_ui;
    UpgradeDrag m_drag;
    StepProgress m_progress;
};
