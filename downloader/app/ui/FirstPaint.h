#pragma once

#include <functional>

class QWidget;

// Runs `task` in the turn after `owner`'s window has first been painted; queued at once where the
// window is on the screen already. Nothing runs once `owner` is gone.
void afterFirstPaint(QWidget* owner, std::function<void()> task);
