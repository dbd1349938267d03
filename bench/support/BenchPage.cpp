/*
 * Drives a converter page through its own widgets and times it. The environment is redirected
 * first, logging and usage events follow once the application exists, and then files are added and
 * converted. Both timings spin the event loop until the widgets show that the work is over, for an
 * hour at most. A shortfall is reported on stderr and the time is still returned.
 */
#include "bench/support/BenchPage.h"

#include "bench/support/BenchSupport.h"
#include "common/core/DebugLog.h"
#include "converter/media/ConvertArgs.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/converter/ConverterUsageEvents.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace BenchPage {

void usePrivateHome(const QTemporaryDir& home)
{
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
    // A platform already chosen in the environment is left alone.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void prepareApplication(const QTemporaryDir& home)
{
    DebugLog::install(home.filePath(QStringLiteral("log")), QStringLiteral("Harlune"));
    const auto ignore = [](const QString&) {};
    ConverterUsageEvents::setSender(ignore);
    setUsageEventSender(ignore);
}

double addAndWait(QWidget* page, QListWidget* list, int files, const std::function<void()>& add)
{
    QElapsedTimer clock;
    clock.start();
    add();
    // Looked up after add, so the dialog has to exist by then; with none found the wait ends at
    // once.
    AddFileDialog* progress = page->findChild<AddFileDialog*>();
    BenchSupport::spinUntil([progress] { return !progress || !progress->isVisible(); }, 3600 * 1000);
    const double elapsed = clock.nsecsElapsed() / 1e6;
    if (list->count() != files)
        std::fprintf(stderr, "only %d of %d files became rows\n", list->count(), files);
    return elapsed;
}

double convertAll(QWidget* page, QListWidget* list, const char* what)
{
    QElapsedTimer clock;
    clock.start();
    page->findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->click();
    // Completed rows leave the list; a failed one would stay.
    const bool done = BenchSupport::spinUntil([list] { return list->count() == 0; }, 3600 * 1000);
    const double elapsed = clock.nsecsElapsed() / 1e6;
    if (!done)
        std::fprintf(stderr, "%d %s did not complete\n", list->count(), what);
    // The time is already taken, so emptying the queue and waiting out late scheduling passes does
    // not count towards it.
    JobManager::instance()->stopAll();
    BenchSupport::settleQueue();
    return elapsed;
}

} // namespace BenchPage
