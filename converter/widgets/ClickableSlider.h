#pragma once

#include <QSlider>
#include <QTimer>

#include "converter/widgets/BubbleWidget.h"

// A slider that jumps to where it is clicked and follows the mouse while dragged, instead of
// stepping by pages. It can show a bubble with the value and "%" above the handle, which hides
// itself two seconds after the last change.
class ClickableSlider final : public QSlider
{
    Q_OBJECT
    Q_DISABLE_COPY(ClickableSlider)

public:
    // A handle length of 0 means half of the slider's cross size.
    explicit ClickableSlider(QWidget* parent = nullptr, quint16 handleLength = 0);

    void setBubbleEnabled(bool enabled);
    // Moves the bubble with the owner's window.
    void moveBubbleBy(const QPoint& offset);

    // The value under a point in slider coordinates; the current value when the slider has no
    // room to travel.
    int valueAt(const QPoint& pos) const;
    const BubbleWidget& bubble() const { return m_bubble; }
    const QTimer& hideTimer() const { return m_hideTimer; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void onValueChanged(int value);
    void jumpTo(int value);

    quint16 m_handleLength;
    bool m_moved = false;
    BubbleWidget m_bubble;
    bool m_bubbleEnabled = false;
    QTimer m_hideTimer;
};
