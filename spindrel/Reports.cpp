/*
 * Passes a task's events on to the host's C callbacks. Each function hands Task::report a closure
 * that loads the callback pointer once into a local and calls it only when it is set, so an event
 * nobody registered for is dropped, and a pointer changed by another thread cannot differ between
 * the test and the call.
 */
#include "spindrel/Reports.h"

namespace spindrel::reports {

void begin(Task& task, int code, int64_t total)
{
    task.report([&] {
        if (auto cb = Engine::instance().callbacks.downloadBegin.load())
            cb(task.id(), code, total);
    });
}

void progress(Task& task, int threadIdx, int64_t total, int64_t block, int64_t done, int speed)
{
    task.report([&] {
        if (auto cb = Engine::instance().callbacks.downloading.load())
            cb(task.id(), threadIdx, total, block, done, speed);
    });
}

void done(Task& task, int threadIdx)
{
    task.report([&] {
        if (auto cb = Engine::instance().callbacks.downloadDone.load())
            cb(task.id(), threadIdx);
    });
}

void state(Task& task, int operatecode)
{
    task.report([&] {
        if (auto cb = Engine::instance().callbacks.operateState.load())
            cb(task.id(), operatecode);
    });
}

void convertProgress(Task& task, int filetype, int percent)
{
    task.report([&] {
        if (auto cb = Engine::instance().callbacks.convertProgress.load())
            cb(task.id(), filetype, percent);
    });
}

void reply(Task& task, std::atomic<SpindrelReplyCallback>& callback, int code, const std::string& text)
{
    // The closure holds references to the caller's arguments, so it has to run before Task::report
    // returns; the host gets a pointer into `text`, not a copy.
    task.report([&] {
        if (auto cb = callback.load())
            cb(task.id(), code, text.c_str());
    });
}

void text(Task& task, std::atomic<SpindrelTextCallback>& callback, const std::string& text)
{
    task.report([&] {
        if (auto cb = callback.load())
            cb(task.id(), text.c_str());
    });
}

} // namespace spindrel::reports
