// The file a program keeps its database's unsaved writes in reads back whole, in order, and only
// as a regular file of this user's: what else sits at its name is kept aside and never written
// through. Where the database's folder refuses it (read-only, full: a real read-only bind mount and a
// full tmpfs in a mount namespace of the test's own, which refuse root too), it goes to the
// program's private folders. A write cut short (a disk that fills, a program that ends in the
// middle of it) leaves the file as it was before it.

#include "common/core/UnsavedWritesFile.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral("UnsavedTest");
const char kWriterVariable[] = "HARLUNE_UNSAVED_WRITER";

// A record larger than the writes cut short below let through.
QJsonObject largeEntry(int n)
{
    return { { QStringLiteral("n"), n }, { QStringLiteral("text"), QString(256 * 1024, QLatin1Char('x')) } };
}

QJsonObject entry(int n)
{
    return { { QStringLiteral("n"), n } };
}

QVector<int> numbersOf(const QVector<UnsavedWritesFile::Kept>& kept)
{
    QVector<int> numbers;
    for (const UnsavedWritesFile::Kept& file : kept) {
        for (const QJsonObject& each : file.entries)
            numbers.append(each.value(QStringLiteral("n")).toInt());
    }
    return numbers;
}

QStringList keptAsideBeside(const QString& path)
{
    return QDir(QFileInfo(path).path())
        .entryList({ QFileInfo(path).fileName() + QStringLiteral(".damaged-*") },
            QDir::AllEntries | QDir::Hidden | QDir::System);
}

} // namespace

class TestUnsavedWritesFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void entriesReadBackInOrderAcrossRuns();
    void whatIsNoMarkedFileOfOursIsKeptAside_data();
    void whatIsNoMarkedFileOfOursIsKeptAside();
    void aFolderThatRefusesItSendsItToAPrivatePlace_data();
    void aFolderThatRefusesItSendsItToAPrivatePlace();
    void theNewestFileGoesOnSoTheOrderHolds();
    void aWriteCutShortLeavesTheKeptFileWhole_data();
    void aWriteCutShortLeavesTheKeptFileWhole();

private:
    QString m_noMounts;
    QTemporaryDir m_dir;
    QString m_database;
};

void TestUnsavedWritesFile::initTestCase()
{
    m_noMounts = TestMounts::enterPrivateNamespace();
}

void TestUnsavedWritesFile::init()
{
    // A folder of its own for each case, and no private file left by the one before.
    static int count = 0;
    const QString folder = m_dir.filePath(QString::number(++count));
    QVERIFY(QDir().mkpath(folder));
    m_database = folder + QStringLiteral("/library.db");
    const UnsavedWritesFile file(m_database, kProgram);
    for (const QString& place : file.places())
        QVERIFY(!QFileInfo::exists(place));
}

void TestUnsavedWritesFile::entriesReadBackInOrderAcrossRuns()
{
    {
        UnsavedWritesFile file(m_database, kProgram);
        QVERIFY(file.append(entry(1)));
        QVERIFY(file.append({ entry(2), entry(3) }));
        QCOMPARE(file.path(), m_database + QStringLiteral(".unsaved"));
    }
    QCOMPARE(fileMode(m_database + QStringLiteral(".unsaved")), 0600);
    // The next end, before anything was filed, goes on behind them.
    {
        UnsavedWritesFile file(m_database, kProgram);
        QVERIFY(file.append(entry(4)));
    }
    const QList<QByteArray> lines = TestFiles::readFile(m_database + QStringLiteral(".unsaved")).split('\n');
    QCOMPARE(lines.size(), 6);
    QVERIFY(QJsonDocument::fromJson(lines.first()).object().contains(QStringLiteral("unsaved")));

    UnsavedWritesFile reader(m_database, kProgram);
    const QVector<UnsavedWritesFile::Kept> kept = reader.read();
    QCOMPARE(kept.size(), 1);
    QVERIFY(!kept.first().mark.isEmpty());
    QCOMPARE(numbersOf(kept), QVector<int>({ 1, 2, 3, 4 }));
    QVERIFY(UnsavedWritesFile::remove(kept.first().path));
    QVERIFY(!QFileInfo::exists(kept.first().path));
    QVERIFY(reader.read().isEmpty());
}

void TestUnsavedWritesFile::whatIsNoMarkedFileOfOursIsKeptAside_data()
{
    QTest::addColumn<QString>("found");
    QTest::newRow("link to another file") << QStringLiteral("link");
    QTest::newRow("dangling link") << QStringLiteral("dangling");
    QTest::newRow("file without its mark") << QStringLiteral("unmarked");
    QTest::newRow("another user's file") << QStringLiteral("foreign");
    QTest::newRow("pipe") << QStringLiteral("pipe");
    QTest::newRow("folder") << QStringLiteral("folder");
}

void TestUnsavedWritesFile::whatIsNoMarkedFileOfOursIsKeptAside()
{
    QFETCH(QString, found);
    const QString path = m_database + QStringLiteral(".unsaved");
    const QString target = QFileInfo(m_database).path() + QStringLiteral("/elsewhere");
    const QByteArray targetContent = "the user's own file\n";
    const QByteArray unmarked = "{\"row\":{\"title\":\"behind a lost mark\"}}\n";
    for (const bool reading : { true, false }) {
        QFile::remove(target);
        TestFiles::writeFile(target, targetContent);
        if (found == QLatin1String("link")) {
            QVERIFY(QFile::link(target, path));
        } else if (found == QLatin1String("dangling")) {
            QVERIFY(QFile::link(target + QStringLiteral(".missing"), path));
        } else if (found == QLatin1String("unmarked")) {
            TestFiles::writeFile(path, unmarked);
        } else if (found == QLatin1String("foreign")) {
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            TestFiles::writeFile(path, "{\"unsaved\":\"someone else's\",\"made\":1}\n{\"n\":99}\n");
            QCOMPARE(::chown(QFile::encodeName(path).constData(), ::geteuid() + 1, uid_t(-1)), 0);
        } else if (found == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(QDir().mkdir(path));
        }

        UnsavedWritesFile file(m_database, kProgram);
        if (reading) {
            // The start reads nothing from it and keeps it for the user.
            QStringList keptAside;
            QVERIFY(file.read(&keptAside).isEmpty());
            QCOMPARE(keptAside.size(), 1);
        } else {
            QVERIFY(file.append(entry(7)));
            QCOMPARE(file.path(), path);
        }
        QCOMPARE(keptAsideBeside(path).size(), reading ? 1 : 2);
        QCOMPARE(TestFiles::readFile(target), targetContent);
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".missing")));
        const QString keptName
            = QFileInfo(m_database).path() + QLatin1Char('/') + keptAsideBeside(path).last();
        if (found == QLatin1String("unmarked"))
            QCOMPARE(TestFiles::readFile(keptName), unmarked);
        if (reading)
            continue;
        // A new file of its own took the entry, and reads back.
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(S_ISREG(st.st_mode));
        QCOMPARE(st.st_uid, ::geteuid());
        QCOMPARE(fileMode(path), 0600);
        UnsavedWritesFile reader(m_database, kProgram);
        QCOMPARE(numbersOf(reader.read()), QVector<int> { 7 });
    }
}

void TestUnsavedWritesFile::aFolderThatRefusesItSendsItToAPrivatePlace_data()
{
    QTest::addColumn<QString>("refusal");
    // The first private folder refuses as well.
    QTest::addColumn<bool>("stateRefuses");
    QTest::newRow("read-only folder") << QStringLiteral("readonly") << false;
    QTest::newRow("full disk") << QStringLiteral("full") << false;
    QTest::newRow("full disk, state folder read-only") << QStringLiteral("full") << true;
    QTest::newRow("every place refuses") << QStringLiteral("none") << true;
}

void TestUnsavedWritesFile::aFolderThatRefusesItSendsItToAPrivatePlace()
{
    QFETCH(QString, refusal);
    QFETCH(bool, stateRefuses);
    if (!m_noMounts.isEmpty())
        QSKIP(qPrintable(QStringLiteral("mounting is not permitted here: ") + m_noMounts));
    const QString folder = QFileInfo(m_database).path();
    const auto unmount = qScopeGuard([folder] { TestMounts::unmount(folder); });
    // An older file of an earlier end beside the database, which the folder still holds.
    TestFiles::writeFile(
        m_database + QStringLiteral(".unsaved"), "{\"unsaved\":\"earlier\",\"made\":1}\n{\"n\":1}\n");
    if (refusal == QLatin1String("full")) {
        QFile::remove(m_database + QStringLiteral(".unsaved"));
        QVERIFY(TestMounts::mountTmpfs(folder, 64).isEmpty());
        QVERIFY(TestMounts::fill(folder + QStringLiteral("/filler")));
    } else {
        QVERIFY(TestMounts::bindReadOnly(folder).isEmpty());
    }
    const UnsavedWritesFile probe(m_database, kProgram);
    const QStringList places = probe.places();
    QCOMPARE(places.size(), 3);
    QVERIFY(places.at(1).startsWith(QDir::homePath() + QStringLiteral("/.local/state/") + kProgram + '/'));
    QVERIFY(places.at(2).startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + '/' + kProgram + '/'));
    const auto unmountPrivate = qScopeGuard([places] {
        for (const QString& place : places)
            TestMounts::unmount(QFileInfo(place).path());
    });
    const auto refuseAt = [](const QString& place) {
        const QString privateFolder = QFileInfo(place).path();
        QVERIFY(QDir().mkpath(privateFolder));
        QVERIFY(TestMounts::bindReadOnly(privateFolder).isEmpty());
    };
    if (stateRefuses)
        refuseAt(places.at(1));
    if (refusal == QLatin1String("none"))
        refuseAt(places.at(2));
    const int taking = refusal == QLatin1String("none") ? -1 : stateRefuses ? 2 : 1;

    {
        UnsavedWritesFile file(m_database, kProgram);
        const bool kept = file.append({ entry(2), entry(3) });
        QCOMPARE(kept, taking > 0);
        if (!kept) {
            for (const QString& place : places)
                QVERIFY2(file.error().contains(place), qPrintable(file.error()));
            QVERIFY(file.path().isEmpty());
            return;
        }
        QCOMPARE(file.path(), places.at(taking));
        QVERIFY(file.append(entry(4)));
        QCOMPARE(file.path(), places.at(taking));
    }
    QCOMPARE(fileMode(places.at(taking)), 0600);
    QCOMPARE(fileMode(QFileInfo(places.at(taking)).path()), 0700);
    // Nothing half made stays beside the database.
    if (refusal == QLatin1String("full"))
        QVERIFY(!QFileInfo::exists(places.first()));
    // The next start finds both, the older first, and leaves both until they are filed.
    UnsavedWritesFile reader(m_database, kProgram);
    const QVector<UnsavedWritesFile::Kept> kept = reader.read();
    QCOMPARE(numbersOf(kept),
        refusal == QLatin1String("readonly") ? QVector<int>({ 1, 2, 3, 4 }) : QVector<int>({ 2, 3, 4 }));
    QCOMPARE(kept.last().path, places.at(taking));
}

void TestUnsavedWritesFile::theNewestFileGoesOnSoTheOrderHolds()
{
    const UnsavedWritesFile probe(m_database, kProgram);
    const QString beside = probe.places().at(0);
    const QString state = probe.places().at(1);
    // An end that found the folder refusing kept its writes privately, after an older end kept
    // its own beside the database; neither was filed yet.
    TestFiles::writeFile(beside, "{\"unsaved\":\"older\",\"made\":1000}\n{\"n\":1}\n");
    QVERIFY(QDir().mkpath(QFileInfo(state).path()));
    TestFiles::writeFile(state, "{\"unsaved\":\"newer\",\"made\":2000}\n{\"n\":2}\n{\"n\":");
    {
        UnsavedWritesFile file(m_database, kProgram);
        QVERIFY(file.append(entry(3)));
        QCOMPARE(file.path(), state);
    }
    UnsavedWritesFile reader(m_database, kProgram);
    QStringList keptAside;
    const QVector<UnsavedWritesFile::Kept> kept = reader.read(&keptAside);
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.at(0).mark, QStringLiteral("older"));
    QCOMPARE(kept.at(1).mark, QStringLiteral("newer"));
    // The line cut short by the end that wrote it is not taken with the next: it is kept aside.
    QCOMPARE(numbersOf(kept), QVector<int>({ 1, 2, 3 }));
    QCOMPARE(keptAside.size(), 1);
    QCOMPARE(keptAside.first(), QFileInfo(state).path() + '/' + keptAsideBeside(state).value(0));
    QCOMPARE(fileMode(keptAside.first()), 0600);
    QVERIFY(TestFiles::readFile(keptAside.first()).contains("\n{\"n\":\n"));
    // Once: the next start finds it kept aside already.
    UnsavedWritesFile again(m_database, kProgram);
    keptAside.clear();
    QCOMPARE(numbersOf(again.read(&keptAside)), QVector<int>({ 1, 2, 3 }));
    QVERIFY(keptAside.isEmpty());
    QCOMPARE(keptAsideBeside(state).size(), 1);
}

void TestUnsavedWritesFile::aWriteCutShortLeavesTheKeptFileWhole_data()
{
    QTest::addColumn<QString>("cut");
    // A small tmpfs; the write of a program killed when it writes past a size (RLIMIT_FSIZE).
    QTest::newRow("the disk fills up") << QStringLiteral("full");
    QTest::newRow("the program ends") << QStringLiteral("ended");
}

void TestUnsavedWritesFile::aWriteCutShortLeavesTheKeptFileWhole()
{
    QFETCH(QString, cut);
    const bool full = cut == QLatin1String("full");
    const QString folder = QFileInfo(m_database).path();
    const QString beside = m_database + QStringLiteral(".unsaved");
    const auto unmount = qScopeGuard([folder, full] {
        if (full)
            TestMounts::unmount(folder);
    });
    if (full) {
        if (!m_noMounts.isEmpty())
            QSKIP(qPrintable(QStringLiteral("mounting is not permitted here: ") + m_noMounts));
        QVERIFY(TestMounts::mountTmpfs(folder, 64).isEmpty());
    }
    {
        UnsavedWritesFile file(m_database, kProgram);
        QVERIFY(file.append({ entry(1), entry(2) }));
        QCOMPARE(file.path(), beside);
    }
    const QByteArray before = TestFiles::readFile(beside);

    if (full) {
        UnsavedWritesFile file(m_database, kProgram);
        QVERIFY(file.append(largeEntry(3)));
        QCOMPARE(file.path(), file.places().at(1));
    } else {
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kWriterVariable), m_database);
        writer.setProcessEnvironment(env);
        writer.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    }
    QCOMPARE(TestFiles::readFile(beside), before);
    UnsavedWritesFile reader(m_database, kProgram);
    QStringList keptAside;
    QCOMPARE(numbersOf(reader.read(&keptAside)), full ? QVector<int>({ 1, 2, 3 }) : QVector<int>({ 1, 2 }));
    QVERIFY(keptAside.isEmpty());
    // Nothing of the write cut short stays beside it.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList { QFileInfo(beside).fileName() });
}

// Appends a large record to the kept file of the database given, with the files it writes limited
// to a little more than that file holds: the kernel ends it in the middle of the write.
int runWriter(int /*argc*/, char* /*argv*/[], const QString& database)
{
    struct stat st;
    if (::stat(QFile::encodeName(database + QStringLiteral(".unsaved")).constData(), &st) != 0)
        return 2;
    const struct rlimit noCore
    {
        0, 0
    };
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlim_t limit = rlim_t(st.st_size) + 4096;
    const struct rlimit size
    {
        limit, limit
    };
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
        return 3;
    UnsavedWritesFile file(database, kProgram);
    return file.append(largeEntry(3)) ? 0 : 1;
}

HARLUNE_TEST_GUILESS_MAIN_WITH_CHILD(TestUnsavedWritesFile, kWriterVariable, runWriter)
#include "tst_unsavedwritesfile.moc"
