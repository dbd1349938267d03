/*
 * Emits, on mouse release, the pointer's x as a share of the width, scaled to maximum().
 */
#include "common/widgets/LSlider.h"

#include <QMouseEvent>

LSlider::LSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
}

LSlider::LSlider(QWidget* parent)
    : QSlider(parent)
{
}

void LSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    if (width() <= 0)
        return;
    // At x 50 of 200 with maximum 100, this emits 25.
    const double ratio = static_cast<double>(event->pos().x()) / width();
    emit clickvValueChanged(static_cast<int>(ratio * maximum()));
}
