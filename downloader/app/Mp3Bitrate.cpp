#include "downloader/app/Mp3Bitrate.h"

#include <QFile>

#include <cmath>

namespace Mp3Bitrate {

namespace {

constexpr int kScanBytes = 64 * 1024;

// Layer III rates by bit-rate index: MPEG-1, then MPEG-2 and 2.5.
constexpr int kRates[2][15] = {
    { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320 },
    { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 },
};
constexpr int kSampleRates[3][3] = {
    { 44100, 48000, 32000 }, // MPEG-1
    { 22050, 24000, 16000 }, // MPEG-2
    { 11025, 12000, 8000 },  // MPEG-2.5
};

struct Frame
{
    bool mpeg1 = false;
    int kbps = 0;
    int sampleRate = 0;
    bool mono = false;
    int length = 0;
};

quint32 bigEndian(const QByteArray& data, int at)
{
    if (at < 0 || at + 4 > data.size())
        return 0;
    const auto* b = reinterpret_cast<const uchar*>(data.constData() + at);
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

bool readFrame(const QByteArray& data, int at, Frame& frame)
{
    if (at + 4 > data.size())
        return false;
    const auto* b = reinterpret_cast<const uchar*>(data.constData() + at);
    if (b[0] != 0xFF || (b[1] & 0xE0) != 0xE0)
        return false;
    const int version = (b[1] >> 3) & 3; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    const int layer = (b[1] >> 1) & 3;   // 1 is layer III
    const int rateIndex = b[2] >> 4;
    const int sampleIndex = (b[2] >> 2) & 3;
    if (version == 1 || layer != 1 || rateIndex == 0 || rateIndex == 15 || sampleIndex == 3)
        return false;
    frame.mpeg1 = version == 3;
    frame.kbps = kRates[frame.mpeg1 ? 0 : 1][rateIndex];
    frame.sampleRate = kSampleRates[frame.mpeg1 ? 0 : (version == 2 ? 1 : 2)][sampleIndex];
    frame.mono = ((b[3] >> 6) & 3) == 3;
    const int padding = (b[2] >> 1) & 1;
    frame.length = (frame.mpeg1 ? 144 : 72) * frame.kbps * 1000 / frame.sampleRate + padding;
    return frame.length > 4;
}

} // namespace

int kbps(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // An ID3v2 tag (cover art may make it large) comes before the first frame.
    const QByteArray head = file.read(10);
    qint64 start = 0;
    if (head.size() == 10 && head.startsWith("ID3")) {
        const auto* b = reinterpret_cast<const uchar*>(head.constData());
        const qint64 size = (qint64(b[6] & 0x7F) << 21) | (qint64(b[7] & 0x7F) << 14) | (qint64(b[8] & 0x7F) << 7)
            | qint64(b[9] & 0x7F);
        start = 10 + size + ((b[5] & 0x10) ? 10 : 0);
    }
    if (!file.seek(start))
        return 0;
    const QByteArray data = file.read(kScanBytes);
    for (int at = 0; at + 4 <= data.size(); ++at) {
        Frame frame;
        if (!readFrame(data, at, frame))
            continue;
        // A real frame is followed by another or ends the file; a stray sync pattern is not.
        Frame next;
        const int end = at + frame.length;
        const bool lastFrame = end == data.size() && file.atEnd();
        if (!lastFrame && !readFrame(data, end, next))
            continue;
        // A VBR stream opens with a "Xing" frame that counts the frames and bytes of the whole.
        const int sideInfo = frame.mpeg1 ? (frame.mono ? 17 : 32) : (frame.mono ? 9 : 17);
        const int tag = at + 4 + sideInfo;
        if (data.mid(tag, 4) == "Xing") {
            const quint32 flags = bigEndian(data, tag + 4);
            const quint32 frames = (flags & 1) ? bigEndian(data, tag + 8) : 0;
            const quint32 bytes = (flags & 2) ? bigEndian(data, tag + ((flags & 1) ? 12 : 8)) : 0;
            if (frames > 0 && bytes > 0) {
                const double seconds = double(frames) * (frame.mpeg1 ? 1152 : 576) / frame.sampleRate;
                return int(std::lround(double(bytes) * 8 / seconds / 1000));
            }
        }
        return frame.kbps;
    }
    return 0;
}

} // namespace Mp3Bitrate
