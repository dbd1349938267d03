#include "downloader/app/ui/FirstPaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <utility>

namespace {

// Watches the window handle for its first expose, then hands the task on and goes.
class ExposeWatch final : public QObject
{
public:
    // `beforePaint`: the task runs in the expose itself, before it is painted; else it is queued
    // behind it.
    ExposeWatch(QWidget* owner, QWindow* handle, std::function<void()> task, bool beforePaint = false)
        : QObject(owner)
        , m_owner(owner)
        , m_task(std::move(task))
        , m_beforePaint(beforePaint)
    {
        handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* handle = qobject_cast<QWindow*>(watched);
        if (handle && event->type() == QEvent::Expose && handle->isExposed()) {
            handle->removeEventFilter(this);
            deleteLater();
            if (m_beforePaint)
                m_task();
            else
                // Queued behind the expose, whose handling paints the window.
                QTimer::singleShot(0, m_owner, std::move(m_task));
        }
        return false;
    }

private:
    QWidget* m_owner;
    std::function<void()> m_task;
    bool m_beforePaint = false;
};

// A window's first page: whether it has loaded (or failed, or has none), and the tasks waiting for
// that. A child of the window, so it goes with it.
class FirstPageGate final : public QObject
{
public:
    using QObject::QObject;

    static FirstPageGate* of(QWidget* widget)
    {
        QWidget* window = widget->window();
        for (QObject* child : window->children()) {
            if (auto* gate = dynamic_cast<FirstPageGate*>(child))
                return gate;
        }
        return new FirstPageGate(window);
    }

    bool settled = false;
    QVector<std::function<void()>> waiting;
};

} // namespace

void afterFirstPaint(QWidget* owner, std::function<void()> task)
{
    QWindow* handle = owner->window()->windowHandle();
    if (handle && !handle->isExposed())
        new ExposeWatch(owner, handle, std::move(task));
    else
        QTimer::singleShot(0, owner, std::move(task));
}

void afterFirstPaintTasks(QWidget* owner, std::function<void()> task)
{
    // Every task of the first paint is queued as that paint's expose is handled; one turn later
    // they are all ahead of this one.
    afterFirstPaint(
        owner, [owner, task = std::move(task)]() mutable { QTimer::singleShot(0, owner, std::move(task)); });
}

void atFirstExpose(QWidget* owner, std::function<void()> task)
{
    QWindow* handle = owner->window()->windowHandle();
    if (handle && !handle->isExposed())
        new ExposeWatch(owner, handle, std::move(task), true);
    else
        task();
}

void firstPageSettled(QWidget* page)
{
    FirstPageGate* gate = FirstPageGate::of(page);
    if (gate->settled)
        return;
    gate->settled = true;
    // Out of the page's own handling, in the order they were asked for.
    for (std::function<void()>& task : gate->waiting)
        QTimer::singleShot(0, gate, std::move(task));
    gate->waiting.clear();
}

void afterFirstPage(QWidget* owner, std::function<void()> task)
{
    afterFirstPaintTasks(owner, [owner, task = std::move(task)]() mutable {
        FirstPageGate* gate = FirstPageGate::of(owner);
        if (gate->settled) {
            task();
            return;
        }
        // Runs once, whichever comes first: the page, or the longest wait.
        auto once = std::make_shared<std::function<void()>>(std::move(task));
        QPointer<QWidget> alive(owner);
        const auto run = [once, alive] {
            if (alive && *once)
                std::exchange(*once, nullptr)();
        };
        gate->waiting.append(run);
        QTimer::singleShot(FirstPageWaitMs, owner, run);
    });
}
