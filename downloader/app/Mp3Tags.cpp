/*
 * Finds the title in an MP3 file's ID3 tags. The ID3v2 tag at the start is tried first, and the
 * ID3v1 tag in the last 128 bytes only when that gives no text. Both readers share one open file:
 * the first reads from the current position and so needs a freshly opened file, while the second
 * seeks for itself. A missing tag or title gives an empty string.
 */
#include "downloader/app/Mp3Tags.h"

#include <QFile>

namespace Mp3Tags {

namespace {

// Larger tags hold pictures; the title frame comes first in any tag written by a common tool.
constexpr int kTagBytesRead = 256 * 1024;

// Each byte carries seven bits: 00 00 02 01 gives 2 * 128 + 1 = 257. The caller must supply four
// readable bytes.
quint32 syncsafe(const uchar* b)
{
    return (quint32(b[0] & 0x7f) << 21) | (quint32(b[1] & 0x7f) << 14) | (quint32(b[2] & 0x7f) << 7)
        | quint32(b[3] & 0x7f);
}

// Ordinary big-endian, eight bits a byte: 00 00 02 01 gives 513.
quint32 plain(const uchar* b, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | b[i];
    return value;
}

// Stops at the first zero unit and ignores an odd last byte. Surrogate pairs survive because their
// units are appended in order.
QString utf16(const QByteArray& data, bool bigEndian)
{
    QString text;
    for (int i = 0; i + 1 < data.size(); i += 2) {
        const ushort unit = bigEndian ? ushort((uchar(data[i]) << 8) | uchar(data[i + 1]))
                                      : ushort((uchar(data[i + 1]) << 8) | uchar(data[i]));
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

// A text frame's body: an encoding byte, then the text (the first of several, up to its end mark).
QString frameText(const QByteArray& body)
{
    if (body.isEmpty())
        return QString();
    const char encoding = body.at(0);
    QByteArray data = body.mid(1);
    switch (encoding) {
    case 1: // UTF-16 with a byte order mark
        if (data.size() >= 2 && uchar(data[0]) == 0xfe && uchar(data[1]) == 0xff)
            return utf16(data.mid(2), true);
        if (data.size() >= 2 && uchar(data[0]) == 0xff && uchar(data[1]) == 0xfe)
            return utf16(data.mid(2), false);
        // Without a mark, little-endian is assumed.
        return utf16(data, false);
    case 2:
        return utf16(data, true);
    case 3: {
        const int end = data.indexOf('\0');
        return QString::fromUtf8(end < 0 ? data : data.left(end));
    }
    // Encoding 0 is Latin-1; unknown encoding bytes are read the same way.
    default: {
        const int end = data.indexOf('\0');
        return QString::fromLatin1(end < 0 ? data : data.left(end));
    }
    }
}

QString id3v2Title(QFile& file)
{
    const QByteArray header = file.read(10);
    if (header.size() < 10 || !header.startsWith("ID3"))
        return QString();
    const auto* h = reinterpret_cast<const uchar*>(header.constData());
    const int version = h[3];
    const quint32 size = syncsafe(h + 6);
    // The size leaves out the ten header bytes just read. A frame reaching past the bytes read
    // here ends the search.
    const QByteArray tag = file.read(int(qMin<quint32>(size, kTagBytesRead)));
    const auto* t = reinterpret_cast<const uchar*>(tag.constData());
    int at = 0;
    // An extended header is skipped: its size is syncsafe from v2.4 on, plain before, and in v2.3
    // it does not count its own four bytes.
    if (version >= 3 && (h[5] & 0x40) && tag.size() >= 4)
        at = version >= 4 ? int(syncsafe(t)) : int(plain(t, 4)) + 4;
    // Version 2.2 frames have three-letter names, three-byte sizes and no flags, hence the shorter
    // header.
    const int idBytes = version == 2 ? 3 : 4;
    const int headerBytes = version == 2 ? 6 : 10;
    const QByteArray titleId = version == 2 ? QByteArrayLiteral("TT2") : QByteArrayLiteral("TIT2");
    while (at + headerBytes <= tag.size()) {
        if (t[at] == 0)
            break; // padding
        const QByteArray id = tag.mid(at, idBytes);
        // The size must be read by the version's own rule: from 128 upwards the plain and syncsafe
        // forms differ, and the next frame would be looked for in the wrong place.
        quint32 frameSize = 0;
        if (version == 2)
            frameSize = plain(t + at + 3, 3);
        else if (version >= 4)
            frameSize = syncsafe(t + at + 4);
        else
            frameSize = plain(t + at + 4, 4);
        const int bodyAt = at + headerBytes;
        // Checked in 64 bits before the size is narrowed to int, so a huge size cannot wrap around
        // and pass.
        if (frameSize == 0 || bodyAt + qint64(frameSize) > tag.size())
            break;
        if (id == titleId)
            return frameText(tag.mid(bodyAt, int(frameSize))).trimmed();
        // A v2.3 frame at 0 with size 20 has its body at 10, and the next frame starts at 30.
        at = bodyAt + int(frameSize);
    }
    return QString();
}

QString id3v1Title(QFile& file)
{
    // The size test keeps the seek offset from going negative in short files.
    if (file.size() < 128 || !file.seek(file.size() - 128))
        return QString();
    const QByteArray tag = file.read(128);
    if (!tag.startsWith("TAG"))
        return QString();
    // The title field has a fixed width of 30 bytes, so the filler after a shorter title is cut at
    // the first zero or trimmed as spaces.
    const QByteArray field = tag.mid(3, 30);
    const int end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end)).trimmed();
}

} // namespace

QString title(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString v2 = id3v2Title(file);
    return v2.isEmpty() ? id3v1Title(file) : v2;
}

} // namespace Mp3Tags
