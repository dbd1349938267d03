#pragma once

#include "common/widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class HardwareAccelerationDialog;
}

// A small popup with the two speed switches of conversions. Each toggle is stored at once;
// closing tells, at most once, whether either setting ended up different from when it opened.
class HardwareAccelerationDialog final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(HardwareAccelerationDialog)

public:
    explicit HardwareAccelerationDialog(QWidget* parent);
    ~HardwareAccelerationDialog() override;

signals:
    void sHardwareAccelerationConfigChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onHardwareToggled(int state);
    void onUltrafastToggled(int state);

    std::unique_ptr<Ui::HardwareAccelerationDialog> m_ui;
    bool m_hardwareAtOpening = false;
    bool m_ultrafastAtOpening = false;
    bool m_reported = false;
};
