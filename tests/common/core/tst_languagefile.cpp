/*
 * Checks the small file that stores the chosen language. Reading turns its first line into a
 * language code, translating stored full names, with an empty code for English. Writing replaces
 * the content, keeps the file private and returns the code, or an empty string on failure. Each
 * case works in a temporary folder of its own.
 */
#include "common/core/LanguageFile.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestLanguageFile : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void missingFileIsNotRead();
    void write_data();
    void write();
};

void TestLanguageFile::read_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("code") << QByteArray("zh-tw") << QStringLiteral("zh-tw");
    // An empty file is a valid answer: the read succeeds and sets an empty code, unlike a missing
    // file.
    QTest::newRow("empty is English") << QByteArray() << QString();
    QTest::newRow("stored name") << QByteArray("Italian") << QStringLiteral("it");
    // The line end does not count as part of the name, so the lookup still finds "nl".
    QTest::newRow("stored name with CRLF") << QByteArray("Netherlands\r\n") << QStringLiteral("nl");
    QTest::newRow("English name") << QByteArray("English") << QString();
    // Both programs read these names: a name left as it stands names no catalogue.
    QTest::newRow("Korean name") << QByteArray("Korean") << QStringLiteral("ko");
    QTest::newRow("simplified Chinese name") << QByteArray("CN-Chinese") << QStringLiteral("zh-cn");
    QTest::newRow("traditional Chinese name") << QByteArray("TC-Chinese") << QStringLiteral("zh-tw");
    // Text that matches no stored name is no error; it comes back unchanged as the code.
    QTest::newRow("names are case-sensitive") << QByteArray("german") << QStringLiteral("german");
    QTest::newRow("only the first line") << QByteArray("fr\nde") << QStringLiteral("fr");
}

void TestLanguageFile::read()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral(".lan"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // The preset matches no expected value, so a read that returned true without setting the code
    // would fail, also in the rows that expect an empty one.
    QString code = QStringLiteral("untouched");
    QVERIFY(LanguageFile::read(path, &code));
    QCOMPARE(code, expected);
}

void TestLanguageFile::missingFileIsNotRead()
{
    QTemporaryDir dir;
    QString code = QStringLiteral("untouched");
    // The folder is new, so the file cannot exist. False with the code untouched lets a caller
    // tell this from an empty file.
    QVERIFY(!LanguageFile::read(dir.filePath(QStringLiteral(".lan")), &code));
    QCOMPARE(code, QStringLiteral("untouched"));
}

void TestLanguageFile::write_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("existed");
    QTest::newRow("code") << "de" << true << "de" << QByteArray("de") << true;
    // The file holds nothing for "en", the form that read answers with an empty code, while the
    // return value is still "en".
    QTest::newRow("English is an empty file") << "en" << true << "en" << QByteArray() << true;
    QTest::newRow("a first write") << "fr" << true << "fr" << QByteArray("fr") << false;
    // A folder at the path stops the write even for a root user, whom file permissions would not
    // hold back.
    QTest::newRow("a folder in its place") << "de" << false << "" << QByteArray() << false;
}

void TestLanguageFile::write()
{
    QFETCH(QString, code);
    QFETCH(bool, writable);
    QFETCH(QString, returned);
    QFETCH(QByteArray, content);
    QFETCH(bool, existed);
    // Files are made as the user's usual mask allows; the language file is private all the same.
    const mode_t mask = ::umask(022);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral(".lan"));
    if (!writable) {
        QVERIFY(QDir().mkpath(path));
        QCOMPARE(LanguageFile::write(path, code), returned);
        // The failed write must leave the folder standing.
        QVERIFY(QFileInfo(path).isDir());
        ::umask(mask);
        return;
    }
    // The old content is longer than any new one, so a write that did not truncate would leave its
    // tail behind "de".
    if (existed) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older, longer content");
        old.close();
    }
    QCOMPARE(LanguageFile::write(path, code), returned);
    ::umask(mask);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
    // Under a umask of 022 a new file would usually get 0666 & ~022 = 0644, so 0600 must come from
    // write itself, whether or not a file was there before.
    QCOMPARE(fileMode(path), 0600);
}

QTEST_GUILESS_MAIN(TestLanguageFile)

#include "tst_languagefile.moc"
