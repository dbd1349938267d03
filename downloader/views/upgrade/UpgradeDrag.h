#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Moves a frameless update window with the left mouse button: the press fixes where the pointer
// holds the window, each move keeps it there. A maximised window does not move.
class UpgradeDrag final
{
public:
    void press(QWidget* window, QMouseEvent* event);
    void move(QWidget* window, QMouseEvent* event);
    void release() { m_dragging = false; }
    bool isDragging() const { return m_dragging; }

private:
    bool m_dragging = false;
    QPoint m_dragOffset;
};
