/*
 * Checks that an installer is accepted only with a matching signature file, that only an accepted
 * one is run, and that a download brings its signature along. Each test makes its own key pair and
 * works in the folder init() creates anew for every row. Two of the tests write installer and
 * signature themselves and call verify() or start(); the last one fetches both from a local server
 * and ends in verify().
 */
#include "platform/httpclient/HttpClient.h"
#include "platform/installer/InstallerDownload.h"
#include "platform/installer/SignedInstaller.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestSigning.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using TestSigning::KeyPair;
using TestSigning::makeKeyPair;
using TestSigning::sign;

// The file is flushed and closed on return, so the path can be read or run at once. A failed open
// marks the test as failed but does not stop the caller.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

} // namespace

class TestSignedInstaller final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void verification_data();
    void verification();
    void startsOnlyAVerifiedInstaller_data();
    void startsOnlyAVerifiedInstaller();
    void downloadFetchesTheSignatureBeside();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Only a path: init() creates no file here, which the row "no installer" relies on.
    QString m_installer;
    // A shell script that creates a file named "started" next to itself, the proof that it ran.
    QByteArray m_script;
};

void TestSignedInstaller::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_installer = m_dir->path() + QStringLiteral("/quintor-win.exe");
    m_script = "#!/bin/sh\necho started > \"$(dirname \"$0\")/started\"\n";
}

// The fault column names one change that verification() makes to an otherwise valid set of file,
// signature and key; an empty name means no change.
void TestSignedInstaller::verification_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("expected");

    const int verified = int(SignedInstaller::Check::Verified);
    const int bad = int(SignedInstaller::Check::BadSignature);
    for (const QByteArray& kind : { QByteArray("ec"), QByteArray("rsa"), QByteArray("ed25519") }) {
        QTest::newRow(QByteArray(kind + " good").constData()) << kind << QString() << verified;
        QTest::newRow(QByteArray(kind + " changed file").constData()) << kind << QStringLiteral("tamper") << bad;
        QTest::newRow(QByteArray(kind + " other key").constData()) << kind << QStringLiteral("otherKey") << bad;
    }
    // Having no content is not a fault in itself: a right signature over zero bytes still
    // verifies.
    QTest::newRow("empty file signed") << QByteArray("ec") << QStringLiteral("emptyFile") << verified;
    QTest::newRow("cut signature") << QByteArray("ec") << QStringLiteral("cutSignature") << bad;
    QTest::newRow("no signature") << QByteArray("ec") << QStringLiteral("noSignature")
                                  << int(SignedInstaller::Check::MissingSignature);
    // A signature file of zero bytes is expected to count as missing, not as bad.
    QTest::newRow("empty signature") << QByteArray("ec") << QStringLiteral("emptySignature")
                                     << int(SignedInstaller::Check::MissingSignature);
    QTest::newRow("no installer") << QByteArray("ec") << QStringLiteral("noFile")
                                  << int(SignedInstaller::Check::MissingFile);
    QTest::newRow("no key") << QByteArray("ec") << QStringLiteral("noKey") << int(SignedInstaller::Check::BadKey);
    QTest::newRow("garbage key") << QByteArray("ec") << QStringLiteral("garbageKey")
                                 << int(SignedInstaller::Check::BadKey);
}

void TestSignedInstaller::verification()
{
    QFETCH(QByteArray, kind);
    QFETCH(QString, fault);
    QFETCH(int, expected);

    const KeyPair pair = makeKeyPair(kind);
    QVERIFY(pair.key);
    // Larger than one read, so the streamed digest covers several chunks.
    QByteArray content = fault == QLatin1String("emptyFile") ? QByteArray() : m_script + QByteArray(200000, '#');
    // Signed before the fault is applied, so a tampered file keeps the signature of its old
    // content.
    QByteArray signature = sign(pair, content);
    QByteArray key = pair.publicPem;
    // Only the last byte changes, from '#' to '!', so a digest that left out the end of the file
    // would miss it.
    if (fault == QLatin1String("tamper"))
        content[content.size() - 1] = '!';
    else if (fault == QLatin1String("otherKey"))
        key = makeKeyPair(kind).publicPem;
    else if (fault == QLatin1String("cutSignature"))
        signature.chop(1);
    else if (fault == QLatin1String("emptySignature"))
        signature.clear();
    else if (fault == QLatin1String("noKey"))
        key.clear();
    else if (fault == QLatin1String("garbageKey"))
        key = "-----BEGIN PUBLIC KEY-----\nnot a key\n-----END PUBLIC KEY-----\n";
    // The rows "noFile" and "noSignature" work by leaving the file unwritten.
    if (fault != QLatin1String("noFile"))
        writeFile(m_installer, content);
    if (fault != QLatin1String("noSignature"))
        writeFile(SignedInstaller::signaturePath(m_installer), signature);

    QCOMPARE(int(SignedInstaller::verify(m_installer, SignedInstaller::signaturePath(m_installer), key)), expected);
}

void TestSignedInstaller::startsOnlyAVerifiedInstaller_data()
{
    QTest::addColumn<bool>("signedWell");
    QTest::addColumn<bool>("program");
    // Only this row may run the script; the other two must fail, each for a different reason.
    QTest::newRow("verified") << true << true;
    QTest::newRow("bad signature") << false << true;
    // Signed, but no program this system can run.
    QTest::newRow("verified, will not start") << true << false;
}

void TestSignedInstaller::startsOnlyAVerifiedInstaller()
{
    QFETCH(bool, signedWell);
    QFETCH(bool, program);
    const KeyPair pair = makeKeyPair("ec");
    // The length is given because the bytes contain zeros, at the first of which a plain string
    // conversion would stop.
    const QByteArray content = program ? m_script : QByteArray("MZ\x90\0\3\0\0\0not for this system", 26);
    writeFile(m_installer, content);
    writeFile(
        SignedInstaller::signaturePath(m_installer), sign(pair, signedWell ? content : QByteArray("other")));
    // Takes away the right to execute, so start() has to grant it itself, and the checks below can
    // see whether it did.
    QFile::setPermissions(m_installer, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QString error;
    // Set to the opposite of the expected value, so the check below passes only if start() really
    // wrote it.
    bool verified = !signedWell;
    const bool started = SignedInstaller::start(m_installer, pair.publicPem, &error, &verified);
    // The signed file that cannot run gives started false, verified true and an error text, so
    // verified tells the two kinds of failure apart.
    QCOMPARE(started, signedWell && program);
    QCOMPARE(error.isEmpty(), started);
    QCOMPARE(verified, signedWell);
    const QString marker = m_dir->path() + QStringLiteral("/started");
    if (started) {
        // The mask covers the owner, group and other digits and leaves out 0x0700, where Qt
        // repeats the rights of the current user. The owner alone may have rights, now with
        // execute.
        QCOMPARE(QFile::permissions(m_installer) & 0x7077,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The script runs as a process of its own and may write the marker after start() has
        // returned.
        QTRY_VERIFY(QFile::exists(marker));
    } else {
        // Checked for the bad signature only: a verified file may have been made executable before
        // its start failed.
        if (!signedWell)
            QVERIFY(!(QFile::permissions(m_installer) & QFileDevice::ExeOwner));
        // Gives a script started by mistake time to write its marker; without the wait its absence
        // would prove little.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(marker));
    }
}

// Runs two downloads one after the other with the same object and target, first without and then
// with a signature on the server.
void TestSignedInstaller::downloadFetchesTheSignatureBeside()
{
    QDir(m_dir->path()).mkdir(QStringLiteral("www"));
    const KeyPair pair = makeKeyPair("ec");
    const QString www = m_dir->path() + QStringLiteral("/www/");
    writeFile(www + QStringLiteral("setup.run"), m_script);
    writeFile(www + QStringLiteral("setup.run.sig"), sign(pair, m_script));
    // Has no .sig file beside it, so this download has to fail although the installer itself can
    // be fetched.
    writeFile(www + QStringLiteral("nosig.run"), m_script);
    MediaHttpServer server(m_dir->path() + QStringLiteral("/www"));
    QVERIFY(server.start());
    // A signature left from before must not vouch for the new file.
    writeFile(SignedInstaller::signaturePath(m_installer), "stale");

    AeaQt::HttpClient client;
    InstallerDownload download(&client);
    QSignalSpy finished(&download, &InstallerDownload::sFinished);
    QSignalSpy failed(&download, &InstallerDownload::sFailed);
    download.start(server.url(QStringLiteral("nosig.run")), m_installer, true);
    QVERIFY(failed.wait(10000));
    QCOMPARE(finished.size(), 0);
    // The stale signature has to be gone after the failure too, so it is never paired with the new
    // file.
    QVERIFY(!QFile::exists(SignedInstaller::signaturePath(m_installer)));

    download.start(server.url(QStringLiteral("setup.run")), m_installer, true);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toString(), m_installer);
    // Still the one failure of the first download; the second added none.
    QCOMPARE(failed.size(), 1);
    QCOMPARE(SignedInstaller::verify(m_installer, SignedInstaller::signaturePath(m_installer), pair.publicPem),
        SignedInstaller::Check::Verified);
}

HARLUNE_TEST_GUILESS_MAIN(TestSignedInstaller)
#include "tst_signedinstaller.moc"
