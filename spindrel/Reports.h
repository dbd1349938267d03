#pragma once

#include "spindrel/Engine.h"

#include <string>

// Reports of a task to the host's callbacks, each through Task::report so the issue gate and the
// cancel rule hold.
namespace spindrel::reports {

void begin(Task& task, int code, int64_t total);
void progress(Task& task, int threadIdx, int64_t total, int64_t block, int64_t done, int speed);
void done(Task& task, int threadIdx);
void state(Task& task, int operatecode);
void convertProgress(Task& task, int filetype, int percent);
void reply(Task& task, std::atomic<SpindrelReplyCallback>& callback, int code, const std::string& text);
void text(Task& task, std::atomic<SpindrelTextCallback>& callback, const std::string& text);

} // namespace spindrel::reports
