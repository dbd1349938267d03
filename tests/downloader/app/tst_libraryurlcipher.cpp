/*
 * Checks the encryption of library addresses against the openssl command line and against its own
 * reverse. encryptWithOpenSsl() builds the stored form by a second route, so a change made to both
 * directions alike still shows up, which a round trip alone would miss. The remaining tests cover
 * the choice of key, text with a zero character, and input that was never encrypted. The last one
 * switches the deployment file through an environment variable and puts the setting back
 * afterwards.
 */
#include "common/core/DeploymentSettings.h"
#include "downloader/app/LibraryUrlCipher.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// 15 bytes long, so it takes the SHA-256 route instead of serving as the AES key directly. It is
// also what libraryUrlKey() returns while no deployment file replaces it.
const QByteArray kKeyText = "m3k!p8#vt2x9q4w";

// The same value made by the openssl command line: Base64 of the text, ISO/IEC 7816-4 padding,
// AES-128-ECB under the first 16 bytes of SHA-256 of the key text, Base64.
QString encryptWithOpenSsl(const QString& text, const QByteArray& keyText)
{
    QByteArray data = text.toUtf8().toBase64();
    // Whole blocks get no padding. 13 bytes of text make 20 Base64 characters, then one 0x80 and
    // 11 zeros fill up 32 bytes, which are 44 characters in the final Base64. The value 0x80 never
    // occurs in Base64, so the padding can be told from the data.
    if (data.size() % 16 != 0) {
        data.append(char(0x80));
        while (data.size() % 16 != 0)
            data.append('\0');
    }
    // A key text of exactly 16 bytes is used as it stands; any other length is hashed.
    const QByteArray key = keyText.size() == 16
        ? keyText
        : QCryptographicHash::hash(keyText, QCryptographicHash::Sha256).left(16);
    QProcess openssl;
    // The data is already padded to whole blocks, and `-nopad` keeps openssl from adding a block
    // of its own. `-K` expects the key in hex.
    openssl.start(QStringLiteral("openssl"),
        {QStringLiteral("enc"), QStringLiteral("-aes-128-ecb"), QStringLiteral("-nopad"), QStringLiteral("-K"),
            QString::fromLatin1(key.toHex())});
    // The message ends up in the caller's comparison, which then fails and shows the reason.
    if (!openssl.waitForStarted())
        return QStringLiteral("openssl did not start");
    openssl.write(data);
    // openssl reads until its input ends, so without this it would not finish.
    openssl.closeWriteChannel();
    openssl.waitForFinished();
    return QString::fromLatin1(openssl.readAllStandardOutput().toBase64());
}

} // namespace

class TestLibraryUrlCipher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void matchesOpenSsl_data();
    void matchesOpenSsl();
    void roundTrip_data();
    void roundTrip();
    void sixteenByteKeyIgnoresHashFlag();
    void unhashedFallbackIsAnotherKey();
    void cutAtZeroCharacter();
    void clearTextDecryptsToSomethingHarmless();
    void keyIsADeploymentSetting();
};

void TestLibraryUrlCipher::initTestCase()
{
    // A failure here keeps every other test of the class from running.
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        QFAIL("the openssl command line is needed (package openssl)");
}

void TestLibraryUrlCipher::matchesOpenSsl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("length");
    // 12 UTF-8 bytes: 16 inner characters, no padding, one block.
    QTest::newRow("12 bytes") << "https://a.c/" << kKeyText << 24;
    // 13 bytes: 20 inner characters, padded to two blocks.
    QTest::newRow("13 bytes") << "https://a.co/" << kKeyText << 44;
    // A length of -1 leaves the size unchecked; the comparison with openssl still applies.
    QTest::newRow("address") << "https://www.example.com/watch?v=dQw4w9WgXcQ&t=1s" << kKeyText << -1;
    QTest::newRow("non-ascii") << QString::fromUtf8("https://例子.测试/视频?é=1") << kKeyText << -1;
    QTest::newRow("16-byte key") << "https://example.org/" << QByteArray("0123456789abcdef") << -1;
    QTest::newRow("long key") << "https://example.org/" << QByteArray(40, 'k') << -1;
}

void TestLibraryUrlCipher::matchesOpenSsl()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, key);
    QFETCH(int, length);
    const QString stored = encryptString(text, key);
    QCOMPARE(stored, encryptWithOpenSsl(text, key));
    if (length >= 0)
        QCOMPARE(stored.size(), length);
    // There is no random part: the same text and key give the same result each time.
    QCOMPARE(encryptString(text, key), stored);
    QCOMPARE(decryptString(stored, key, true), text);
}

void TestLibraryUrlCipher::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("one char") << "x";
    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x8E\xB5 music");
    QTest::newRow("long") << QString(1000, QLatin1Char('a'));
}

void TestLibraryUrlCipher::roundTrip()
{
    QFETCH(QString, text);
    const QString stored = encryptString(text, kKeyText);
    // Empty text is stored as empty text, with no padding block.
    QCOMPARE(stored.isEmpty(), text.isEmpty());
    QCOMPARE(decryptString(stored, kKeyText, true), text);
}

void TestLibraryUrlCipher::sixteenByteKeyIgnoresHashFlag()
{
    const QByteArray key("0123456789abcdef");
    const QString stored = encryptString(QStringLiteral("https://x.org/a"), key);
    QCOMPARE(decryptString(stored, key, true), QStringLiteral("https://x.org/a"));
    // The flag chooses whether the key text is hashed, and a 16-byte key skips that step either
    // way.
    QCOMPARE(decryptString(stored, key, false), QStringLiteral("https://x.org/a"));
}

void TestLibraryUrlCipher::unhashedFallbackIsAnotherKey()
{
    const QString text = QStringLiteral("https://www.example.com/v/1");
    const QString stored = encryptString(text, kKeyText);
    // Without hashing, the 15-byte key text leads to another AES key. What comes out then is not
    // specified, so the test only asks that it differs.
    QVERIFY(decryptString(stored, kKeyText, false) != text);
}

void TestLibraryUrlCipher::cutAtZeroCharacter()
{
    // Decryption stops at the first zero character, so of these five characters only two come
    // back.
    const QString text = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
    QCOMPARE(decryptString(encryptString(text, kKeyText), kKeyText, true), QStringLiteral("ab"));
}

void TestLibraryUrlCipher::clearTextDecryptsToSomethingHarmless()
{
    const QString clear = QStringLiteral("https://www.example.com/watch?v=abcdefghijk");
    // A clear address does not pass through unchanged, so a caller has to know which form it holds
    // before decrypting.
    QVERIFY(decryptString(clear, kKeyText, true) != clear);
    // None of these characters belongs to Base64, so nothing is left to decrypt.
    QVERIFY(decryptString(QStringLiteral("%%%"), kKeyText, true).isEmpty());
}

void TestLibraryUrlCipher::keyIsADeploymentSetting()
{
    QCOMPARE(libraryUrlKey(), kKeyText);
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(R"({"libraryUrlKey": "another-key"})");
    // Closing writes the text out for the reload to read; the file itself stays until the object
    // goes.
    file.close();
    qputenv("HARLUNE_DEPLOYMENT_FILE", file.fileName().toLocal8Bit());
    DeploymentSettings::reload();
    QCOMPARE(libraryUrlKey(), QByteArray("another-key"));
    // Unset first, then reload: the other order would read the replacement key once more.
    qunsetenv("HARLUNE_DEPLOYMENT_FILE");
    DeploymentSettings::reload();
}

QTEST_GUILESS_MAIN(TestLibraryUrlCipher)

#include "tst_libraryurlcipher.moc"
