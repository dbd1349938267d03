/*
 * Checks that secrets sealed with a key file open again only with the same key, and that each
 * failure gives an empty result. Every store is built on a path in one temporary folder, which
 * lives as long as the test object, so a key written by one test or row is found again by the
 * next. Some tests let the store create its key, others write an unusable one first and expect the
 * store to refuse it in both directions.
 */
#include "platform/system/SecretStore.h"
#include "tests/fakes/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestSecretStore : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void sealedValueHidesPlainText();
    void keyFileIsPrivateAndKept();
    void foreignOrDamagedValuesReadEmpty_data();
    void foreignOrDamagedValuesReadEmpty();
    void unusableKeyFileProtectsNothing_data();
    void unusableKeyFileProtectsNothing();

private:
    // The "keys" folder does not exist at first; a store has to create it along with its key.
    QString keyPath(const QString& name) const { return m_dir.path() + QStringLiteral("/keys/") + name; }
    QTemporaryDir m_dir;
};

void TestSecretStore::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QStringLiteral("hunter22");
    QTest::newRow("spaces and quotes kept") << QStringLiteral("  a \"b\" \\c  ");
    QTest::newRow("unicode") << QStringLiteral("pässwörd 密码");
    QTest::newRow("long") << QString(5000, QLatin1Char('x'));
}

void TestSecretStore::roundTrip()
{
    QFETCH(QString, text);
    const SecretStore store(keyPath(QStringLiteral("a.key")));
    const QString sealed = store.protectText(text);
    QVERIFY(!sealed.isEmpty());
    QCOMPARE(store.unprotectText(sealed), text);
    // A fresh nonce each time: the same secret never seals to the same text twice.
    QVERIFY(store.protectText(text) != sealed);
    QCOMPARE(store.protectText(QString()), QString());
    QCOMPARE(store.unprotectText(QString()), QString());
}

void TestSecretStore::sealedValueHidesPlainText()
{
    const SecretStore store(keyPath(QStringLiteral("a.key")));
    const QByteArray sealed = store.protect("correct horse battery staple");
    QVERIFY(!sealed.contains("horse"));
    // The text form is Base64, which would hide plain text from a simple search, so it is decoded
    // first.
    QVERIFY(
        !QByteArray::fromBase64(store.protectText(QStringLiteral("staple")).toLatin1()).contains("staple"));
}

void TestSecretStore::keyFileIsPrivateAndKept()
{
    const QString path = keyPath(QStringLiteral("kept.key"));
    QString sealed;
    {
        // This store is gone before the checks, so the last one can only succeed with the key kept
        // on disk.
        const SecretStore store(path);
        sealed = store.protectText(QStringLiteral("token-1"));
    }
    struct stat info
    {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // st_mode also holds the file type; the mask reduces 0100600 to 0600.
    QCOMPARE(info.st_mode & 0777, 0600u);
    QCOMPARE(info.st_size, 32);
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &info), 0);
    // Unlike the file, the folder needs the execute bit, or its owner could not reach the key
    // inside.
    QCOMPARE(info.st_mode & 0777, 0700u);
    // A later process with the same key file opens what an earlier one sealed.
    QCOMPARE(SecretStore(path).unprotectText(sealed), QStringLiteral("token-1"));
}

void TestSecretStore::foreignOrDamagedValuesReadEmpty_data()
{
    QTest::addColumn<int>("damage");
    QTest::newRow("other user's key") << 0;
    QTest::newRow("flipped byte") << 1;
    QTest::newRow("truncated") << 2;
    QTest::newRow("not sealed at all") << 3;
}

void TestSecretStore::foreignOrDamagedValuesReadEmpty()
{
    QFETCH(int, damage);
    const SecretStore mine(keyPath(QStringLiteral("mine.key")));
    QByteArray sealed = mine.protect("secret value");
    QVERIFY(!sealed.isEmpty());
    switch (damage) {
    case 0:
        // This store makes a valid key of its own, so only the difference between the keys can
        // cause the refusal.
        QCOMPARE(SecretStore(keyPath(QStringLiteral("theirs.key"))).unprotect(sealed), QByteArray());
        return;
    case 1:
        // One changed bit must be enough: a byte of 0x41 becomes 0x40, and nothing may be opened,
        // not even the undamaged part.
        sealed[sealed.size() / 2] = static_cast<char>(sealed.at(sealed.size() / 2) ^ 0x01);
        break;
    case 2:
        sealed.chop(1);
        break;
    default:
        // Text that was never sealed must not be handed back as if it had been opened.
        sealed = "secret value";
        break;
    }
    QCOMPARE(mine.unprotect(sealed), QByteArray());
}

void TestSecretStore::unusableKeyFileProtectsNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("symlink");
    QTest::newRow("short key") << QByteArray(16, 'k') << false;
    // The content has the right length of 32 bytes, so the link alone is the reason to refuse it.
    QTest::newRow("symlinked key") << QByteArray(32, 'k') << true;
}

void TestSecretStore::unusableKeyFileProtectsNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, symlink);
    // Gives each row its own files: "symlinked key" becomes symlinked_key.real and
    // symlinked_key.key.
    const QString name
        = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString target = keyPath(name + QStringLiteral(".real"));
    // The key is written before any store exists here, so the folder may still be absent when this
    // test runs alone.
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QString path = target;
    if (symlink) {
        path = keyPath(name + QStringLiteral(".key"));
        QVERIFY(QFile::link(target, path));
    }
    const SecretStore store(path);
    QCOMPARE(store.protect("value"), QByteArray());
    // The value comes from a working store, so the empty result is not due to a damaged value.
    QCOMPARE(
        store.unprotect(SecretStore(keyPath(QStringLiteral("mine.key"))).protect("value")), QByteArray());
}

HARLUNE_TEST_GUILESS_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
