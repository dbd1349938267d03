#include "tests/fakes/TestRun.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMessageLogContext>
#include <QObject>
#include <QString>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

std::atomic<QtMessageHandler> testLog{nullptr};
// Lives on the application's thread for the whole process: a worker may still be handing it a
// message while the run ends.
std::atomic<QObject*> relay{nullptr};
std::atomic<bool> relaying{false};

QByteArray copyOf(const char* text)
{
    return text ? QByteArray(text) : QByteArray();
}

const char* textOf(const QByteArray& copy)
{
    return copy.isNull() ? nullptr : copy.constData();
}

void relayMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QtMessageHandler log = testLog.load();
    QCoreApplication* app = QCoreApplication::instance();
    QObject* target = relay.load();
    // A fatal message ends the process where it is raised.
    if (type == QtFatalMsg || !relaying.load() || !app || !target || QThread::currentThread() == app->thread()) {
        log(type, context, message);
        return;
    }
    // The context's texts belong to the caller.
    const QByteArray file = copyOf(context.file);
    const QByteArray function = copyOf(context.function);
    const QByteArray category = copyOf(context.category);
    const int line = context.line;
    QMetaObject::invokeMethod(
        target,
        [=] {
            const QMessageLogContext copy(textOf(file), line, textOf(function), textOf(category));
            log(type, copy, message);
        },
        Qt::QueuedConnection);
}

} // namespace

int runTests(QObject* test, int argc, char** argv)
{
    // qInit installs QtTest's own handler, which this one hands the messages to.
    QTest::qInit(test, argc, argv);
    if (!relay.load())
        relay.store(new QObject);
    testLog.store(qInstallMessageHandler(relayMessage));
    relaying.store(true);
    const int result = QTest::qRun();
    relaying.store(false);
    // What workers logged last still reaches the log, before QtTest closes it.
    QCoreApplication::sendPostedEvents(relay.load(), QEvent::MetaCall);
    qInstallMessageHandler(testLog.load());
    QTest::qCleanup();
    return result;
}
