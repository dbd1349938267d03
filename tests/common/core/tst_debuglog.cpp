#include "common/core/DebugLog.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QtTest>

class TestDebugLog : public QObject
{
    Q_OBJECT

private slots:
    void stripQueries_data();
    void stripQueries();
    void writesDailyFile();
};

void TestDebugLog::stripQueries_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("signed url") << QStringLiteral("GET https://h.example/mp/collect?measurement_id=G&api_secret=s done")
                                << QStringLiteral("GET https://h.example/mp/collect done");
    QTest::newRow("fragment") << QStringLiteral("open http://x/y#token") << QStringLiteral("open http://x/y");
    QTest::newRow("plain text kept") << QStringLiteral("what? nothing") << QStringLiteral("what? nothing");
    QTest::newRow("two urls") << QStringLiteral("a http://a/b?c=1 b http://d/e?f=2")
                              << QStringLiteral("a http://a/b b http://d/e");
}

void TestDebugLog::stripQueries()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(DebugLog::stripQueries(in), out);
}

void TestDebugLog::writesDailyFile()
{
    QTemporaryDir dir;
    DebugLog::install(dir.path() + QStringLiteral("/logs"), QStringLiteral("Test"));
    qDebug() << "first line";
    qWarning("second %d", 2);
    qInstallMessageHandler(nullptr);

    QFile file(dir.path() + QStringLiteral("/logs/Test_") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
               + QStringLiteral(".log"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].endsWith(" D first line"));
    QVERIFY(lines[1].endsWith(" W second 2"));
}

HARLUNE_TEST_GUILESS_MAIN(TestDebugLog)
#include "tst_debuglog.moc"
