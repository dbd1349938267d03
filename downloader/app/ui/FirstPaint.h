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
// The longest a task of afterFirstPage waits for the page after the first paint.
constexpr int FirstPageWaitMs = 1000;
// Tells the window of `page` that its first page has loaded, failed, or has none to load.
void firstPageSettled(QWidget* page);
// Runs `task` once the tasks of `owner`'s first paint have run and its window's first page has
// settled (see firstPageSettled), or FirstPageWaitMs after that paint at most: for work that would
// otherwise hold up the engine while it loads that page.
void afterFirstPage(QWidget* owner, std::function<void()> task);
