#pragma once

#include <QEasingCurve>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <memory>

class QPropertyAnimation;
class QTimer;

namespace Ui {
class BallWd;
}

// A small red ball that flies across its parent window to show where something went, shrinking
// as it goes, then hides. It is reused: every flight restarts the same animation.
class BallWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(BallWd)

public:
    explicit BallWd(QWidget* parent);
    ~BallWd() override;

    // The widget the ball flies to in the flights without an end point; may be none.
    void setAnimationTarget(QObject* target);

    // Flies from the mouse pointer to targetPt (global) in the main window around widget, or in
    // widget's top-level window when there is no main window. The ball goes once it has landed.
    static void flyTo(const QPoint& targetPt, QWidget* widget);

    QPropertyAnimation* geometryAnimation() const { return m_animation; }
    QTimer* hideTimer() const { return m_hideTimer; }

public slots:
    void animation();
    void animationV2(QPoint startPt);
    void animation(QPoint targetPt);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fly(const QPoint& start, const QPoint& end, int duration, const QSize& startSize,
        const QSize& endSize, QEasingCurve::Type easing, int hideAfter);
    bool targetPoint(QPoint* point) const;

    std::unique_ptr<Ui::BallWd> m_ui;
    QPointer<QObject> m_target;
    QPropertyAnimation* m_animation = nullptr;
    // One timer for every flight, so a restarted flight is never hidden by an earlier one's timer.
    QTimer* m_hideTimer = nullptr;
    bool m_deleteWhenLanded = false;
};
