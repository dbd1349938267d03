#pragma once

#include <QPoint>
#include <QScrollBar>

class QTimer;

// The vertical scroll bar of the download lists. While the user holds the handle after moving it
// vertically, it ticks at a steady pace so that the list can slide its window of rows when the
// bar stands at an end.
class CustomScrollBar final : public QScrollBar
{
    Q_OBJECT
    Q_DISABLE_COPY(CustomScrollBar)

public:
    // A paced tick rather than one per pass of the event loop: sliding a window of rows on every
    // pass would keep the GUI thread busy for as long as the button is held.
    static constexpr int TickIntervalMs = 30;

    explicit CustomScrollBar(QWidget* parent);

    bool isTicking() const;

signals:
    void sSliderMoving();
    void visibilityChanged(bool isVisible);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_pressed = false;
    QPoint m_pressPoint;
    QTimer* m_tickTimer;
};
