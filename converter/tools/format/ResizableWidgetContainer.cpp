/*
 * Keeps the crop frame fitted to the layer as the layer is resized, and passes the frame's
 * newGeometry on.
 */
#include "converter/tools/format/ResizableWidgetContainer.h"

#include "common/core/Teardown.h"
#include "converter/tools/format/ResizableWidget.h"

ResizableWidgetContainer::ResizableWidgetContainer(QWidget* parent)
    : QWidget(parent)
    , m_cropWidget(new ResizableWidget(this, QPoint(0, 0)))
{
    connect(m_cropWidget, &ResizableWidget::newGeometry, this, &ResizableWidgetContainer::newGeometry);
}

ResizableWidgetContainer::~ResizableWidgetContainer()
{
    Teardown::detach(this);
    // Deleted before the base destructor runs, because the frame's destructor still calls its
    // parent; Qt then drops it from the child list.
    delete m_cropWidget;
}

void ResizableWidgetContainer::setCropRect(const QRect& rect)
{
    m_cropWidget->setGeometry(rect);
    // Hidden, the layer gets its size only when shown; a crop placed now is meant for that size.
    m_keepPlacedCrop = !isVisible();
    // The overlay is drawn on this layer, not on the frame, so the layer needs the repaint.
    update();
}

QRect ResizableWidgetContainer::cropRect() const
{
    return m_cropWidget->geometry();
}

int ResizableWidgetContainer::minimumCropSize() const
{
    return ResizableWidget::MinimumSize;
}

void ResizableWidgetContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRect area = rect();
    QRect crop = area;
    if (m_keepPlacedCrop) {
        const QRect placed = m_cropWidget->geometry().intersected(area);
        // On a 640 wide layer, a 100 wide crop placed at x 630 keeps 10 pixels, below the minimum
        // of 20, and the whole layer is used instead.
        if (placed.width() >= minimumCropSize() && placed.height() >= minimumCropSize())
            crop = placed;
    }
    m_cropWidget->setGeometry(crop);
}

void ResizableWidgetContainer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_keepPlacedCrop = false;
}
