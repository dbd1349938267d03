#pragma once

#include <QColor>
#include <QGraphicsEffect>

// A soft, tinted shadow around a widget's painted content: the content's silhouette, enlarged by
// twice the distance, shifted up and left by the distance, blurred and coloured. Each repaint blurs
// a full-size image, so it belongs on dialogs and main windows, never on list rows.
class CustomShadowEffect final : public QGraphicsEffect
{
    Q_OBJECT
    Q_DISABLE_COPY(CustomShadowEffect)

public:
    explicit CustomShadowEffect(QObject* parent = nullptr);

    void setDistance(double distance);
    void setBlurRadius(double blurRadius);
    void setColor(const QColor& color);

    double distance() const { return m_distance; }
    double blurRadius() const { return m_blurRadius; }
    QColor color() const { return m_color; }

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    double m_distance = 4.0;
    double m_blurRadius = 10.0;
    QColor m_color = QColor(0, 0, 0, 80);
};

// Puts a CustomShadowEffect with the suite's standard values on the widget, which owns it.
void setCustomShadowEffect(QWidget* widget);
