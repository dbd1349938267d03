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

namespace {

// Runs `action` at the first look, one every `intervalMs`, at which `ready` holds.
void pollUntil(QObject* context, int intervalMs, std::function<bool()> ready, std::function<void()> action)
{
    auto* poll = new QTimer(context);
    poll->setInterval(intervalMs);
    QObject::connect(
        poll, &QTimer::timeout, context, [poll, ready = std::move(ready), action = std::move(action)] {
            if (!ready())
                return;
            poll->stop();
            poll->deleteLater();
            // A copy: the action may run a nested loop, and the timer's connection holds the original.
            const std::function<void()> todo = action;
            todo();
        });
    poll->start();
}

} // namespace

void QuietMoment::run(QObject* context, std::function<void()> action)
{
    QuietMoment* quiet = instance();
    pollUntil(
        context, PollMs, [quiet] { return quiet->isQuiet(); }, std::move(action));
}

void QuietMoment::afterModals(QObject* context, std::function<void()> action)
{
    if (!QGuiApplication::modalWindow()) {
        action();
        return;
    }
    pollUntil(
        context, PollMs, [] { return !QGuiApplication::modalWindow(); }, std::move(action));
}
