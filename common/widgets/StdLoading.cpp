/*
 * Animates by repainting: the timer calls refresh(), which requests a paint, and paintEvent()
 * draws one frame and advances m_step. start() and stop() record in m_running whether the spinner
 * should run, while showEvent() and hideEvent() let the timer follow visibility. layoutDots()
 * fills the radii and centres on a resize, and paintEvent() only reads them.
 */
#include "common/widgets/StdLoading.h"

#include "common/widgets/KitFlavour.h"
#include "common/widgets/KitServices.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QColor flavourColor()
{
    if (KitFlavour::isConverter)
        return QColor(116, 47, 226, 255);
    if (KitFlavour::isAccounts)
        return QColor(KitServices::accountsNormalColor());
    return KitServices::colorFromRgba(QStringLiteral("rgba(185, 125, 255, 1)"));
}

} // namespace

StdLoading::StdLoading(QWidget* parent)
    : QWidget(parent)
    , m_color(flavourColor())
    , m_timer(this)
{
    if (KitFlavour::isConverter)
        m_image = QPixmap(QStringLiteral(":/image/loading@2x.png"));
    connect(&m_timer, &QTimer::timeout, this, &StdLoading::refresh);
}

void StdLoading::start()
{
    m_running = true;
    m_timer.setInterval(m_interval);
    // On a hidden widget only m_running is set; showEvent() starts the timer later.
    if (isVisible())
        m_timer.start();
}

void StdLoading::stop()
{
    m_running = false;
    m_timer.stop();
}

void StdLoading::showEvent(QShowEvent*)
{
    if (m_running && !m_timer.isActive())
        m_timer.start();
}

void StdLoading::hideEvent(QHideEvent*)
{
    m_timer.stop();
}

void StdLoading::setColor(const QColor& color)
{
    m_color = color;
}

void StdLoading::setDotCount(int count)
{
    // Two dots at least: the radius step divides by count - 1.
    m_dotCount = std::max(2, count);
}

void StdLoading::setMaxDotSize(float size)
{
    m_maxDotSize = size;
}

void StdLoading::setMinDotSize(float size)
{
    m_minDotSize = size;
}

void StdLoading::enableImageMode()
{
    m_imageMode = true;
}

void StdLoading::refresh()
{
    update();
}

void StdLoading::resizeEvent(QResizeEvent*)
{
    layoutDots();
}

void StdLoading::layoutDots()
{
    const float side = std::min(width(), height());
    const float half = side / 2;
    // Leaves room for half the largest dot and one pixel: at 60 by 60 with the default sizes, 30 -
    // 4 - 1 = 25.
    m_ringRadius = half - m_maxDotSize / 2 - 1;
    // Sizes are diameters, hence the final halving: 8 dots from size 8 to 3 get radii from 4 down
    // to 1.5.
    const float radiusStep = (m_maxDotSize - m_minDotSize) / (m_dotCount - 1) / 2;
    const float angleStep = 360.0f / m_dotCount;
    m_radii.clear();
    m_centres.clear();
    for (int i = 0; i < m_dotCount; ++i) {
        m_radii.append(m_maxDotSize / 2 - i * radiusStep);
        // Degrees to radians. Dot 0 lies at the right and the index runs clockwise, so dot 2 of 8
        // is at the bottom.
        const double angle = -(angleStep * i) * 0.017453292;
        m_centres.append(
            QPointF(half + m_ringRadius * std::cos(angle), half - m_ringRadius * std::sin(angle)));
    }
}

void StdLoading::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_color);
    painter.setBrush(QBrush(m_color, Qt::SolidPattern));

    if (m_imageMode) {
        // Five degrees a paint, so 72 paints make a full turn.
        m_step += 5;
        painter.translate(width() / 2, height() / 2);
        painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
        painter.save();
        painter.rotate(m_step);
        painter.drawPixmap(QRect(-width() / 2, -height() / 2, width(), height()), m_image);
        painter.restore();
        return;
    }

    // Taken from the laid-out dots, not m_dotCount, which may have changed since; before the first
    // layout it is 0 and the loop is skipped.
    const int count = m_centres.size();
    for (int i = 0; i < count; ++i) {
        painter.setPen(m_color);
        // Rank 0 is the largest dot. At step 3 of 8, dot 3 has rank 0, dot 2 rank 1 and dot 4 rank
        // 7. Adding count keeps the dividend positive.
        const int rank = (m_step + count - i) % count;
        const qreal radius = m_radii.at(rank);
        painter.drawEllipse(m_centres.at(i), radius, radius);
    }
    ++m_step;
}
