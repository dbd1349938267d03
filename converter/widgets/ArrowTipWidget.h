#pragma once

#include <QColor>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// A dark frameless tool tip: a rounded box with a white text and, optionally, a small arrow under
// it pointing down at what it explains.
class ArrowTipWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ArrowTipWidget)

public:
    explicit ArrowTipWidget(QWidget* parent = nullptr);

    // Sizes the tip to the text: h and v are the insets around it, the arrow takes arrowHeight
    // more at the bottom; topInset false puts the text at the very top.
    void setText(const QString& text, bool arrowShown, int arrowX, int arrowWidth, int arrowHeight, int h,
        int v, bool topInset);
    void setArrowX(int x);
    void setBackgroundColor(const QColor& color);

    QString text() const;
    int arrowX() const { return m_arrowX; }
    int arrowWidth() const { return m_arrowWidth; }
    int arrowHeight() const { return m_arrowHeight; }
    bool isArrowShown() const { return m_arrowShown; }
    QColor backgroundColor() const { return m_background; }
    QLabel* label() const { return m_label; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_arrowX = 50;
    int m_arrowWidth = 15;
    int m_arrowHeight = 10;
    int m_radius = 4;
    QLabel* m_label = nullptr;
    bool m_arrowShown = false;
    QHBoxLayout* m_layout = nullptr;
    QColor m_background;
};
