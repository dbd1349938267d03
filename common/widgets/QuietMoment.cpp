#include "common/widgets/QuietMoment.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

QuietMoment* QuietMoment::instance()
{
    static QuietMoment* quiet = new QuietMoment;
    return quiet;
}

QuietMoment::QuietMoment()
{
    // Input before the first use is unknown: counted as if it had just happened.
    m_sinceInput.start();
    QCoreApplication::instance()->installEventFilter(this);
}

bool QuietMoment::isQuiet() const
{
    return QGuiApplication::mouseButtons() == Qt::NoButton && m_sinceInput.elapsed() >= QuietMs
        && !QGuiApplication::modalWindow();
}

bool QuietMoment::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        if (event->spontaneous())
            m_sinceInput.restart();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void QuietMoment::run(QObject* context, std::function<void()> action)
{
    QuietMoment* quiet = instance();
    auto* poll = new QTimer(context);
    poll->setInterval(PollMs);
    QObject::connect(poll, &QTimer::timeout, context, [quiet, poll, action = std::move(action)] {
        if (!quiet->isQuiet())
            return;
        poll->stop();
        poll->deleteLater();
        // A copy: the action may run a nested loop, and the timer's connection holds the original.
        const std::function<void()> todo = action;
        todo();
    });
    poll->start();
}

void QuietMoment::afterModals(QObject* context, std::function<void()> action)
{
    if (!QGuiApplication::modalWindow()) {
        action();
        return;
    }
    auto* poll = new QTimer(context);
    poll->setInterval(PollMs);
    QObject::connect(poll, &QTimer::timeout, context, [poll, action = std::move(action)] {
        if (QGuiApplication::modalWindow())
            return;
        poll->stop();
        poll->deleteLater();
        const std::function<void()> todo = action;
        todo();
    });
    poll->start();
}
