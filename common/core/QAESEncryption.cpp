/*
 * Enciphers and deciphers byte arrays with AES in ECB, CBC, CFB or OFB mode. encode pads the text,
 * expands the key into round keys and runs 16-byte blocks through encryptBlock, linking them as
 * the mode demands. decode expands the key in the same way but leaves the padding on, so the
 * caller removes it afterwards with removePadding or stripPadding. Level, mode and padding are
 * fixed by the constructor, and both directions must use the same ones.
 */
#include "common/core/QAESEncryption.h"

#include <array>

namespace {

// FIPS-197 S-box and its inverse.
// clang-format off
constexpr std::array<quint8, 256> kSBox = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};

constexpr std::array<quint8, 256> kInvSBox = {
    0x52, 0x09, 0x6a, 0xd5, 0x30, 0x36, 0xa5, 0x38, 0xbf, 0x40, 0xa3, 0x9e, 0x81, 0xf3, 0xd7, 0xfb,
    0x7c, 0xe3, 0x39, 0x82, 0x9b, 0x2f, 0xff, 0x87, 0x34, 0x8e, 0x43, 0x44, 0xc4, 0xde, 0xe9, 0xcb,
    0x54, 0x7b, 0x94, 0x32, 0xa6, 0xc2, 0x23, 0x3d, 0xee, 0x4c, 0x95, 0x0b, 0x42, 0xfa, 0xc3, 0x4e,
    0x08, 0x2e, 0xa1, 0x66, 0x28, 0xd9, 0x24, 0xb2, 0x76, 0x5b, 0xa2, 0x49, 0x6d, 0x8b, 0xd1, 0x25,
    0x72, 0xf8, 0xf6, 0x64, 0x86, 0x68, 0x98, 0x16, 0xd4, 0xa4, 0x5c, 0xcc, 0x5d, 0x65, 0xb6, 0x92,
    0x6c, 0x70, 0x48, 0x50, 0xfd, 0xed, 0xb9, 0xda, 0x5e, 0x15, 0x46, 0x57, 0xa7, 0x8d, 0x9d, 0x84,
    0x90, 0xd8, 0xab, 0x00, 0x8c, 0xbc, 0xd3, 0x0a, 0xf7, 0xe4, 0x58, 0x05, 0xb8, 0xb3, 0x45, 0x06,
    0xd0, 0x2c, 0x1e, 0x8f, 0xca, 0x3f, 0x0f, 0x02, 0xc1, 0xaf, 0xbd, 0x03, 0x01, 0x13, 0x8a, 0x6b,
    0x3a, 0x91, 0x11, 0x41, 0x4f, 0x67, 0xdc, 0xea, 0x97, 0xf2, 0xcf, 0xce, 0xf0, 0xb4, 0xe6, 0x73,
    0x96, 0xac, 0x74, 0x22, 0xe7, 0xad, 0x35, 0x85, 0xe2, 0xf9, 0x37, 0xe8, 0x1c, 0x75, 0xdf, 0x6e,
    0x47, 0xf1, 0x1a, 0x71, 0x1d, 0x29, 0xc5, 0x89, 0x6f, 0xb7, 0x62, 0x0e, 0xaa, 0x18, 0xbe, 0x1b,
    0xfc, 0x56, 0x3e, 0x4b, 0xc6, 0xd2, 0x79, 0x20, 0x9a, 0xdb, 0xc0, 0xfe, 0x78, 0xcd, 0x5a, 0xf4,
    0x1f, 0xdd, 0xa8, 0x33, 0x88, 0x07, 0xc7, 0x31, 0xb1, 0x12, 0x10, 0x59, 0x27, 0x80, 0xec, 0x5f,
    0x60, 0x51, 0x7f, 0xa9, 0x19, 0xb5, 0x4a, 0x0d, 0x2d, 0xe5, 0x7a, 0x9f, 0x93, 0xc9, 0x9c, 0xef,
    0xa0, 0xe0, 0x3b, 0x4d, 0xae, 0x2a, 0xf5, 0xb0, 0xc8, 0xeb, 0xbb, 0x3c, 0x83, 0x53, 0x99, 0x61,
    0x17, 0x2b, 0x04, 0x7e, 0xba, 0x77, 0xd6, 0x26, 0xe1, 0x69, 0x14, 0x63, 0x55, 0x21, 0x0c, 0x7d,
};
// clang-format on

// Rcon[i] = x^(i-1) in GF(2^8); entry 0 is never used.
constexpr std::array<quint8, 11> kRcon = { 0x8d, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36 };

// Doubles a value in GF(2^8): when the top bit is shifted out, 0x1b reduces the result modulo the
// AES polynomial. 0x57 gives 0xae; 0xae gives 0x5c ^ 0x1b = 0x47.
constexpr quint8 xtime(quint8 x)
{
    return quint8((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

// Adds up the doublings of `a` that the set bits of `b` select, with XOR as the addition.
// multiply(0x57, 3) is 0x57 ^ 0xae = 0xf9.
constexpr quint8 multiply(quint8 a, quint8 b)
{
    quint8 product = 0;
    while (b) {
        if (b & 1)
            product ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return product;
}

using State = std::array<quint8, 16>;

// Byte i of a block is row i % 4, column i / 4 of the state.
inline quint8& at(State& s, int row, int column)
{
    return s[column * 4 + row];
}

// Round keys lie one after another, 16 bytes each, so round 10 starts at byte 160. XOR undoes
// itself, which lets deciphering use the same step.
void addRoundKey(State& s, const QByteArray& expandedKey, int round)
{
    const char* roundKey = expandedKey.constData() + round * 16;
    for (int i = 0; i < 16; ++i)
        s[i] ^= quint8(roundKey[i]);
}

// The caller picks the direction: kSBox when enciphering, kInvSBox when deciphering.
void subBytes(State& s, const std::array<quint8, 256>& box)
{
    for (quint8& b : s)
        b = box[b];
}

// Rotates row r left by r columns, so row 1 takes its column 0 from column 1; row 0 stays. The
// copy is needed because sources would otherwise be overwritten before they are read.
void shiftRows(State& s)
{
    State copy = s;
    for (int row = 1; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            at(s, row, column) = at(copy, row, (column + row) % 4);
}

// The same rotation to the right, with the index shift on the target side instead of the source.
void invShiftRows(State& s)
{
    State copy = s;
    for (int row = 1; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            at(s, row, (column + row) % 4) = at(copy, row, column);
}

// Multiplies each column by the fixed AES matrix with factors 2, 3, 1 and 1. The column db 13 53
// 45 becomes 8e 4d a1 bc; its first byte is ad ^ 35 ^ 53 ^ 45 = 8e.
void mixColumns(State& s)
{
    for (int c = 0; c < 4; ++c) {
        // All four bytes are read first, since the assignments below overwrite the column they
        // depend on.
        const quint8 a0 = at(s, 0, c), a1 = at(s, 1, c), a2 = at(s, 2, c), a3 = at(s, 3, c);
        at(s, 0, c) = quint8(xtime(a0) ^ multiply(a1, 3) ^ a2 ^ a3);
        at(s, 1, c) = quint8(a0 ^ xtime(a1) ^ multiply(a2, 3) ^ a3);
        at(s, 2, c) = quint8(a0 ^ a1 ^ xtime(a2) ^ multiply(a3, 3));
        at(s, 3, c) = quint8(multiply(a0, 3) ^ a1 ^ a2 ^ xtime(a3));
    }
}

// Multiplies by the inverse matrix, whose factors are 14, 11, 13 and 9, and so turns 8e 4d a1 bc
// back into db 13 53 45.
void invMixColumns(State& s)
{
    for (int c = 0; c < 4; ++c) {
        const quint8 a0 = at(s, 0, c), a1 = at(s, 1, c), a2 = at(s, 2, c), a3 = at(s, 3, c);
        at(s, 0, c) = quint8(multiply(a0, 14) ^ multiply(a1, 11) ^ multiply(a2, 13) ^ multiply(a3, 9));
        at(s, 1, c) = quint8(multiply(a0, 9) ^ multiply(a1, 14) ^ multiply(a2, 11) ^ multiply(a3, 13));
        at(s, 2, c) = quint8(multiply(a0, 13) ^ multiply(a1, 9) ^ multiply(a2, 14) ^ multiply(a3, 11));
        at(s, 3, c) = quint8(multiply(a0, 11) ^ multiply(a1, 13) ^ multiply(a2, 9) ^ multiply(a3, 14));
    }
}

// Bytes missing from a short block stay zero, and those past the sixteenth are ignored.
State toState(const QByteArray& block)
{
    State s {};
    for (int i = 0; i < 16 && i < block.size(); ++i)
        s[i] = quint8(block[i]);
    return s;
}

QByteArray fromState(const State& s)
{
    return QByteArray(reinterpret_cast<const char*>(s.data()), int(s.size()));
}

} // namespace

QAESEncryption::QAESEncryption(int level, int mode, int padding)
    : m_level(level)
    , m_mode(mode)
    , m_keyWords(4)
    , m_rounds(10)
    , m_padding(padding)
{
    // Any other level keeps the AES-128 values set above: a key of 4 words and 10 rounds.
    if (level == AES_192) {
        m_keyWords = 6;
        m_rounds = 12;
    } else if (level == AES_256) {
        m_keyWords = 8;
        m_rounds = 14;
    }
}

// Derives one round key for the start and one for each round. AES-128 needs 4 * 11 = 44 words, or
// 176 bytes; AES-256 needs 4 * 15 = 60 words, or 240 bytes.
QByteArray QAESEncryption::expandKey(const QByteArray& key) const
{
    const int keyBytes = m_keyWords * 4;
    const int totalWords = BlockWords * (m_rounds + 1);

    // A key shorter than the level needs reads its missing bytes as 0x00 while the first derived
    // word is computed and as spaces afterwards; stored values enciphered with a 15-byte key
    // depend on exactly this schedule.
    quint8 firstTemp[4];
    // These are the last four key bytes. With a 15-byte key at AES-128 the indexes are 12 to 15,
    // and only 15 is missing: it is 0x00 here but a space in `words` below.
    for (int j = 0; j < 4; ++j) {
        const int index = keyBytes - 4 + j;
        firstTemp[j] = index < key.size() ? quint8(key[index]) : quint8(0x00);
    }

    QByteArray words = key.left(keyBytes);
    if (words.size() < keyBytes)
        words.append(QByteArray(keyBytes - words.size(), ' '));
    words.reserve(totalWords * 4 + qMax(0, key.size() - keyBytes));

    // Each new word is the word m_keyWords places back XORed with temp, which starts as the word
    // just before it. For a key of full length firstTemp equals that word, so the special case
    // changes nothing.
    for (int i = m_keyWords; i < totalWords; ++i) {
        quint8 temp[4];
        for (int j = 0; j < 4; ++j)
            temp[j] = i == m_keyWords ? firstTemp[j] : quint8(words[4 * (i - 1) + j]);
        // The first word of each key-length group rotates temp by one byte, substitutes it and
        // mixes in the round constant. The highest index into kRcon is 40 / 4 = 10, reached by
        // AES-128.
        if (i % m_keyWords == 0) {
            // Saved because temp[0] is overwritten before its old value is needed for temp[3].
            const quint8 first = temp[0];
            temp[0] = kSBox[temp[1]];
            temp[1] = kSBox[temp[2]];
            temp[2] = kSBox[temp[3]];
            temp[3] = kSBox[first];
            temp[0] ^= kRcon[i / m_keyWords];
        } else if (m_level == AES_256 && i % m_keyWords == 4) {
            // AES-256 substitutes once more in the middle of its eight-word group, without
            // rotation or constant.
            for (quint8& b : temp)
                b = kSBox[b];
        }
        for (int j = 0; j < 4; ++j)
            words.append(char(quint8(words[4 * (i - m_keyWords) + j]) ^ temp[j]));
    }

    // Key bytes beyond the level's length end up behind the round keys and are never read.
    words.append(key.mid(keyBytes));
    return words;
}

// Returns only the bytes to append. For length 20 and alignment 16 twelve are needed: PKCS7 gives
// twelve bytes of 0x0c, ISO gives 0x80 and eleven zeros, and the default gives twelve zeros.
QByteArray QAESEncryption::paddingFor(int length, int alignment) const
{
    int size = (alignment - length % alignment) % alignment;
    switch (m_padding) {
    case PKCS7:
        // Aligned text gets a whole extra block, so that the last byte is a padding count in every
        // case; the other schemes add nothing then.
        if (size == 0)
            size = alignment;
        return QByteArray(size, char(size));
    case ISO:
        if (size > 0)
            return char(0x80) + QByteArray(size - 1, '\0');
        return QByteArray();
    default:
        return QByteArray(size, '\0');
    }
}

// Applies round key 0, then m_rounds - 1 full rounds, then a last round without mixColumns, as AES
// defines it. decryptBlock depends on exactly this order.
QByteArray QAESEncryption::encryptBlock(const QByteArray& expandedKey, const QByteArray& block) const
{
    State s = toState(block);
    addRoundKey(s, expandedKey, 0);
    for (int round = 1; round < m_rounds; ++round) {
        subBytes(s, kSBox);
        shiftRows(s);
        mixColumns(s);
        addRoundKey(s, expandedKey, round);
    }
    subBytes(s, kSBox);
    shiftRows(s);
    addRoundKey(s, expandedKey, m_rounds);
    return fromState(s);
}

// Undoes encryptBlock step by step, taking the round keys from last to first.
QByteArray QAESEncryption::decryptBlock(const QByteArray& expandedKey, const QByteArray& block) const
{
    State s = toState(block);
    addRoundKey(s, expandedKey, m_rounds);
    for (int round = m_rounds - 1; round > 0; --round) {
        invShiftRows(s);
        subBytes(s, kInvSBox);
        // The key comes off before the columns are unmixed, because enciphering mixed first and
        // added the key afterwards.
        addRoundKey(s, expandedKey, round);
        invMixColumns(s);
    }
    invShiftRows(s);
    subBytes(s, kInvSBox);
    addRoundKey(s, expandedKey, 0);
    return fromState(s);
}

// The result is as long as the shorter input. decode relies on this in CFB and OFB, where a last
// piece of 5 bytes gives 5 bytes of text.
QByteArray QAESEncryption::xorBytes(const QByteArray& a, const QByteArray& b)
{
    const int size = qMin(a.size(), b.size());
    QByteArray result(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        result[i] = char(a[i] ^ b[i]);
    return result;
}

QByteArray QAESEncryption::encode(
    const QByteArray& rawText, const QByteArray& key, const QByteArray& iv) const
{
    // ECB needs no iv; the other modes need one of exactly a block. Both range checks depend on
    // the mode constants running from ECB through CBC and CFB to OFB. A refused call returns an
    // empty array.
    if (m_mode >= CBC && iv.size() != BlockLength)
        return QByteArray();
    if (m_mode < ECB || m_mode > OFB)
        return QByteArray();

    const QByteArray expandedKey = expandKey(key);
    // Every mode is padded, the stream-like CFB and OFB included, so the loops below see whole
    // blocks only. Empty text stays empty except with PKCS7, which makes it one block.
    const QByteArray plain = rawText + paddingFor(rawText.size(), BlockLength);
    QByteArray result;
    result.reserve(plain.size());

    switch (m_mode) {
    case ECB:
        for (int i = 0; i < plain.size(); i += BlockLength)
            result += encryptBlock(expandedKey, plain.mid(i, BlockLength));
        break;
    case CBC: {
        QByteArray chain = iv;
        for (int i = 0; i < plain.size(); i += BlockLength) {
            // Each block is XORed with the previous enciphered block, or the iv at first, before
            // it is enciphered, so equal blocks of text come out different.
            chain = encryptBlock(expandedKey, xorBytes(plain.mid(i, BlockLength), chain));
            result += chain;
        }
        break;
    }
    case CFB: {
        QByteArray feedback = iv;
        for (int i = 0; i < plain.size(); i += BlockLength) {
            // The previous output is enciphered and XORed with the text; the sum is both the
            // output and the next feedback.
            feedback = xorBytes(plain.mid(i, BlockLength), encryptBlock(expandedKey, feedback));
            result += feedback;
        }
        break;
    }
    case OFB: {
        QByteArray stream = iv;
        for (int i = 0; i < plain.size(); i += BlockLength) {
            // The stream grows out of the iv and key alone and never takes in the text, so decode
            // can repeat the same steps.
            stream = encryptBlock(expandedKey, stream);
            result += xorBytes(plain.mid(i, BlockLength), stream);
        }
        break;
    }
    }
    return result;
}

// Returns the text with its padding still attached. An empty result can mean a refused iv, mode or
// length as well as empty input.
QByteArray QAESEncryption::decode(
    const QByteArray& rawText, const QByteArray& key, const QByteArray& iv) const
{
    if (m_mode >= CBC && iv.size() != BlockLength)
        return QByteArray();
    if (m_mode < ECB || m_mode > OFB)
        return QByteArray();
    // The block modes cannot decipher a cut block; a damaged value gives nothing rather than a
    // last block deciphered from made-up bytes.
    if ((m_mode == ECB || m_mode == CBC) && rawText.size() % BlockLength != 0)
        return QByteArray();

    const QByteArray expandedKey = expandKey(key);
    QByteArray result;
    result.reserve(rawText.size());

    switch (m_mode) {
    case ECB:
        for (int i = 0; i < rawText.size(); i += BlockLength)
            result += decryptBlock(expandedKey, rawText.mid(i, BlockLength));
        break;
    case CBC: {
        QByteArray chain = iv;
        for (int i = 0; i < rawText.size(); i += BlockLength) {
            // The enciphered block is kept because it, and not the deciphered text, is what the
            // next block was chained with.
            const QByteArray block = rawText.mid(i, BlockLength);
            result += xorBytes(decryptBlock(expandedKey, block), chain);
            chain = block;
        }
        break;
    }
    case CFB: {
        QByteArray feedback = iv;
        for (int i = 0; i < rawText.size(); i += BlockLength) {
            const QByteArray block = rawText.mid(i, BlockLength);
            // CFB enciphers the feedback in both directions, so decryptBlock is not used here. The
            // next feedback is the block as received.
            result += xorBytes(block, encryptBlock(expandedKey, feedback));
            feedback = block;
        }
        break;
    }
    case OFB: {
        QByteArray stream = iv;
        for (int i = 0; i < rawText.size(); i += BlockLength) {
            stream = encryptBlock(expandedKey, stream);
            result += xorBytes(rawText.mid(i, BlockLength), stream);
        }
        break;
    }
    }
    return result;
}

QByteArray QAESEncryption::removePadding(const QByteArray& rawText) const
{
    return stripPadding(rawText, m_padding);
}

QString QAESEncryption::hexDump(const QByteArray& bytes, int count) const
{
    // Two digits per byte, so a count of 4 gives at most 8 characters; a negative count gives an
    // empty text.
    return QString::fromLatin1(bytes.left(qMax(0, count)).toHex());
}

QByteArray QAESEncryption::encrypt(
    int level, int mode, const QByteArray& rawText, const QByteArray& key, const QByteArray& iv, int padding)
{
    return QAESEncryption(level, mode, padding).encode(rawText, key, iv);
}

QByteArray QAESEncryption::decrypt(
    int level, int mode, const QByteArray& rawText, const QByteArray& key, const QByteArray& iv, int padding)
{
    return QAESEncryption(level, mode, padding).decode(rawText, key, iv);
}

QByteArray QAESEncryption::expandKeyFor(int level, int mode, const QByteArray& key)
{
    // The key schedule depends on the level alone, so the padding passed here has no effect on the
    // result.
    return QAESEncryption(level, mode, ISO).expandKey(key);
}

// Removes what paddingFor appended under the same scheme. Text without recognisable padding comes
// back unchanged, with no sign of failure.
QByteArray QAESEncryption::stripPadding(const QByteArray& rawText, int padding)
{
    if (rawText.isEmpty())
        return rawText;
    QByteArray text = rawText;
    switch (padding) {
    case ZERO: {
        int end = text.size();
        // Zero padding records no length, so zeros that belong to the end of the text go as well.
        while (end > 0 && text[end - 1] == '\0')
            --end;
        text.truncate(end);
        break;
    }
    case PKCS7: {
        // Looks at the last byte only: 0x04 removes four bytes. Zero, a value from 0x80 up
        // (negative as qint8) or a count longer than the text removes nothing.
        // hasValidPkcs7Padding checks the whole run.
        const int count = qint8(text.back());
        if (count >= 1 && count <= text.size())
            text.chop(count);
        break;
    }
    case ISO: {
        // Skips the zeros backwards to the 0x80 marker: 61 62 80 00 00 stops at index 2 and leaves
        // 61 62. If another byte is met first, the zeros stay too.
        int last = text.size() - 1;
        while (last >= 0 && text[last] == '\0')
            --last;
        if (last >= 0 && quint8(text[last]) == 0x80)
            text.truncate(last);
        break;
    }
    default:
        break;
    }
    return text;
}

// Unlike stripPadding this demands a count from 1 to a block's length and that each padding byte
// repeats it: a text ending in 03 03 03 passes, one ending in 01 03 03 does not.
bool QAESEncryption::hasValidPkcs7Padding(const QByteArray& rawText)
{
    if (rawText.isEmpty())
        return false;
    const int count = quint8(rawText.back());
    if (count < 1 || count > BlockLength || count > rawText.size())
        return false;
    for (int i = rawText.size() - count; i < rawText.size(); ++i) {
        if (quint8(rawText[i]) != count)
            return false;
    }
    return true;
}
