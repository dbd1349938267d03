#pragma once

#include <QPixmap>
#include <QPushButton>

class ArrowTipWidget;

// The converter's image button: its icon follows hover, press and the enabled state, it can show a
// round badge near its top-right corner and a dark tip with a down arrow above it while hovered.
class StdButton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(StdButton)

public:
    explicit StdButton(QWidget* parent = nullptr);

    // Stores the image and shows it at once.
    void setNormalPixmap(const QPixmap& pixmap);
    void setHoverPixmap(const QPixmap& pixmap);
    void setPressedPixmap(const QPixmap& pixmap);
    void setDisabledPixmap(const QPixmap& pixmap);
    // Distance from the right edge to the badge's left edge.
    void setRedPointOffset(int offset);
    void setRedPoint(bool show, const QString& color, const QRect& rect);
    // Creates the tip on first use; later calls resize the same tip to the new text.
    void setTipText(const QString& text);

    QWidget* badge() const { return m_badge; }
    ArrowTipWidget* tip() const { return m_tip; }

signals:
    void sEnter();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeBadge();

    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_disabled;
    QPixmap m_pressed;
    QPixmap m_saved;
    QWidget* m_badge = nullptr;
    int m_badgeOffset = 12;
    ArrowTipWidget* m_tip = nullptr;
};
