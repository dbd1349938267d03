#include "downloader/app/ui/FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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
