#pragma once

#include "common/widgets/Button.h"

#include <QColor>

// A Button that paints its own rounded background and border, the background changing on hover.
// It paints no text or icon: owners place labels on it.
class ButtonV2 final : public Button
{
    Q_OBJECT
    Q_DISABLE_COPY(ButtonV2)

public:
    explicit ButtonV2(QWidget* parent = nullptr);

    void setBackgroundColors(const QColor& hover, const QColor& normal);
    void setBorderColor(const QColor& color);
    void setRadius(int radius);

    QColor currentBackground() const { return m_current; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor m_border = Qt::transparent;
    QColor m_hover = Qt::transparent;
    QColor m_normal = Qt::transparent;
    QColor m_current = Qt::transparent;
    int m_radius = 0;
};
