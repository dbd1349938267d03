/*
 * Moves a window along with the pointer, in screen coordinates.
 */
#include "downloader/views/upgrade/UpgradeDrag.h"

#include <QMouseEvent>
#include <QWidget>

void UpgradeDrag::press(QWidget* window, QMouseEvent* event)
{
    if (m_dragging || window->isMaximized() || event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // Pointer at (500, 300), window at (400, 250): the offset is (100, 50), and a pointer at (520,
    // 310) puts the window at (420, 260).
    m_dragOffset = event->globalPos() - window->geometry().topLeft();
}

void UpgradeDrag::move(QWidget* window, QMouseEvent* event)
{
    if (!m_dragging)
        return;
    window->move(event->globalPos() - m_dragOffset);
    m_dragOffset = event->globalPos() - window->geometry().topLeft();
}
