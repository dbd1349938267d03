#pragma once

class QCoreApplication;

// A request to end the process (SIGTERM from the session's logout or from a program that ends a
// leftover copy, SIGINT, SIGHUP) ends the event loop instead of the process, so the program goes
// out through its own end, where its services stop and write what they hold. A second request
// while it is on its way out ends the process at once, as before.
namespace TerminationQuit {

// Once, on the GUI thread, after the application object exists.
void install(QCoreApplication* app);

} // namespace TerminationQuit
