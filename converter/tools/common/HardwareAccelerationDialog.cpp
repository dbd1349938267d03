/*
 * Shows two check boxes that write straight to the shared configuration, and reports on closing
 * whether the configuration differs from what it was at opening. The constructor takes the opening
 * values, the toggle slots store changes and send a usage event when a switch goes on, and
 * closeEvent() compares the two.
 */
#include "converter/tools/common/HardwareAccelerationDialog.h"
#include "ui_HardwareAccelerationDialog.h"

#include "common/core/GAnalytics.h"
#include "common/core/Teardown.h"
#include "converter/app/Config.h"

#include <QCloseEvent>

HardwareAccelerationDialog::HardwareAccelerationDialog(QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::HardwareAccelerationDialog>())
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::Popup | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setCaptionVisible(false);
    setMovable(false);
    setCaptionHeight(0);
    m_ui->setupUi(contentFrame());
    contentFrame()->resize(268, 80);
    contentFrame()->setFocusPolicy(Qt::NoFocus);
    fitToContent();
    setBorderRadius(4);
    enableCloseOnMarginPress();

    Config* config = Config::instance();
    // Kept for the comparison in closeEvent(). The box is set before its signal is connected, so
    // showing the stored value neither writes it back nor sends an event.
    m_hardwareAtOpening = config->isHardwareAccelerationEnabled();
    m_ui->checkBox_hwacc->setChecked(m_hardwareAtOpening);
    connect(
        m_ui->checkBox_hwacc, &QCheckBox::stateChanged, this, &HardwareAccelerationDialog::onHardwareToggled);

    m_ultrafastAtOpening = config->isUltrafastConversionEnabled();
    m_ui->checkBox_urtalfastconversion->setChecked(m_ultrafastAtOpening);
    connect(m_ui->checkBox_urtalfastconversion, &QCheckBox::stateChanged, this,
        &HardwareAccelerationDialog::onUltrafastToggled);

    setFocus();
}

HardwareAccelerationDialog::~HardwareAccelerationDialog()
{
    Teardown::detach(this);
}

void HardwareAccelerationDialog::onHardwareToggled(int)
{
    // The state is read from the box, so the signal's argument is not needed.
    const bool on = m_ui->checkBox_hwacc->isChecked();
    Config::instance()->setHardwareAccelerationEnabled(on);
    if (on)
        GAnalytics::instance()->sendEvent(QStringLiteral("high_speed_hardware_acceleration"));
}

void HardwareAccelerationDialog::onUltrafastToggled(int)
{
    const bool on = m_ui->checkBox_urtalfastconversion->isChecked();
    if (on)
        GAnalytics::instance()->sendEvent(QStringLiteral("high_speed_ultrafast_conversion"));
    Config::instance()->setUltrafastConversionEnabled(on);
}

void HardwareAccelerationDialog::closeEvent(QCloseEvent* event)
{
    Config* config = Config::instance();
    // The values are compared, not the clicks: a switch turned on and off again counts as
    // unchanged and emits nothing.
    if (!m_reported
        && (config->isHardwareAccelerationEnabled() != m_hardwareAtOpening
            || config->isUltrafastConversionEnabled() != m_ultrafastAtOpening)) {
        // Set before the signal, so that a second close, even one made by a receiver, does not
        // report again.
        m_reported = true;
        emit sHardwareAccelerationConfigChanged();
    }
    BaseDialog::closeEvent(event);
}
