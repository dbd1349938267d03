#pragma once

#include <functional>

class QWidget;

// Runs `task` in the turn after `owner`'s window has first been painted; queued at once where the
// window is on the screen already. Nothing runs once `owner` is gone.
void afterFirstPaint(QWidget* owner, std::function<void()> task);
// Runs `task` once the tasks queued for the first paint have run, however many of them were asked
// for later: for work that may wait, behind what the window shows first (the home page's view).
void afterFirstPaintTasks(QWidget* owner, std::function<void()> task);
// Runs `task` as `owner`'s window is first exposed, so it is on the screen, before that first
// paint; at once where the window is on the screen already or has no handle yet.
void atFirstExpose(QWidget* owner, std::function<void()> task);
