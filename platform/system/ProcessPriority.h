#pragma once

#include <QtGlobal>

// Scheduling priority of a child process, set through its id once it has started.
namespace ProcessPriority {

enum class Level
{
    BelowNormal,
    Normal,
    AboveNormal,
    High
};

// The nice value that stands for a level.
int niceValue(Level level);

// Applies the level to every thread of the process. Raising above normal needs a privilege most
// users lack; a refused change is ignored and the process keeps its priority.
void set(qint64 pid, Level level);

} // namespace ProcessPriority
