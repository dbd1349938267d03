/*
 * Shows the volume as a slider and a percentage inside a painted bubble with an arrow below it.
 * Slider changes go through onVolumeChanged, which updates the text and emits changeCurrentVolume;
 * the wheel and a restored volume take the same path by moving the slider. The geometry rests on
 * m_margin, which leaves room around the bubble for the shadow.
 */
#include "downloader/views/player/VolumeWd.h"

#include "common/core/Teardown.h"

#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QWheelEvent>

VolumeWd::VolumeWd(QWidget* parent)
    : QDialog(parent)
    , m_slider(new QSlider(Qt::Vertical, this))
    , m_label(new QLabel(this))
{
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 38));
    shadow->setBlurRadius(15);
    setGraphicsEffect(shadow);

    m_slider->setGeometry(m_margin + 22, m_margin + 14, 20, 148);
    m_label->setGeometry(m_margin, m_margin + 172, 64, 16);
    m_label->setAlignment(Qt::AlignHCenter);
    m_label->setStyleSheet(QStringLiteral(
        "font-size: 14px; font-weight: 460; font-family: Open Sans; color: rgba(16, 20, 23, 1);"));
    // With a margin of 15 and an arrow height of 6 this makes 94 by 242.
    setFixedSize(2 * m_margin + 64, m_arrowHeight + 2 * m_margin + 206);
    // Text and slider get their start value before the connect below, so building the popup does
    // not emit a volume change.
    setVolumeText(50);
    m_slider->setValue(50);
    connect(m_slider, &QSlider::valueChanged, this, &VolumeWd::onVolumeChanged);
    m_slider->setStyleSheet(QStringLiteral(
        "QSlider::groove:vertical { background: transparent; width: 4px; border-radius: 2px; top: 6px; bottom: 6px; }"
        "QSlider::handle:vertical { width: 12px; height: 12px; margin: -4px -4px; border: none; border-radius: 6px;"
        " background: rgba(185, 125, 255, 1); }"
        "QSlider::sub-page:vertical { background: rgba(239, 239, 239, 1); border-radius: 2px; }"
        "QSlider::add-page:vertical { background: rgba(185, 125, 255, 1); border-radius: 2px; }"));
}

VolumeWd::~VolumeWd()
{
    Teardown::detach(this);
}

void VolumeWd::setVolumeText(int volume)
{
    m_label->setText(QString::number(volume) + QLatin1Char('%'));
}

// 97 is passed on as 97, while 98 and 99 both become 100.
void VolumeWd::onVolumeChanged(int value)
{
    // The slider stops at 99: its top counts as full volume.
    if (value >= 98)
        value = 100;
    setVolumeText(value);
    emit changeCurrentVolume(value);
}

void VolumeWd::onNotifyHistoryVolume(int volume)
{
    // The text is set separately because the slider signals only when its value changes. With the
    // slider already at 99, a volume of 100 would otherwise not reach the label.
    setVolumeText(volume);
    m_slider->setValue(volume);
}

void VolumeWd::wheelEvent(QWheelEvent* event)
{
    QDialog::wheelEvent(event);
    const int delta = event->angleDelta().y();
    int value = m_slider->value();
    // Only the sign of the delta counts, and the step of 5 stops at the ends: 96 goes to 100 and 4
    // goes to 0.
    if (delta > 0)
        value = value > 95 ? 100 : value + 5;
    else if (delta < 0)
        value = value < 5 ? 0 : value - 5;
    m_slider->setValue(value);
    setVolumeText(value);
}

void VolumeWd::focusOutEvent(QFocusEvent* event)
{
    // Focus also leaves when the slider inside the popup takes it. With the cursor still over the
    // popup it is taken back, otherwise the popup closes.
    const QRect area(mapToGlobal(QPoint(0, 0)), size());
    if (area.contains(QCursor::pos()))
        setFocus();
    else
        hide();
    QDialog::focusOutEvent(event);
}

void VolumeWd::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(m_margin, m_margin, width() - 2 * m_margin, height() - 2 * m_margin, m_radius, m_radius);
    // At 94 by 242 the bubble ends at y 227, and the arrow runs from x 41 to 53 there with its tip
    // at (47, 233).
    const QPoint arrow[3] = { QPoint((width() - m_arrowWidth) / 2, height() - m_margin),
        QPoint(width() / 2, height() + m_arrowHeight - m_margin),
        QPoint((width() + m_arrowWidth) / 2, height() - m_margin) };
    painter.drawPolygon(arrow, 3);
}
