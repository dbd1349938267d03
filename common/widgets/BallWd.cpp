/*
 * Draws a red dot and moves it by animating the widget's geometry property, so that position and
 * size change together. flyTo() and animation(QPoint) fly to a given point, animation() and
 * animationV2() to the stored target; these paths meet in fly(), which takes global points and
 * converts them to the parent's coordinates. The animation and the hide timer start together but
 * run independently. The timer is set longer than the flight, and its timeout hides the ball and
 * deletes one made by flyTo().
 */
#include "common/widgets/BallWd.h"
#include "ui_BallWd.h"

#include "common/core/Teardown.h"

#include <QCursor>
#include <QDebug>
#include <QMainWindow>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

BallWd::BallWd(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::BallWd>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);

    m_hideTimer = new QTimer(this);
    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer, &QTimer::timeout, this, [this] {
        hide();
        if (m_deleteWhenLanded)
            deleteLater();
    });
}

// Deletes the animation here instead of leaving it to the base class's child cleanup, so it cannot
// set the geometry of a widget already partly destroyed.
BallWd::~BallWd()
{
    Teardown::detach(this);
    if (m_animation)
        m_animation->stop();
    delete m_animation;
}

void BallWd::setAnimationTarget(QObject* target)
{
    setGeometry(0, 0, 0, 0);
    m_target = target;
    if (!m_animation)
        m_animation = new QPropertyAnimation(this, QByteArrayLiteral("geometry"), this);
}

void BallWd::flyTo(const QPoint& targetPt, QWidget* widget)
{
    if (!widget)
        return;
    QWidget* host = widget;
    while (host && !qobject_cast<QMainWindow*>(host))
        host = host->parentWidget();
    // The downloader's windows are dialogs; fly in the widget's own window there.
    if (!host)
        host = widget->window();
    auto* ball = new BallWd(host);
    ball->m_deleteWhenLanded = true;
    ball->animation(targetPt);
}

// Aims 10 px inside the target's top left corner. Returns false and leaves point alone if the
// target is unset, already deleted or no widget.
bool BallWd::targetPoint(QPoint* point) const
{
    const auto* target = qobject_cast<const QWidget*>(m_target.data());
    if (!target)
        return false;
    *point = target->mapToGlobal(QPoint(10, 10));
    return true;
}

void BallWd::animation()
{
    animationV2(QCursor::pos());
}

void BallWd::animationV2(QPoint startPt)
{
    QPoint end;
    if (!parentWidget() || !targetPoint(&end))
        return;
    show();
    // The timer outlasts the flight by 600 ms, during which the ball rests at the target.
    fly(startPt, end, 1500, QSize(20, 20), QSize(3, 3), QEasingCurve::OutInQuad, 2100);
}

void BallWd::animation(QPoint targetPt)
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    const QPoint start = parent->mapFromGlobal(QCursor::pos());
    const QPoint end = parent->mapFromGlobal(targetPt);
    qDebug("[animation] %d, %d, %d, %d", start.x(), start.y(), end.x(), end.y());
    move(start);
    // Also forgets the stored target, so animation() does nothing until one is set again.
    setAnimationTarget(nullptr);
    show();
    fly(QCursor::pos(), targetPt, 1200, QSize(15, 15), QSize(5, 5), QEasingCurve::OutInSine, 1400);
}

void BallWd::fly(const QPoint& start, const QPoint& end, int duration, const QSize& startSize,
    const QSize& endSize, QEasingCurve::Type easing, int hideAfter)
{
    QWidget* parent = parentWidget();
    if (!m_animation)
        m_animation = new QPropertyAnimation(this, QByteArrayLiteral("geometry"), this);
    m_animation->stop();
    m_animation->setDuration(duration);
    m_animation->setStartValue(QRect(parent->mapFromGlobal(start), startSize));
    m_animation->setEndValue(QRect(parent->mapFromGlobal(end), endSize));
    m_animation->setEasingCurve(easing);
    m_animation->start();
    m_hideTimer->start(hideAfter);
}

void BallWd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QColor(255, 0, 0, 255));
    painter.drawEllipse(rect().adjusted(0, 0, -2, -2));
}
