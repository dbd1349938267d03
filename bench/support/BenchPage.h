#pragma once

#include <QStringList>

#include <functional>

class QListWidget;
class QTemporaryDir;
class QWidget;

// The driver the tool page benchmarks share: a private HOME for the page's settings, history and
// temporary files, files added through the page's own add operation, and a batch started with the
// page's Convert All button and timed until every row has completed and left the list.
namespace BenchPage {

// Points HOME and the XDG folders into home, and the platform at offscreen without a display;
// before the application object.
void usePrivateHome(const QTemporaryDir& home);
// Messages go where the program sends them (a log file in home's log folder, and stderr), so what
// the page logs is timed with it; usage events go nowhere. After the application object.
void prepareApplication(const QTemporaryDir& home);

// Runs add (the page's doAddFileAsync) and waits until the page's progress dialog has closed; the
// milliseconds it took. A file the page refused leaves a row short, said on stderr.
double addAndWait(QWidget* page, QListWidget* list, int files, const std::function<void()>& add);
// Clicks the page's btnConvertAll and waits until every row has left the list (a failed row
// stays); the milliseconds it took. The job queue is emptied afterwards.
double convertAll(QWidget* page, QListWidget* list, const char* what);

} // namespace BenchPage
