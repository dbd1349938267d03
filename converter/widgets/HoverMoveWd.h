#pragma once

#include <QPoint>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

// A styled card that rises by 3 pixels while the mouse is over it and reports left clicks. Its
// rest position is taken at the first hover and kept.
class HoverMoveWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(HoverMoveWd)

public:
    explicit HoverMoveWd(QWidget* parent = nullptr);

    bool isHovered() const { return m_hovered; }
    QPoint restPosition() const { return m_restPosition; }
    QPropertyAnimation* animation() const { return m_animation; }

signals:
    void sClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void animate();

    bool m_hovered = false;
    QPoint m_restPosition;
    QPointer<QPropertyAnimation> m_animation;
};
