/*
 * Draws a soft, tinted copy of a widget's silhouette beneath the widget itself. The distance is no
 * offset: it enlarges the silhouette on all sides before the blur, and together with the blur
 * radius it sets how far the effect reaches beyond the source.
 */
#include "common/widgets/CustomShadowEffect.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

// Qt's exported image blur (QtWidgets, used by its own drop-shadow effect).
Q_DECL_IMPORT void qt_blurImage(
    QPainter* p, QImage& blurImage, qreal radius, bool quality, bool alphaOnly, int transposed = 0);

CustomShadowEffect::CustomShadowEffect(QObject* parent)
    : QGraphicsEffect(parent)
{
}

void CustomShadowEffect::setDistance(double distance)
{
    m_distance = distance;
    updateBoundingRect();
}

void CustomShadowEffect::setBlurRadius(double blurRadius)
{
    m_blurRadius = blurRadius;
    updateBoundingRect();
}

void CustomShadowEffect::setColor(const QColor& color)
{
    m_color = color;
}

QRectF CustomShadowEffect::boundingRectFor(const QRectF& rect) const
{
    // With the 6 and 20 that setCustomShadowEffect uses, the area grows by 26 pixels on each side.
    const qreal delta = m_distance + m_blurRadius;
    return rect.united(rect.adjusted(-delta, -delta, delta, delta));
}

void CustomShadowEffect::draw(QPainter* painter)
{
    if (m_distance + m_blurRadius <= 0) {
        drawSource(painter);
        return;
    }

    QPoint offset;
    const QPixmap pixmap
        = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (pixmap.isNull())
        return;

    const QTransform saved = painter->worldTransform();
    // The pixmap and offset are in device coordinates, so the painter's transform must not apply
    // again.
    painter->setWorldTransform(QTransform());

    const QSize target(static_cast<int>(pixmap.width() + 2 * m_distance),
        static_cast<int>(pixmap.height() + 2 * m_distance));
    QImage silhouette(target, QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(Qt::transparent);
    {
        QPainter p(&silhouette);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // Stretching and shifting spread the shape evenly: a pixmap 200 wide with distance 6
        // becomes 212 wide and runs from -6 to 206.
        p.drawPixmap(QPointF(-m_distance, -m_distance), pixmap.scaled(target, Qt::IgnoreAspectRatio));
    }

    QImage blurred(target, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(Qt::transparent);
    {
        QPainter p(&blurred);
        qt_blurImage(&p, silhouette, m_blurRadius, false, true);
    }

    {
        QPainter p(&blurred);
        // Keeps the blurred alpha and replaces the colour, which the alpha-only blur leaves
        // without meaning.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(blurred.rect(), m_color);
    }

    painter->drawImage(offset, blurred);
    painter->drawPixmap(offset, pixmap);
    painter->setWorldTransform(saved);
}

void setCustomShadowEffect(QWidget* widget)
{
    auto* effect = new CustomShadowEffect(widget);
    effect->setBlurRadius(20);
    effect->setDistance(6);
    effect->setColor(QColor(200, 200, 200, 80));
    // The widget takes ownership of the effect and deletes one that was set before.
    widget->setGraphicsEffect(effect);
}
