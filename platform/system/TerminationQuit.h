#pragma once

#include <functional>

class QCoreApplication;

// A request to end the process (SIGTERM from the session's logout or from a program that ends a
// leftover copy, SIGINT, SIGHUP) ends the event loop instead of the process, so the program goes
// out through its own end, where its services stop and write what they hold. Further requests
// while it is on its way out let it finish, unless they say the quit is stuck (see
// StuckQuitSeconds) or come from a terminal's second Ctrl+C.
namespace TerminationQuit {

// A request this long after the first, or later, ends the process at once.
constexpr int StuckQuitSeconds = 10;

// Once, on the GUI thread, after the application object exists. `quit` runs once, on the GUI
// thread, for the first request; without one the event loop quits.
void install(QCoreApplication* app, std::function<void()> quit = {});

// Puts the handlers back after a library set its own or the default ones (libmpv's terminal code
// does both as a player comes and goes). Does nothing before install().
void restore();

} // namespace TerminationQuit
