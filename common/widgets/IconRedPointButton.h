#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QWidget>

// An icon button that swaps four images by state (normal, hover, disabled, pressed) and can show a
// round badge dot near its top-right corner.
class IconRedPointButton final : public QPushButton
{
public:
    explicit IconRedPointButton(QWidget* parent = nullptr);

    void setNormalPixmap(QPixmap pixmap);
    void setHoverPixmap(QPixmap pixmap);
    void setDisabledPixmap(QPixmap pixmap);
    void setPressedPixmap(QPixmap pixmap);
    void setRedPointGeometry(bool visible, const QRect& rect);

    const QWidget& redPoint() const { return m_redPoint; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Q_DISABLE_COPY(IconRedPointButton)

    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_disabled;
    QPixmap m_pressed;
    QPixmap m_saved;
    QWidget m_redPoint;
    int m_redPointX = 99;
};
