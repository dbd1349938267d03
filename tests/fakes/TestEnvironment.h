#pragma once

#include "common/core/ProcessServices.h"
#include "tests/fakes/TestRun.h"

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A private HOME with its own XDG folders, applied to this process and handed to child processes,
// so no test reads or writes the real user's data.
class TestEnvironment final
{
public:
    TestEnvironment();

    QString root() const { return m_dir.path(); }
    QString home() const;
    QString dataHome() const;
    QString runtimeDir() const;
    // Each program's data folder under this HOME.
    QString converterDataDir() const;
    QString downloaderDataDir() const;
    // The database file each program keeps in its data folder (the same layout in both).
    QString converterDatabase() const;
    QString downloaderDatabase() const;

    // Sets HOME, the XDG variables and the session bus address of this process.
    void apply() const;
    QProcessEnvironment processEnvironment() const;

private:
    QTemporaryDir m_dir;
};

// Places a built file (program, library, resource file) of the build's program folder into
// `folder` under the same name, as an installation would. A hard link where the file system
// allows it: a copy of every program per test fills a small disk and, being written just before
// it is started, can still be busy when it is. Returns false with a warning when it could not.
bool placeBuiltFile(const char* name, const QString& folder);

// Places every file of the build's program folder into `folder` as placeBuiltFile() does, and links
// its subfolders there. A program started from it runs as from the build's folder, but is not the
// build's binary: a converter started from the build's folder meanwhile (by another test or a
// person trying the build) ends every process of that binary as its leftover downloader.
bool placeBuiltPrograms(const QString& folder);

// The permission bits (rwx for owner, group, others) of the entry at `path` itself, a link not
// followed; 0 when there is none.
int fileMode(const QString& path);

// Like QTEST_MAIN, but every test process starts inside a fresh TestEnvironment, the process-wide
// services the test started stop, newest first, before its application object goes, and messages
// of worker threads reach the log on the application's thread (runTests).
#define HARLUNE_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char* argv[])                                                              \
    {                                                                                             \
        TestEnvironment environment;                                                              \
        environment.apply();                                                                      \
        QApplication app(argc, argv);                                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                  \
        ProcessServices services;                                                                 \
        TestObject tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return runTests(&tc, argc, argv);                                                         \
    }

// The body of a guiless test main, after anything that comes first.
#define HARLUNE_DETAIL_RUN_GUILESS(TestObject)                                                    \
    TestEnvironment environment;                                                                  \
    environment.apply();                                                                          \
    QCoreApplication app(argc, argv);                                                             \
    ProcessServices services;                                                                     \
    TestObject tc;                                                                                \
    QTEST_SET_MAIN_SOURCE_PATH                                                                    \
    return runTests(&tc, argc, argv);

#define HARLUNE_TEST_GUILESS_MAIN(TestObject)                                                     \
    int main(int argc, char* argv[])                                                              \
    {                                                                                             \
        HARLUNE_DETAIL_RUN_GUILESS(TestObject)                                                    \
    }

// Like HARLUNE_TEST_GUILESS_MAIN, but a process started with the environment variable `variable`
// set is the test's own child instead: it runs `runChild(argc, argv, value)` and returns its result.
#define HARLUNE_TEST_GUILESS_MAIN_WITH_CHILD(TestObject, variable, runChild)                      \
    int main(int argc, char* argv[])                                                              \
    {                                                                                             \
        const QString job = qEnvironmentVariable(variable);                                       \
        if (!job.isEmpty())                                                                       \
            return runChild(argc, argv, job);                                                     \
        HARLUNE_DETAIL_RUN_GUILESS(TestObject)                                                    \
    }
