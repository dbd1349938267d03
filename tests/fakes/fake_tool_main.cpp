// A recording stand-in for an external program. See FakeTool.h.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    // Resolve our own path without a QCoreApplication so the fake stays cheap to start.
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    QJsonArray args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    {
        QFile log(self + QStringLiteral(".calls.jsonl"));
        if (log.open(QIODevice::Append)) {
            log.write(QJsonDocument(QJsonObject{{QStringLiteral("argv"), args}}).toJson(QJsonDocument::Compact));
            log.write("\n");
        }
    }
    QJsonObject script;
    QFile scriptFile(self + QStringLiteral(".fake.json"));
    if (scriptFile.open(QIODevice::ReadOnly))
        script = QJsonDocument::fromJson(scriptFile.readAll()).object();

    const QByteArray out = script.value(QStringLiteral("stdout")).toString().toUtf8();
    const QByteArray err = script.value(QStringLiteral("stderr")).toString().toUtf8();
    fwrite(out.constData(), 1, out.size(), stdout);
    fwrite(err.constData(), 1, err.size(), stderr);
    fflush(stdout);
    fflush(stderr);
    // A fake never outlives the program that started it: a long sleeper left behind by a killed
    // program would hold the test's output open, and CTest waits for that until the sleep ends.
    const int sleepMs = script.value(QStringLiteral("sleepMs")).toInt();
    const pid_t parent = ::getppid();
    QElapsedTimer slept;
    slept.start();
    while (slept.elapsed() < sleepMs) {
        if (::getppid() != parent)
            return 1;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(50, sleepMs - slept.elapsed())));
    }
    return script.value(QStringLiteral("exitCode")).toInt();
}
