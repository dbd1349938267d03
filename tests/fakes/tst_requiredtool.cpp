/*
 * Checks how the tool macros end a test by running this same program again as a child. The parent
 * prepares CI, and in one test PATH, sets HARLUNE_REQUIRED_TOOL_CHILD and passes the name of one
 * ToolUser slot. That variable makes main run ToolUser instead of TestRequiredTool. The parent
 * then reads the verdict from the child's printed result line, so a skip or failure there does not
 * become its own.
 */
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// What a test that needs a tool does; run in a child process, so that its skip or failure is
// what this test looks at, not this test's own verdict.
class ToolUser final : public QObject
{
    Q_OBJECT

private slots:
    void withTheTool()
    {
        HARLUNE_REQUIRE_TOOL(true, "the tool is missing");
        QVERIFY(true);
    }
    void withoutTheTool() { HARLUNE_REQUIRE_TOOL(false, "the tool is missing"); }
    void withPrograms()
    {
        HARLUNE_REQUIRE_PROGRAMS("tool-a", "tool-b", "tool-c");
        QVERIFY(true);
    }
    // PATH stands in for the locator.
    void withLocatedTools()
    {
        // findExecutable gives an empty path for a program it does not find, and such a pair has
        // to be reported as missing.
        HARLUNE_REQUIRE_LOCATED({ "tool-a", QStandardPaths::findExecutable("tool-a") },
            { "tool-b", QStandardPaths::findExecutable("tool-b") },
            { "tool-c", QStandardPaths::findExecutable("tool-c") });
        QVERIFY(true);
    }
};

class TestRequiredTool final : public QObject
{
    Q_OBJECT

private slots:
    void missingToolSkipsOrFails_data();
    void missingToolSkipsOrFails();
    void missingProgramsAreNamed_data();
    void missingProgramsAreNamed();
};

void TestRequiredTool::missingToolSkipsOrFails_data()
{
    QTest::addColumn<QByteArray>("ci");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("exitCode");
    // A null ci leaves the variable unset.
    QTest::newRow("not CI, missing") << QByteArray() << "withoutTheTool"
                                     << "SKIP" << 0;
    QTest::newRow("CI empty, missing") << QByteArray("") << "withoutTheTool"
                                       << "SKIP" << 0;
    QTest::newRow("CI=false, missing") << QByteArray("false") << "withoutTheTool"
                                       << "SKIP" << 0;
    QTest::newRow("CI=true, missing") << QByteArray("true") << "withoutTheTool"
                                      << "FAIL!" << 1;
    QTest::newRow("CI=TRUE, missing") << QByteArray("TRUE") << "withoutTheTool"
                                      << "FAIL!" << 1;
    QTest::newRow("CI=1, missing") << QByteArray("1") << "withoutTheTool"
                                   << "FAIL!" << 1;
    QTest::newRow("CI=true, found") << QByteArray("true") << "withTheTool"
                                    << "PASS" << 0;
    QTest::newRow("not CI, found") << QByteArray() << "withTheTool"
                                   << "PASS" << 0;
}

void TestRequiredTool::missingToolSkipsOrFails()
{
    QFETCH(QByteArray, ci);
    QFETCH(QString, function);
    QFETCH(QString, verdict);
    QFETCH(int, exitCode);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Dropped first, so that a CI value around this run cannot reach the rows that want it unset.
    env.remove(QStringLiteral("CI"));
    // Tests for null rather than empty: an empty value that is not null still sets the variable,
    // which is a case of its own.
    if (!ci.isNull())
        env.insert(QStringLiteral("CI"), QString::fromLatin1(ci));
    env.insert(QStringLiteral("HARLUNE_REQUIRED_TOOL_CHILD"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // QtTest takes the argument as the one test function to run, so the output holds a single
    // result line for a ToolUser slot.
    child.start(QCoreApplication::applicationFilePath(), { function });
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    // Comes before the exit code is looked at, as that code means nothing after a crash.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == exitCode, qPrintable(output));
    // QtTest pads the verdict before the colon, hence the run of spaces, and the multiline option
    // lets ^ match at the start of each output line. For "SKIP" and "withoutTheTool" it finds
    // "SKIP   : ToolUser::withoutTheTool()".
    const QRegularExpression line(
        QStringLiteral("^%1 +: ToolUser::%2\\(\\)").arg(QRegularExpression::escape(verdict), function),
        QRegularExpression::MultilineOption);
    QVERIFY2(line.match(output).hasMatch(), qPrintable(output));
}

void TestRequiredTool::missingProgramsAreNamed_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QByteArray>("ci");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("message");
    const QStringList all { QStringLiteral("tool-a"), QStringLiteral("tool-b"), QStringLiteral("tool-c") };
    // Both ways of finding a tool get the same five rows, so they must agree on verdict and
    // wording.
    for (const char* function : { "withPrograms", "withLocatedTools" }) {
        QTest::addRow("%s: all there", function)
            << function << all << QByteArray("true") << "PASS" << QString();
        QTest::addRow("%s: one missing", function)
            << function << QStringList { QStringLiteral("tool-a"), QStringLiteral("tool-c") } << QByteArray()
            << "SKIP"
            << "tool-b is not installed";
        QTest::addRow("%s: one missing under CI", function)
            << function << QStringList { QStringLiteral("tool-a"), QStringLiteral("tool-b") }
            << QByteArray("true") << "FAIL!"
            << "tool-c is not installed";
        QTest::addRow("%s: two missing", function)
            << function << QStringList { QStringLiteral("tool-b") } << QByteArray() << "SKIP"
            << "tool-a and tool-c are not installed";
        QTest::addRow("%s: none there", function) << function << QStringList() << QByteArray() << "SKIP"
                                                  << "tool-a, tool-b and tool-c are not installed";
    }
}

// The skip or failure names exactly the programs that are missing, from PATH or from what a
// locator gave.
void TestRequiredTool::missingProgramsAreNamed()
{
    QFETCH(QString, function);
    QFETCH(QStringList, installed);
    QFETCH(QByteArray, ci);
    QFETCH(QString, verdict);
    QFETCH(QString, message);
    // This folder becomes the child's whole PATH, so a program of the same name installed on the
    // machine cannot count as found. The child itself still starts, because it is given by its
    // full path.
    QTemporaryDir bin;
    for (const QString& program : installed) {
        QFile tool(bin.filePath(program));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\n");
        tool.close();
        // The lookup accepts only executable files, so without this an installed tool would be
        // reported missing. It replaces the whole permission set, which also takes away the right
        // to write, so it follows the writing.
        QVERIFY(tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("CI"));
    if (!ci.isNull())
        env.insert(QStringLiteral("CI"), QString::fromLatin1(ci));
    env.insert(QStringLiteral("PATH"), bin.path());
    env.insert(QStringLiteral("HARLUNE_REQUIRED_TOOL_CHILD"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), { function });
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    // The last group takes the rest of the result line, where QtTest puts a skip's or failure's
    // message. From "SKIP   : ToolUser::withPrograms() tool-b is not installed" it captures the
    // text after the brackets, and the leading space is trimmed before comparing.
    const QRegularExpression line(
        QStringLiteral("^%1 +: ToolUser::%2\\(\\)(.*)$").arg(QRegularExpression::escape(verdict), function),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = line.match(output);
    QVERIFY2(found.hasMatch(), qPrintable(output));
    // Rows without a message, those with all tools there, are judged by the verdict alone.
    if (!message.isEmpty())
        QVERIFY2(found.captured(1).trimmed() == message, qPrintable(output));
}

int main(int argc, char* argv[])
{
    // Applied before the application object exists, and declared first so that it is destroyed
    // after it.
    TestEnvironment environment;
    environment.apply();
    QCoreApplication app(argc, argv);
    // Only the presence of the variable counts, not its value. The exit code returned here is what
    // the parent compares: QtTest counts failures in it, so a skip gives 0 and one failed function
    // 1.
    if (qEnvironmentVariableIsSet("HARLUNE_REQUIRED_TOOL_CHILD")) {
        ToolUser user;
        return runTests(&user, argc, argv);
    }
    TestRequiredTool tc;
    return runTests(&tc, argc, argv);
}

#include "tst_requiredtool.moc"
