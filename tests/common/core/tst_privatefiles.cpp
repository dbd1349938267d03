/*
 * Checks that Qt's own settings file and its folder stay private after Qt has written to them.
 * Each row prepares the folder's mode and perhaps an older file, lets ensureQtSettingsFile do its
 * work, and then stores a value through QSettings. Modes are compared after that write, since the
 * write could have replaced the file or widened its mode.
 */
#include "common/core/PrivateFiles.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>

class TestPrivateFiles : public QObject
{
    Q_OBJECT

private slots:
    void qtSettingsStayPrivateWhenQtWritesThem_data();
    void qtSettingsStayPrivateWhenQtWritesThem();
};

void TestPrivateFiles::qtSettingsStayPrivateWhenQtWritesThem_data()
{
    QTest::addColumn<bool>("fileBefore"); // left by an earlier run with the usual mask
    QTest::addColumn<int>("folderModeBefore");
    QTest::newRow("first start") << false << 0755;
    QTest::newRow("file left open") << true << 0755;
    QTest::newRow("folder already private") << true << 0700;
}

void TestPrivateFiles::qtSettingsStayPrivateWhenQtWritesThem()
{
    QFETCH(bool, fileBefore);
    QFETCH(int, folderModeBefore);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The steps below change this folder's mode and delete a file in it, so the test stops unless
    // the folder lies under the home path.
    QVERIFY(folder.startsWith(QDir::homePath()));
    QVERIFY(QDir().mkpath(folder));
    // The rows share one folder and mkpath leaves an existing one as it is, so the mode has to be
    // set afresh; an earlier row ends with 0700.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderModeBefore)) == 0);
    const QString expected = folder + QStringLiteral("/QtProject.conf");
    QFile::remove(expected);
    if (fileBefore) {
        QFile old(expected);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("[FileDialog]\nshortcuts=@Invalid()\n");
        old.close();
        // Sets 0644 outright, so the row does not depend on the umask of the test run.
        QVERIFY(
            old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    }

    QCOMPARE(PrivateFiles::ensureQtSettingsFile(), expected);
    // What the file chooser does when it closes.
    {
        QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
        QCOMPARE(settings.fileName(), expected);
        settings.beginGroup(QStringLiteral("FileDialog"));
        settings.setValue(QStringLiteral("history"), QStringList { QStringLiteral("file:///home/a/Music") });
        settings.endGroup();
        // Forces the pending write out now, so the status and the modes below belong to the
        // written file.
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    QCOMPARE(fileMode(expected), 0600);
    QCOMPARE(fileMode(folder), 0700);
    QSettings reread(QSettings::UserScope, QStringLiteral("QtProject"));
    QCOMPARE(reread.value(QStringLiteral("FileDialog/history")).toStringList(),
        QStringList { QStringLiteral("file:///home/a/Music") });
}

HARLUNE_TEST_GUILESS_MAIN(TestPrivateFiles)
#include "tst_privatefiles.moc"
