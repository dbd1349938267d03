/*
 * Builds the ffmpeg argument lists that join several files into one; nothing here starts ffmpeg.
 * Matching inputs can be read through a concat list, while others are decoded, brought to one
 * shape and joined in a filter graph. For sound, planAudioMerge picks between the two by comparing
 * probes with haveSameStreams. Each list ends with the output path, since ffmpeg applies options
 * to the file named after them.
 */
#include "converter/media/MergeArgs.h"

#include "converter/media/ContainerCodecArgs.h"
#include "converter/media/FfmpegInput.h"

#include <QFileInfo>
#include <QSet>
#include <QSize>

namespace {

// Rounds an odd side up by one: 853 x 480 becomes 854 x 480.
QSize evenSize(QSize size)
{
    return QSize(size.width() + (size.width() & 1), size.height() + (size.height() & 1));
}

// The format's size; else the one size all pictures share; else 720p.
QSize mergeFrameSize(const QList<MergeItem>& items, const AVOutputFormat& format)
{
    const QSize chosen = format.evenSize();
    if (chosen.width() != 0 && chosen.height() != 0)
        return chosen;
    // A default QSize is -1 x -1, so not valid, which marks that no picture was seen yet. Pictures
    // of 1920 x 1080 and 1280 x 720 differ and give 720p at once; items without a picture have no
    // say.
    QSize shared;
    for (const MergeItem& item : items) {
        if (!item.probe.video.present)
            continue;
        const QSize size(item.probe.video.width, item.probe.video.height);
        if (shared.isValid() && size != shared)
            return QSize(1280, 720);
        shared = size;
    }
    // Encoders of 4:2:0 pictures need even sizes.
    return shared.isValid() && !shared.isEmpty() ? evenSize(shared) : QSize(1280, 720);
}

QString audioFormatFilter(int index)
{
    return QStringLiteral("[%1:a]aformat=sample_rates=48000:channel_layouts=stereo[a%1];").arg(index);
}

// The faststart flag puts the index of an MP4 at its front, so playback can begin before the whole
// file has arrived.
QStringList tailArgs(const AVOutputFormat& format, const QString& output)
{
    return containerCodecArgs(format.suffix)
        + QStringList { QStringLiteral("-movflags"), QStringLiteral("+faststart"), output };
}

} // namespace

bool haveSameStreams(const ProbeResult& a, const ProbeResult& b)
{
    const ProbeAudioInfo& x = a.audio;
    const ProbeAudioInfo& y = b.audio;
    const ProbeVideoInfo& v = a.video;
    const ProbeVideoInfo& w = b.video;
    // Bit rates must be equal to the digit: one file at 192000 among others at 128000 counts as
    // different.
    return x.present == y.present && x.sampleRate == y.sampleRate && x.bitRate == y.bitRate
        && x.channels == y.channels && x.codecName == y.codecName && v.present == w.present
        && v.index == w.index && v.width == w.width && v.height == w.height && v.bitRate == w.bitRate
        && v.codecName == w.codecName;
}

AudioMergePlan planAudioMerge(const QList<MergeItem>& items, const QString& outputSuffix)
{
    AudioMergePlan plan;
    if (items.isEmpty())
        return plan;
    plan.concatList = true;
    // Seeded with the output's suffix, so a size of 1 means that every input has it too: a.MP3 and
    // b.mp3 into "mp3" leave one entry, a.m4a would make two. QFileInfo gives suffixes without the
    // dot, so outputSuffix must come without it.
    QSet<QString> suffixes { outputSuffix.toLower() };
    for (const MergeItem& item : items) {
        suffixes.insert(QFileInfo(item.filePath).suffix().toLower());
        if (!haveSameStreams(items.first().probe, item.probe))
            plan.concatList = false;
    }
    plan.streamCopy = plan.concatList && suffixes.size() == 1;
    return plan;
}

QStringList buildConcatMergeArgs(
    const QString& listFile, const QString& output, bool streamCopy, const AVOutputFormat& format)
{
    // By default the concat demuxer refuses absolute paths in its list; "-safe 0" admits them.
    QStringList args { QStringLiteral("-hide_banner"), QStringLiteral("-y"), QStringLiteral("-f"),
        QStringLiteral("concat"), QStringLiteral("-safe"), QStringLiteral("0"), QStringLiteral("-i"),
        ffmpegInput(listFile) };
    if (format.hasResolution()) {
        const QSize size = format.evenSize();
        args << QStringLiteral("-vf") << QStringLiteral("scale=%1:%2").arg(size.width()).arg(size.height());
    }
    // ffmpeg cannot filter a stream it copies, so a scale rules out the copy.
    if (streamCopy && !format.hasResolution())
        args << QStringLiteral("-c") << QStringLiteral("copy");
    else
        args << containerCodecArgs(format.suffix);
    args << output;
    return args;
}

QStringList buildFilterMergeArgs(
    const QList<MergeItem>& items, const QString& output, const AVOutputFormat& format)
{
    const int n = items.size();
    const QSize frame = mergeFrameSize(items, format);
    QStringList args { QStringLiteral("-y") };
    for (const MergeItem& item : items)
        args << QStringLiteral("-i") << ffmpegInput(item.filePath);
    // The files are inputs 0 to n-1 and this silence is input n. A short piece will do, as the
    // concat filter pads sound that is shorter than its segment's picture.
    args << QStringLiteral("-t") << QStringLiteral("0.1") << QStringLiteral("-f") << QStringLiteral("lavfi")
         << QStringLiteral("-i") << QStringLiteral("anullsrc=channel_layout=stereo:sample_rate=48000");

    // Items without a picture get a black one of their own length, as inputs after the silence.
    QList<int> pictureInput;
    // Each item adds one entry, so the list's size is the item's own input number. With three
    // items, the second without a picture, the silence is input 3, the black picture input 4 and
    // the list 0, 4, 2.
    int nextInput = n + 1;
    for (const MergeItem& item : items) {
        if (item.probe.video.present) {
            pictureInput << pictureInput.size();
            continue;
        }
        const double seconds = item.probe.duration > 0 ? item.probe.duration : 0.1;
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("color=c=black:s=%1x%2:r=30:d=%3")
                    .arg(frame.width())
                    .arg(frame.height())
                    .arg(QString::number(seconds, 'g', 10));
        pictureInput << nextInput++;
    }

    QString graph;
    // The picture is shrunk or enlarged to fit and centred on the frame: 1920 x 800 in 1280 x 720
    // becomes 1280 x 533 with bars above and below. The concat filter rejects pictures whose size
    // or pixel shape differ, hence pad and setsar.
    for (int i = 0; i < n; ++i)
        graph += QStringLiteral(
            "[%1:v]scale=%2:%3:force_original_aspect_ratio=decrease,pad=%2:%3:-1:-1,setsar=1,"
            "fps=30,format=yuv420p[v%4];")
                     .arg(pictureInput.at(i))
                     .arg(frame.width())
                     .arg(frame.height())
                     .arg(i);
    for (int i = 0; i < n; ++i) {
        if (items.at(i).probe.audio.present)
            graph += audioFormatFilter(i);
    }
    // The concat filter takes its inputs segment by segment, picture before sound. Two items, the
    // second silent, give "[v0][a0][v1][2a]", where 2a is the sound of input 2, the silence.
    for (int i = 0; i < n; ++i) {
        graph += QStringLiteral("[v%1]").arg(i);
        graph += items.at(i).probe.audio.present ? QStringLiteral("[a%1]").arg(i)
                                                 : QStringLiteral("[%1a]").arg(n);
    }
    graph += QStringLiteral("concat=n=%1:v=1:a=1[v][a]").arg(n);

    args << QStringLiteral("-filter_complex") << graph;
    args << QStringLiteral("-map") << QStringLiteral("[v]") << QStringLiteral("-map")
         << QStringLiteral("[a]");
    args << tailArgs(format, output);
    return args;
}

// Every item must have sound, as no silence stands in here. Two items end the graph with
// "[a0][a1]concat=n=2:v=0:a=1[aout]"; mapping only that label keeps cover pictures out.
QStringList buildAudioMergeArgs(
    const QList<MergeItem>& items, const QString& output, const AVOutputFormat& format)
{
    const int n = items.size();
    QStringList args { QStringLiteral("-y") };
    for (const MergeItem& item : items)
        args << QStringLiteral("-i") << ffmpegInput(item.filePath);
    QString graph;
    for (int i = 0; i < n; ++i)
        graph += audioFormatFilter(i);
    for (int i = 0; i < n; ++i)
        graph += QStringLiteral("[a%1]").arg(i);
    graph += QStringLiteral("concat=n=%1:v=0:a=1[aout]").arg(n);
    args << QStringLiteral("-filter_complex") << graph << QStringLiteral("-map") << QStringLiteral("[aout]");
    args << tailArgs(format, output);
    return args;
}
