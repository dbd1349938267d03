/*
 * Tests the small helpers behind the main window: tidying search text, quoting text for scripts,
 * badge and language checks, reading the engine version and installing a helper program. The tests
 * share no state, and those that need files make a temporary folder of their own, so they can run
 * in any order. Most are tables of input and expected output. The helper program test instead goes
 * through a sequence of installing, altering and installing again.
 */
#include "downloader/app/MainWindowSupport.h"
#include "tests/fakes/TestEnvironment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

class TestMainWindowSupport : public QObject
{
    Q_OBJECT

private slots:
    void searchTextIsNormalised_data();
    void searchTextIsNormalised();
    void scriptTextCannotLeaveItsString_data();
    void scriptTextCannotLeaveItsString();
    void badgeCountsUpTo99();
    void languagesAreTheThirteen();
    void engineVersionFile_data();
    void engineVersionFile();
    void helperProgramIsCheckedByHash();
    void helperProgramWithoutSourceIsNotProvided();
};

void TestMainWindowSupport::searchTextIsNormalised_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("expected");
    QTest::newRow("keyword") << "lo fi beats" << "lo fi beats";
    // The short form is turned into the full watch address, with the id moved from the path into
    // the `v` parameter.
    QTest::newRow("short link") << "https://youtu.be/abc123" << "https://www.youtube.com/watch?v=abc123";
    // The space becomes %20 and the ü its two UTF-8 bytes, %C3%BC.
    QTest::newRow("encoded") << QString::fromUtf8("https://example.test/a b?q=ü")
                             << "https://example.test/a%20b?q=%C3%BC";
    // Without a scheme the text counts as a keyword, and even its space is left alone.
    QTest::newRow("host-less text stays") << "www.youtube.com/x y" << "www.youtube.com/x y";
    QTest::newRow("empty") << "" << "";
}

void TestMainWindowSupport::searchTextIsNormalised()
{
    QFETCH(QString, keyword);
    QFETCH(QString, expected);
    QCOMPARE(normalizedSearchText(keyword), expected);
}

void TestMainWindowSupport::scriptTextCannotLeaveItsString_data()
{
    QTest::addColumn<QString>("text");
    // Each row holds text that could end a string or script early if it were pasted in without
    // escaping.
    QTest::newRow("quotes") << "a\"); alert(1); (\"";
    QTest::newRow("single quotes") << "a'); alert(1); ('";
    QTest::newRow("backslash and line break") << "C:\\x\\\n');evil();//";
    // JSON allows these two separators unescaped, but older JavaScript treats them as line ends,
    // which a string literal must not contain.
    QTest::newRow("line separators") << QString::fromUtf8("a\u2028b\u2029c");
    // An HTML parser ends the script element at this tag even inside a string, so the slash must
    // not directly follow the angle bracket.
    QTest::newRow("script end") << "</script><script>evil()</script>";
}

void TestMainWindowSupport::scriptTextCannotLeaveItsString()
{
    QFETCH(QString, text);
    // The result brings its own double quotes, so callers must not add another pair.
    const QString literal = jsonStringLiteral(text);
    QVERIFY(literal.startsWith(QLatin1Char('"')) && literal.endsWith(QLatin1Char('"')));
    QVERIFY(!literal.contains(QLatin1Char('\n')));
    QVERIFY(!literal.contains(QChar(0x2028)) && !literal.contains(QChar(0x2029)));
    QVERIFY(!literal.contains(QLatin1String("</")));
    // Read back as JSON it is the same text.
    const QJsonDocument back = QJsonDocument::fromJson(QByteArray("[") + literal.toUtf8() + "]");
    // The literal was wrapped in brackets because a JSON document has an array or an object at its
    // top level, hence the look at element 0.
    QCOMPARE(back.array().at(0).toString(), text);
}

void TestMainWindowSupport::badgeCountsUpTo99()
{
    QCOMPARE(badgeText(1), QStringLiteral("1"));
    QCOMPARE(badgeText(99), QStringLiteral("99"));
    // 99 is the last number shown as it is; from 100 on the text stays the same.
    QCOMPARE(badgeText(100), QStringLiteral("99+"));
    QCOMPARE(badgeText(12345), QStringLiteral("99+"));
}

void TestMainWindowSupport::languagesAreTheThirteen()
{
    QCOMPARE(interfaceLanguages().size(), 13);
    // Codes must match exactly: lower case, with a hyphen before the region.
    for (const char* code : {"de", "en", "zh-cn", "zh-tw", "sv"})
        QVERIFY(isInterfaceLanguage(QLatin1String(code)));
    // Upper case, the empty text, and a valid code with something added around it are all refused.
    for (const char* code : {"", "EN", "xx", "en');alert(1);//", "../en"})
        QVERIFY2(!isInterfaceLanguage(QLatin1String(code)), code);
}

void TestMainWindowSupport::engineVersionFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("version");
    // The version is the value of the `v` parameter in the entry's address; the other parameters
    // are ignored.
    QTest::newRow("version") << QByteArray(R"({"pelmora3-3.13":{"url":"https://e.test/x?a=1&v=2.5.1"}})") << true
                             << "2.5.1";
    // The result tells whether the entry has an address, not whether a version was found, so true
    // can come with an empty version.
    QTest::newRow("no v") << QByteArray(R"({"pelmora3-3.13":{"url":"https://e.test/x?a=1"}})") << true << "";
    QTest::newRow("no url") << QByteArray(R"({"pelmora3-3.13":{}})") << false << "";
    QTest::newRow("other entry") << QByteArray(R"({"pelmora2":{"url":"https://e.test/?v=1"}})") << false << "";
    QTest::newRow("not json") << QByteArray("{") << false << "";
    QTest::newRow("missing file") << QByteArray() << false << "";
}

void TestMainWindowSupport::engineVersionFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, found);
    QFETCH(QString, version);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("version3.json"));
    // Empty content stands for a file that does not exist, so none is written.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Starts empty and must still be empty when the function returns false.
    QString read;
    QCOMPARE(readEngineVersionFile(path, &read), found);
    QCOMPARE(read, version);
}

void TestMainWindowSupport::helperProgramIsCheckedByHash()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("program/deno"));
    const QString target = dir.filePath(QStringLiteral("data/.tessel/deno"));
    // Only the source's folder is made here; the folders above the target are left for
    // provisionHelperProgram() to create.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("program"))));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho genuine\n");
    // Without closing, the text could still sit in the buffer and an incomplete program would be
    // copied.
    file.close();

    QVERIFY(provisionHelperProgram(source, target));
    QFile copy(target);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("#!/bin/sh\necho genuine\n"));
    copy.close();
    // The source was written as an ordinary file without the execute bit, so the bit on the copy
    // has to be set during installation.
    QVERIFY(QFileInfo(target).permissions().testFlag(QFile::ExeOwner));

    // A copy changed behind our back is replaced, not trusted.
    QVERIFY(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copy.write("#!/bin/sh\necho tampered\n");
    copy.close();
    // The target exists this time, and its presence alone must not count as success: the content
    // has to match the source again.
    QVERIFY(provisionHelperProgram(source, target));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("#!/bin/sh\necho genuine\n"));
}

void TestMainWindowSupport::helperProgramWithoutSourceIsNotProvided()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("data/deno"));
    QVERIFY(!provisionHelperProgram(dir.filePath(QStringLiteral("missing")), target));
    // A failed call leaves no empty or partial file that could later be taken for the program.
    QVERIFY(!QFile::exists(target));
}

HARLUNE_TEST_GUILESS_MAIN(TestMainWindowSupport)
#include "tst_mainwindowsupport.moc"
