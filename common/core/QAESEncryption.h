#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// AES (128/192/256-bit keys) in ECB, CBC, CFB (128-bit segments) and OFB modes with zero, PKCS#7 or
// ISO/IEC 7816-4 padding. Stateless between calls; a refused request (bad IV length, unknown mode)
// yields an empty array. Nothing is logged.
class QAESEncryption final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(QAESEncryption)

public:
    enum Level
    {
        AES_128 = 0,
        AES_192 = 1,
        AES_256 = 2
    };

    enum Mode
    {
        ECB = 0,
        CBC = 1,
        CFB = 2,
        OFB = 3
    };

    enum Padding
    {
        ZERO = 0,
        PKCS7 = 1,
        ISO = 2
    };

    QAESEncryption(int level, int mode, int padding = ISO);

    QByteArray encode(
        const QByteArray& rawText, const QByteArray& key, const QByteArray& iv = QByteArray()) const;
    // The padding stays in the result; see removePadding.
    QByteArray decode(
        const QByteArray& rawText, const QByteArray& key, const QByteArray& iv = QByteArray()) const;
    QByteArray removePadding(const QByteArray& rawText) const;
    QByteArray expandKey(const QByteArray& key) const;
    QString hexDump(const QByteArray& bytes, int count) const;

    static QByteArray encrypt(int level, int mode, const QByteArray& rawText, const QByteArray& key,
        const QByteArray& iv = QByteArray(), int padding = ISO);
    static QByteArray decrypt(int level, int mode, const QByteArray& rawText, const QByteArray& key,
        const QByteArray& iv = QByteArray(), int padding = ISO);
    static QByteArray expandKeyFor(int level, int mode, const QByteArray& key);
    static QByteArray stripPadding(const QByteArray& rawText, int padding);
    // True when the text ends in well-formed PKCS#7 padding: a last byte n in 1..16 and n bytes of
    // value n. stripPadding does not check this; callers that must reject damaged input do.
    static bool hasValidPkcs7Padding(const QByteArray& rawText);

private:
    QByteArray paddingFor(int length, int alignment) const;
    QByteArray encryptBlock(const QByteArray& expandedKey, const QByteArray& block) const;
    QByteArray decryptBlock(const QByteArray& expandedKey, const QByteArray& block) const;
    static QByteArray xorBytes(const QByteArray& a, const QByteArray& b);

    static constexpr int BlockWords = 4;
    static constexpr int BlockLength = 16;

    int m_level;
    int m_mode;
    int m_keyWords;
    int m_rounds;
    int m_padding;
};
