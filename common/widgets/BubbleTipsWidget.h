#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

// A grey bubble with a small arrow that explains a watched widget: shown above or below it on
// hover and hidden when the pointer leaves, or, with the close button, kept until closed.
class BubbleTipsWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(BubbleTipsWidget)

public:
    enum ArrowSide
    {
        ArrowLeft = 1,
        ArrowTop = 2,
        ArrowRight = 3,
        ArrowBottom = 4
    };

    BubbleTipsWidget(QWidget* parent, bool showClose);
    ~BubbleTipsWidget() override;

    void setWatchedWidget(QWidget* widget);
    void setBackgroundColor(int r, int g, int b, int a);
    // position: the arrow's place along its side, as a fraction of the bubble's width or height.
    void setArrow(int side, double position);
    void setTipText(const QString& text, const QColor& color, bool wordWrap);
    void setTextWidth(int width);
    // Shows the bubble beside the watched widget, its arrow pointing at it.
    void showAtWatchedWidget();

    QColor backgroundColor() const { return m_backgroundColor; }
    int arrowSide() const { return m_arrowSide; }
    double arrowPosition() const { return m_arrowPosition; }

signals:
    void sTipResult();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateCloseButtonStyle();
    // The rounded bubble and its arrow, as painted.
    QPainterPath bubblePath() const;
    // Where nothing composites, the see-through band around the bubble shows black: the window
    // is then cut to the bubble's shape.
    void applyShape();

    bool m_showClose;
    QColor m_backgroundColor;
    int m_arrowSide = ArrowBottom;
    int m_radius = 4;
    double m_arrowPosition = 0.75;
    int m_leftMargin = 8;
    int m_verticalMargin = 4;
    QLabel* m_label = nullptr;
    QPointer<QWidget> m_watched;
    QPushButton* m_closeButton = nullptr;
};
