// A child process for the platform tests: holds the single-instance lock, crashes with the crash
// handler installed, starts a child of its own and waits, or takes requests to end as a quit.
#include "platform/system/BoundProcess.h"
#include "platform/system/CrashHandler.h"
#include "platform/system/SingleInstance.h"
#include "platform/system/TerminationQuit.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

namespace {

// The crash is the point: the sanitizer build must not stop the store through null first.
[[gnu::noinline, gnu::no_sanitize_undefined]] void crashWith(const QString& kind)
{
    if (kind == QLatin1String("abort"))
        std::abort();
    if (kind == QLatin1String("jump")) {
        // A call through a stale object's table: execution continues at a small bogus address.
        using Function = void (*)();
        volatile Function function = reinterpret_cast<Function>(0x40);
        function();
    }
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);

    // hold <key>: become the first instance and report each activation request.
    if (args.value(1) == QLatin1String("hold")) {
        SingleInstance instance(args.value(2));
        const bool second = instance.isSecondInstance();
        out << (second ? "second" : "first") << Qt::endl;
        if (second)
            return 1;
        QObject::connect(&instance, &SingleInstance::sActivationRequested, &app,
            [&out] { out << "activated" << Qt::endl; });
        return app.exec();
    }

    // crash <folder> <version> <segv|abort|jump>
    if (args.value(1) == QLatin1String("crash")) {
        const rlimit noCore { 0, 0 };
        setrlimit(RLIMIT_CORE, &noCore);
        CrashHandler::setVersionPart(args.value(3));
        if (!CrashHandler::install(args.value(2)))
            return 2;
        crashWith(args.value(4));
        return 3;
    }
    // child <bound|plain> <program> [args...]: starts the program, prints its pid, and waits.
    if (args.value(1) == QLatin1String("child")) {
        BoundProcess bound;
        QProcess plain;
        qint64 pid = 0;
        if (args.value(2) == QLatin1String("bound")) {
            bound.start(args.value(3), args.mid(4));
            pid = bound.waitForStarted(5000) ? bound.processId() : 0;
        } else {
            plain.start(args.value(3), args.mid(4));
            pid = plain.waitForStarted(5000) ? plain.processId() : 0;
        }
        if (pid <= 0)
            return 5;
        out << pid << Qt::endl;
        return app.exec();
    }
    // quit <seconds>: a request to end quits the event loop; the way out then takes that long.
    if (args.value(1) == QLatin1String("quit")) {
        TerminationQuit::install(&app);
        out << "ready" << Qt::endl;
        const int code = app.exec();
        out << "quitting" << Qt::endl;
        QThread::sleep(args.value(2).toULong());
        return code;
    }
    return 4;
}
