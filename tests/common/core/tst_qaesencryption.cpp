/*
 * Checks an AES class against published vectors, against OpenSSL and against tables of edge cases.
 * The class is used in two ways: as an object with level, mode and padding fixed at construction,
 * and through static functions that take them with each call. Decoding leaves the padding in
 * place, so tests that want the text back strip it in a second step. An unknown mode, or an IV of
 * the wrong length where one is needed, shows as an empty result, not as an error code.
 */
#include "common/core/QAESEncryption.h"
#include "tests/fakes/TestEnvironment.h"

#include <QRandomGenerator>
#include <QtTest>

#include <openssl/evp.h>

namespace {

// fromHex skips characters that are not hex digits, so a typing slip in a vector shows up as a
// wrong length or value, not as an error.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The same seed gives the same bytes, so a failing case can be repeated exactly. A count of 0
// gives an empty array. The buffer may start uninitialized because the loop writes each byte.
QByteArray bytesFrom(quint32 seed, int count)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}

// Rows are key sizes, columns are modes: level 2 and mode 1 give EVP_aes_256_cbc. The same two
// numbers also go to QAESEncryption, so the order here has to match its enum values. Nothing
// checks the indices; they must stay within 0 to 2 and 0 to 3. For CFB the variant with full
// 128-bit feedback is taken, because other segment sizes give different ciphertext.
const EVP_CIPHER* opensslCipher(int level, int mode)
{
    static const EVP_CIPHER* (*const table[3][4])() = {
        { EVP_aes_128_ecb, EVP_aes_128_cbc, EVP_aes_128_cfb128, EVP_aes_128_ofb },
        { EVP_aes_192_ecb, EVP_aes_192_cbc, EVP_aes_192_cfb128, EVP_aes_192_ofb },
        { EVP_aes_256_ecb, EVP_aes_256_cbc, EVP_aes_256_cfb128, EVP_aes_256_ofb },
    };
    return table[level][mode]();
}

// Enciphers already padded text with OpenSSL, its own padding switched off.
QByteArray opensslEncrypt(
    int level, int mode, const QByteArray& plain, const QByteArray& key, const QByteArray& iv)
{
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    // The spare 32 bytes leave room for more than the one extra block that the update call may
    // need.
    QByteArray out(plain.size() + 32, '\0');
    int written = 0;
    int finalWritten = 0;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    // ECB has no chaining and takes no IV.
    const auto* ivBytes
        = mode == QAESEncryption::ECB ? nullptr : reinterpret_cast<const unsigned char*>(iv.constData());
    bool ok = EVP_EncryptInit_ex(context, opensslCipher(level, mode), nullptr, keyBytes, ivBytes) == 1;
    // Without this OpenSSL would add a block of its own: 16 padded bytes would become 32. With its
    // padding off, the final call fails in ECB and CBC unless the text is a whole number of
    // blocks, so the caller pads first.
    ok = ok && EVP_CIPHER_CTX_set_padding(context, 0) == 1;
    ok = ok
        && EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(out.data()), &written,
               reinterpret_cast<const unsigned char*>(plain.constData()), plain.size())
            == 1;
    // The chain of && skips the later calls after a failure, yet the context is still freed below.
    ok = ok
        && EVP_EncryptFinal_ex(context, reinterpret_cast<unsigned char*>(out.data()) + written, &finalWritten)
            == 1;
    EVP_CIPHER_CTX_free(context);
    // The failure text is 14 bytes long. It can equal neither a ciphertext of whole blocks nor the
    // empty result of a refused call, so a failure in OpenSSL cannot pass as a match.
    return ok ? out.left(written + finalWritten) : QByteArray("openssl failed");
}

// Four whole blocks, 64 bytes: ZERO padding adds nothing, so the ciphertexts have the length of
// the vectors, and the blocks after the first exercise the chaining.
const QByteArray kSpPlain = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const QByteArray kSpIv = hex("000102030405060708090a0b0c0d0e0f");
// The three keys have 16, 24 and 32 bytes, the exact lengths for their levels; the tests of long
// and short keys derive theirs separately.
const QByteArray kSpKey128 = hex("2b7e151628aed2a6abf7158809cf4f3c");
const QByteArray kSpKey192 = hex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
const QByteArray kSpKey256 = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");

} // namespace

class TestQAESEncryption : public QObject
{
    Q_OBJECT

private slots:
    void fips197Vectors_data();
    void fips197Vectors();
    void modeVectors_data();
    void modeVectors();
    void matchesOpenSsl_data();
    void matchesOpenSsl();
    void keyExpansion();
    void longAndShortKeys();
    void paddedLength_data();
    void paddedLength();
    void decodeKeepsPadding();
    void stripPadding_data();
    void stripPadding();
    void pkcs7Check_data();
    void pkcs7Check();
    void ivLength_data();
    void ivLength();
    void partialBlocks_data();
    void partialBlocks();
    void outOfRangeParameters();
    void hexDump();
};

void TestQAESEncryption::fips197Vectors_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("cipher");
    QTest::newRow("AES-128") << int(QAESEncryption::AES_128) << hex("000102030405060708090a0b0c0d0e0f")
                             << hex("69c4e0d86a7b0430d8cdb78070b4c55a");
    QTest::newRow("AES-192") << int(QAESEncryption::AES_192)
                             << hex("000102030405060708090a0b0c0d0e0f1011121314151617")
                             << hex("dda97ca4864cdfe06eaf70a0ec0d7191");
    QTest::newRow("AES-256") << int(QAESEncryption::AES_256)
                             << hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")
                             << hex("8ea2b7ca516745bfeafc49904b496089");
}

void TestQAESEncryption::fips197Vectors()
{
    QFETCH(int, level);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, cipher);
    const QByteArray plain = hex("00112233445566778899aabbccddeeff");
    // A single block in ECB tests the cipher itself, with no chaining or IV in play. ZERO adds
    // nothing to a full block, so the result is exactly the 16 bytes of the vector.
    QAESEncryption aes(level, QAESEncryption::ECB, QAESEncryption::ZERO);
    QCOMPARE(aes.encode(plain, key).toHex(), cipher.toHex());
    // Decoding starts from the published ciphertext, not from the encoded result, so mistakes in
    // the two directions cannot cancel out.
    QCOMPARE(aes.decode(cipher, key).toHex(), plain.toHex());
}

void TestQAESEncryption::modeVectors_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("cipher");
    const int l128 = QAESEncryption::AES_128, l192 = QAESEncryption::AES_192, l256 = QAESEncryption::AES_256;
    const int cbc = QAESEncryption::CBC, cfb = QAESEncryption::CFB, ofb = QAESEncryption::OFB;
    // This row is handed the same IV as the others, which ECB has to ignore.
    QTest::newRow("ECB-192") << l192 << int(QAESEncryption::ECB) << kSpKey192
                             << hex("bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
                                    "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e");
    QTest::newRow("CBC-128") << l128 << cbc << kSpKey128
                             << hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                                    "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
    QTest::newRow("CBC-192") << l192 << cbc << kSpKey192
                             << hex("4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
                                    "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd");
    QTest::newRow("CBC-256") << l256 << cbc << kSpKey256
                             << hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    QTest::newRow("CFB-128") << l128 << cfb << kSpKey128
                             << hex("3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
                                    "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6");
    QTest::newRow("CFB-256") << l256 << cfb << kSpKey256
                             << hex("dc7e84bfda79164b7ecd8486985d386039ffed143b28b1c832113c6331e5407b"
                                    "df10132415e54b92a13ed0a8267ae2f975a385741ab9cef82031623d55b1e471");
    // The first 16 bytes equal those of the CFB-128 row, since both modes XOR the first block with
    // the encrypted IV. They part from the second block on, where CFB feeds back ciphertext and
    // OFB the key stream.
    QTest::newRow("OFB-128") << l128 << ofb << kSpKey128
                             << hex("3b3fd92eb72dad20333449f8e83cfb4a7789508d16918f03f53c52dac54ed825"
                                    "9740051e9c5fecf64344f7a82260edcc304c6528f659c77866a510d9c1d6ae5e");
    QTest::newRow("OFB-192") << l192 << ofb << kSpKey192
                             << hex("cdc80d6fddf18cab34c25909c99a4174fcc28b8d4c63837c09e81700c1100401"
                                    "8d9a9aeac0f6596f559c6d4daf59a5f26d9f200857ca6c3e9cac524bd9acc92a");
}

void TestQAESEncryption::modeVectors()
{
    QFETCH(int, level);
    QFETCH(int, mode);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, cipher);
    // This test goes through the static functions, while the FIPS 197 one uses an object.
    const QByteArray encoded
        = QAESEncryption::encrypt(level, mode, kSpPlain, key, kSpIv, QAESEncryption::ZERO);
    QCOMPARE(encoded.toHex(), cipher.toHex());
    const QByteArray decoded = QAESEncryption::decrypt(level, mode, cipher, key, kSpIv, QAESEncryption::ZERO);
    QCOMPARE(decoded.toHex(), kSpPlain.toHex());
}

void TestQAESEncryption::matchesOpenSsl_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("mode");
    const char* levels[] = { "128", "192", "256" };
    const char* modes[] = { "ECB", "CBC", "CFB", "OFB" };
    // Crosses three levels with four modes into twelve rows; the two name arrays must keep the
    // order of the numeric values.
    for (int level = 0; level < 3; ++level) {
        for (int mode = 0; mode < 4; ++mode)
            QTest::addRow("%s-%s", modes[mode], levels[level]) << level << mode;
    }
}

// Random keys, IVs and texts of awkward lengths, PKCS#7-padded by hand, against OpenSSL.
void TestQAESEncryption::matchesOpenSsl()
{
    QFETCH(int, level);
    QFETCH(int, mode);
    // Gives 16, 24 and 32 bytes for levels 0, 1 and 2.
    const int keyLength = 16 + 8 * level;
    // The lengths sit on both sides of the block limits at 16 and 32, with the empty text and a
    // longer one besides.
    for (int length : { 0, 1, 15, 16, 17, 31, 32, 33, 100 }) {
        // Level 2, mode 1 and length 33 give seed 2133, with 2140 for the IV and 2146 for the
        // text. The offsets matter: with one seed for the three, key, IV and text would begin with
        // the same bytes.
        const quint32 seed = quint32(1000 * level + 100 * mode + length);
        const QByteArray key = bytesFrom(seed, keyLength);
        const QByteArray iv = bytesFrom(seed + 7, 16);
        const QByteArray text = bytesFrom(seed + 13, length);
        // The pad runs from 1 to 16 and is never 0: length 15 gives 1, length 16 gives 16 and
        // length 100 gives 16 - 4 = 12.
        const int pad = 16 - length % 16;
        const QByteArray padded = text + QByteArray(pad, char(pad));
        const QByteArray expected = opensslEncrypt(level, mode, padded, key, iv);

        QAESEncryption aes(level, mode, QAESEncryption::PKCS7);
        // The class gets the bare text and pads it itself, OpenSSL gets the text padded above;
        // equal ciphertexts prove the padding as well as the cipher.
        QCOMPARE(aes.encode(text, key, iv).toHex(), expected.toHex());
        // The expected value is the padded text because decode does not strip.
        QCOMPARE(aes.decode(expected, key, iv).toHex(), padded.toHex());
    }
}

void TestQAESEncryption::keyExpansion()
{
    // FIPS-197 appendix A.1: the last round key of the AES-128 example key.
    const QByteArray expanded
        = QAESEncryption::expandKeyFor(QAESEncryption::AES_128, QAESEncryption::ECB, kSpKey128);
    // AES-128 has 10 rounds and needs 11 round keys: 11 * 16 = 176 bytes.
    QCOMPARE(expanded.size(), 176);
    // Round key 0 is the key itself; the later ones are derived from it.
    QCOMPARE(expanded.left(16), kSpKey128);
    QCOMPARE(expanded.mid(160).toHex(), QByteArray("d014f9a8c9ee2589e13f0cc8b6630ca6"));

    // FIPS-197 appendix A.3: word 59 of the AES-256 example key.
    const QByteArray expanded256
        = QAESEncryption::expandKeyFor(QAESEncryption::AES_256, QAESEncryption::CBC, kSpKey256);
    // AES-256 has 14 rounds: 15 * 16 = 240 bytes. Word 59 is the last one, at byte 59 * 4 = 236.
    QCOMPARE(expanded256.size(), 240);
    QCOMPARE(expanded256.mid(236).toHex(), QByteArray("706c631e"));
}

void TestQAESEncryption::longAndShortKeys()
{
    // A 64-character key text works as its first 32 bytes; the rest trails the round keys.
    const QByteArray longKey = "8f3a61c0d95b2e47a1c6f08b3d7e92541b6ac0f37e28d9154c0a7be3f61d2985";
    const QByteArray firstHalf = longKey.left(32);
    const QByteArray text = "{\"helpUrl\":\"https://example.org/help\"}";
    QCOMPARE(QAESEncryption::encrypt(QAESEncryption::AES_256, QAESEncryption::CBC, text, longKey, kSpIv),
        QAESEncryption::encrypt(QAESEncryption::AES_256, QAESEncryption::CBC, text, firstHalf, kSpIv));
    QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::ISO);
    // The expanded long key has 240 + 32 = 272 bytes. Round keys therefore have to be located from
    // the front; counting back from the end would pick up key text instead.
    QCOMPARE(aes.expandKey(longKey), aes.expandKey(firstHalf) + longKey.mid(32));

    // A 15-byte key: round key 0 ends in a space, while word 4 was derived from a last key word
    // ending in 0x00. Words 4 to 6 therefore equal those of the key padded with 0x00, and word 7
    // differs from it in its last byte by exactly 0x20.
    const QByteArray shortKey = kSpKey128.left(15);
    QAESEncryption aes128(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
    const QByteArray expanded = aes128.expandKey(shortKey);
    const QByteArray zeroPadded = aes128.expandKey(shortKey + '\0');
    QCOMPARE(expanded.size(), 176);
    QCOMPARE(expanded.left(16), shortKey + ' ');
    // These are bytes 16 to 30. Byte 31, the last of word 7, is compared separately below: word 7
    // is word 3 XOR word 6, and word 3 ends in 0x20 here but in 0x00 for the zero-padded key.
    QCOMPARE(expanded.mid(16, 15), zeroPadded.mid(16, 15));
    QCOMPARE(quint8(expanded[31]), quint8(zeroPadded[31] ^ 0x20));

    const QByteArray cipher = aes128.encode(text, shortKey);
    // The text has 38 bytes, so ISO padding fills it up to 48.
    QCOMPARE(cipher.size(), 48);
    QCOMPARE(aes128.removePadding(aes128.decode(cipher, shortKey)), text);
    // Adding the space by hand is not the same as passing the short key: the later words would
    // then be derived from 0x20 instead of 0x00. A short key must reach the class as it is.
    QVERIFY(cipher != aes128.encode(text, shortKey + ' '));
}

void TestQAESEncryption::paddedLength_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("textLength");
    QTest::addColumn<int>("cipherLength");
    const char* modes[] = { "ECB", "CBC", "CFB", "OFB" };
    // The four modes pad alike, CFB and OFB included. ZERO and ISO add nothing to a text that is
    // empty or already aligned, while PKCS7 adds a whole block: 0 becomes 16 and 16 becomes 32.
    for (int mode = 0; mode < 4; ++mode) {
        QTest::addRow("%s empty ZERO", modes[mode]) << mode << int(QAESEncryption::ZERO) << 0 << 0;
        QTest::addRow("%s empty ISO", modes[mode]) << mode << int(QAESEncryption::ISO) << 0 << 0;
        QTest::addRow("%s empty PKCS7", modes[mode]) << mode << int(QAESEncryption::PKCS7) << 0 << 16;
        QTest::addRow("%s aligned ZERO", modes[mode]) << mode << int(QAESEncryption::ZERO) << 16 << 16;
        QTest::addRow("%s aligned ISO", modes[mode]) << mode << int(QAESEncryption::ISO) << 16 << 16;
        QTest::addRow("%s aligned PKCS7", modes[mode]) << mode << int(QAESEncryption::PKCS7) << 16 << 32;
        // Five bytes, the marker 0x80 and ten zeros make one block.
        QTest::addRow("%s 5 bytes ISO", modes[mode]) << mode << int(QAESEncryption::ISO) << 5 << 16;
    }
}

void TestQAESEncryption::paddedLength()
{
    QFETCH(int, mode);
    QFETCH(int, padding);
    QFETCH(int, textLength);
    QFETCH(int, cipherLength);
    // A text of 'a' ends in nothing that looks like padding, so stripping returns it whole even
    // where no padding was added.
    const QByteArray text(textLength, 'a');
    QAESEncryption aes(QAESEncryption::AES_128, mode, padding);
    const QByteArray cipher = aes.encode(text, kSpKey128, kSpIv);
    QCOMPARE(cipher.size(), cipherLength);
    QCOMPARE(aes.removePadding(aes.decode(cipher, kSpKey128, kSpIv)), text);
}

void TestQAESEncryption::decodeKeepsPadding()
{
    QAESEncryption pkcs7(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7);
    // An empty text is padded to sixteen bytes of 0x10, and decode hands back that whole block.
    QCOMPARE(
        pkcs7.decode(pkcs7.encode(QByteArray(), kSpKey256, kSpIv), kSpKey256, kSpIv), QByteArray(16, '\x10'));

    QAESEncryption iso(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
    const QByteArray decoded = iso.decode(iso.encode("hello", kSpKey128), kSpKey128);
    QCOMPARE(decoded, QByteArray("hello\x80", 6) + QByteArray(10, '\0'));
    QCOMPARE(QAESEncryption::stripPadding(decoded, QAESEncryption::ISO), QByteArray("hello"));
}

// A QByteArray made from a literal without a length ends at the first NUL, so the rows that
// contain zero bytes pass their length.
void TestQAESEncryption::stripPadding_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("padding");
    QTest::addColumn<QByteArray>("expected");
    const int zero = QAESEncryption::ZERO, pkcs7 = QAESEncryption::PKCS7, iso = QAESEncryption::ISO;
    QTest::newRow("empty") << QByteArray() << pkcs7 << QByteArray();
    QTest::newRow("ZERO trailing zeros") << QByteArray("ab\0\0", 4) << zero << QByteArray("ab");
    // Zeros go from the end only; one inside the text stays.
    QTest::newRow("ZERO inner zero kept") << QByteArray("a\0b", 3) << zero << QByteArray("a\0b", 3);
    QTest::newRow("ZERO only zeros") << QByteArray(16, '\0') << zero << QByteArray();
    // A last byte of 0 is no valid count, so the text is left whole.
    QTest::newRow("PKCS7 ends in 0x00") << QByteArray("abc\0", 4) << pkcs7 << QByteArray("abc\0", 4);
    // As a signed char 0x80 is -128, and 0xff in the next row is -1. Read as unsigned they are 128
    // and 255, more than the text holds. In either reading nothing may be cut.
    QTest::newRow("PKCS7 ends in 0x80") << QByteArray("abc\x80") << pkcs7 << QByteArray("abc\x80");
    QTest::newRow("PKCS7 ends in 0xff") << QByteArray("abc\xff") << pkcs7 << QByteArray("abc\xff");
    QTest::newRow("PKCS7 longer than text") << QByteArray("ab\x05") << pkcs7 << QByteArray("ab\x05");
    // The count equals the length, the largest cut possible, and leaves an empty text.
    QTest::newRow("PKCS7 whole text") << QByteArray("\x02\x02") << pkcs7 << QByteArray();
    // Stripping trusts the last byte alone: three of the six bytes go although 'x' and 'y' are not
    // 0x03. hasValidPkcs7Padding is the call that compares the padding bytes.
    QTest::newRow("PKCS7 0x03 unchecked") << QByteArray("abcxy\x03") << pkcs7 << QByteArray("abc");
    QTest::newRow("ISO marker") << QByteArray("abc\x80\0\0", 6) << iso << QByteArray("abc");
    QTest::newRow("ISO marker last") << QByteArray("abc\x80") << iso << QByteArray("abc");
    // ISO adds no marker to an aligned text, so stripping cannot tell this ending from padding and
    // the text loses its last four bytes.
    QTest::newRow("ISO aligned text ending like padding")
        << QByteArray("0123456789ab\x80\0\0\0", 16) << iso << QByteArray("0123456789ab");
    // Zeros count as padding only when the marker 0x80 stands before them.
    QTest::newRow("ISO no marker keeps zeros") << QByteArray("abc\0\0", 5) << iso << QByteArray("abc\0\0", 5);
    QTest::newRow("ISO only zeros") << QByteArray(4, '\0') << iso << QByteArray(4, '\0');
    // An unknown kind strips nothing here, whereas encrypting with one pads as ZERO does.
    QTest::newRow("unknown kind") << QByteArray("ab\0", 3) << 9 << QByteArray("ab\0", 3);
}

void TestQAESEncryption::stripPadding()
{
    QFETCH(QByteArray, text);
    QFETCH(int, padding);
    QFETCH(QByteArray, expected);
    // The static function and the method of an object built with the same padding must agree.
    QCOMPARE(QAESEncryption::stripPadding(text, padding), expected);
    QCOMPARE(
        QAESEncryption(QAESEncryption::AES_128, QAESEncryption::ECB, padding).removePadding(text), expected);
}

void TestQAESEncryption::pkcs7Check_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    // With no last byte there is no count to read, so an empty text is invalid.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("one") << QByteArray("abc\x01") << true;
    QTest::newRow("three") << QByteArray("abc\x03\x03\x03") << true;
    QTest::newRow("full block") << QByteArray(16, '\x10') << true;
    // The last byte asks for three bytes of 0x03, but the third from the end is 'x'.
    QTest::newRow("uneven bytes") << QByteArray("abcx\x03\x03") << false;
    QTest::newRow("zero") << QByteArray("abc\0", 4) << false;
    // The bytes agree with their count of 17, but padding cannot exceed one block of 16.
    QTest::newRow("above a block") << QByteArray(17, '\x11') << false;
    QTest::newRow("longer than text") << QByteArray("\x03\x03") << false;
}

void TestQAESEncryption::pkcs7Check()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QCOMPARE(QAESEncryption::hasValidPkcs7Padding(text), valid);
}

// CBC, CFB and OFB want an IV of exactly 16 bytes; a longer one is refused rather than cut. ECB
// takes any length, as it does not use the IV.
void TestQAESEncryption::ivLength_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("ivLength");
    QTest::addColumn<bool>("works");
    QTest::newRow("CBC 15") << int(QAESEncryption::CBC) << 15 << false;
    QTest::newRow("CBC 17") << int(QAESEncryption::CBC) << 17 << false;
    QTest::newRow("CBC empty") << int(QAESEncryption::CBC) << 0 << false;
    QTest::newRow("CFB 15") << int(QAESEncryption::CFB) << 15 << false;
    QTest::newRow("OFB 17") << int(QAESEncryption::OFB) << 17 << false;
    QTest::newRow("CBC 16") << int(QAESEncryption::CBC) << 16 << true;
    QTest::newRow("ECB empty") << int(QAESEncryption::ECB) << 0 << true;
    QTest::newRow("ECB 5") << int(QAESEncryption::ECB) << 5 << true;
}

void TestQAESEncryption::ivLength()
{
    QFETCH(int, mode);
    QFETCH(int, ivLength);
    QFETCH(bool, works);
    const QByteArray iv(ivLength, 'i');
    QAESEncryption aes(QAESEncryption::AES_128, mode, QAESEncryption::PKCS7);
    const QByteArray cipher = aes.encode("text", kSpKey128, iv);
    QCOMPARE(cipher.isEmpty(), !works);
    // Two whole blocks rule out the text length as a cause, so an empty result is due to the IV.
    // For the working rows the decoded bytes are noise, but not empty, because decode does not
    // check the padding.
    QCOMPARE(aes.decode(QByteArray(32, 'c'), kSpKey128, iv).isEmpty(), !works);
    if (works)
        QCOMPARE(aes.removePadding(aes.decode(cipher, kSpKey128, iv)), QByteArray("text"));
}

void TestQAESEncryption::partialBlocks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("decodedLength");
    // The 20 bytes are one block and four more. CFB and OFB XOR with a key stream and can stop
    // inside a block. ECB and CBC need whole blocks and refuse the entire text: the result is 0
    // bytes, not the 16 of the complete block.
    QTest::newRow("CFB") << int(QAESEncryption::CFB) << 20;
    QTest::newRow("OFB") << int(QAESEncryption::OFB) << 20;
    QTest::newRow("ECB refused") << int(QAESEncryption::ECB) << 0;
    QTest::newRow("CBC refused") << int(QAESEncryption::CBC) << 0;
}

void TestQAESEncryption::partialBlocks()
{
    QFETCH(int, mode);
    QFETCH(int, decodedLength);
    const int level = QAESEncryption::AES_128;
    const QByteArray cipher
        = QAESEncryption::encrypt(level, mode, kSpPlain, kSpKey128, kSpIv, QAESEncryption::ZERO);
    const QByteArray decoded
        = QAESEncryption::decrypt(level, mode, cipher.left(20), kSpKey128, kSpIv, QAESEncryption::ZERO);
    QCOMPARE(decoded.size(), decodedLength);
    // For the refused modes left(0) is empty, so one comparison serves both outcomes.
    QCOMPARE(decoded, kSpPlain.left(decodedLength));
}

void TestQAESEncryption::outOfRangeParameters()
{
    // Mode 4 lies just past the four known ones and is refused in both directions. The text for
    // decrypt is a whole block, so its length is not the reason.
    QCOMPARE(QAESEncryption::encrypt(QAESEncryption::AES_128, 4, "text", kSpKey128, kSpIv), QByteArray());
    QCOMPARE(QAESEncryption::decrypt(QAESEncryption::AES_128, 4, QByteArray(16, 'c'), kSpKey128, kSpIv),
        QByteArray());
    // An unknown level is not refused: 7 works as AES-128.
    QCOMPARE(QAESEncryption::encrypt(7, QAESEncryption::ECB, kSpPlain, kSpKey128),
        QAESEncryption::encrypt(QAESEncryption::AES_128, QAESEncryption::ECB, kSpPlain, kSpKey128));
    const QByteArray zeroPadded = QAESEncryption::encrypt(
        QAESEncryption::AES_128, QAESEncryption::ECB, "abc", kSpKey128, QByteArray(), QAESEncryption::ZERO);
    // An unknown padding, here 9, pads like ZERO when encrypting.
    QCOMPARE(QAESEncryption::encrypt(
                 QAESEncryption::AES_128, QAESEncryption::ECB, "abc", kSpKey128, QByteArray(), 9),
        zeroPadded);
}

void TestQAESEncryption::hexDump()
{
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB);
    // The second argument limits bytes, not digits: 2 of the 3 bytes give four digits. A limit
    // above the size, as in the next line, stops at the end of the data.
    QCOMPARE(aes.hexDump(QByteArray("\x01\xab\xff", 3), 2), QStringLiteral("01ab"));
    QCOMPARE(aes.hexDump(QByteArray("\x01", 1), 5), QStringLiteral("01"));
}

HARLUNE_TEST_GUILESS_MAIN(TestQAESEncryption)
#include "tst_qaesencryption.moc"
