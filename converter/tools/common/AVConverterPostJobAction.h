#pragma once

#include "converter/app/Database.h"
#include "converter/media/AVOutputFormat.h"
#include "converter/media/PacketProbe.h"
#include "converter/media/PostJobAction.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <functional>

class AVConverterListWidgetItem;

// Turns the finished output of an audio or video job into the user's file: final name in the
// output folder, probe, GIF thumbnail, history row, recently used format and usage events.
class AVConverterPostJobAction final : public PostJobAction
{
    Q_DECLARE_TR_FUNCTIONS(AVConverterPostJobAction)

public:
    // extensionOverride, when not empty, replaces the temporary file's extension ("m4r", "gif").
    AVConverterPostJobAction(const QString& tempOutputPath, AVConverterListWidgetItem* item,
        const QString& extensionOverride = QString());

    // The length the output should have, from the source's probed length and the row's cut and
    // speed. An output whose packets, from its first timestamp to its last, fall clearly short of
    // it is not whole (a damaged or incomplete source, which ffmpeg reads up to the damage without
    // failing, or a disk that filled): such a run fails and keeps no output, as one whose output
    // lacks a stream the source gave it.
    void setExpectedDurationMs(qint64 milliseconds) { m_expectedMs = milliseconds; }
    static bool isClearlyShort(double outputSeconds, qint64 expectedMs);

    // The part of the row's source an output made of it alone takes: seconds from the source's
    // first timestamp, as ffmpeg counts -ss and -to (to < 0: up to its end), and how much faster
    // its sound plays. With it, an output that looks short or lacks a stream is judged again
    // against the source's own streams, read from their packets within that part: a source's
    // stated length may hold more than its streams (a sound track that ends before its picture,
    // a length estimated from a bit rate), and a stream it lacks there is not missing.
    struct SourceRange
    {
        double from = 0;
        double to = -1;
        double soundSpeed = 1;
    };
    void setSourceRange(const SourceRange& range)
    {
        m_sourceRange = range;
        m_measureSource = true;
    }

    bool run() override;
    // Reading the row happens in prepare(); the check of the output (one read of its packets, and
    // of the source's when it looks wanting), its move to the output folder and a GIF's picture in
    // the background.
    bool hasBackgroundWork() const override { return true; }
    bool prepare() override;
    void runInBackground() override;
    void finishOwner() override;

    // Where a finished job's output format is remembered as recently used. The output-format
    // chooser's store plugs itself in at start-up; until then nothing is remembered.
    using RecentFormatRecorder = std::function<void(const AVOutputFormat& format)>;
    static void setRecentFormatRecorder(RecentFormatRecorder recorder);

private:
    // What the check of an output found.
    struct Judgement
    {
        bool lacksAudio = false;
        bool lacksVideo = false;
        bool shortOutput = false;
        // The output's length and the one it was measured against.
        double seconds = 0;
        qint64 expectedMs = 0;
        bool wanting() const { return lacksAudio || lacksVideo || shortOutput; }
    };
    static Judgement judge(
        const PacketProbe::Reading& output, bool wantsAudio, bool wantsVideo, qint64 expectedMs);
    // The streams asked for and their length, from the source's packets within the range.
    Judgement judgeAgainstSource(
        const PacketProbe::Reading& output, const PacketProbe::Reading& source) const;
    static QImage gifThumbnail(const QString& gifPath);

    QString m_tempOutputPath;
    QString m_extensionOverride;
    AVConverterListWidgetItem* m_item;

    bool m_prepared = false;
    QString m_extension;
    QString m_outputFolder;
    QString m_baseName;
    bool m_wantsAudio = false;
    bool m_wantsVideo = false;
    QString m_sourcePath;
    SourceRange m_sourceRange;
    bool m_measureSource = false;
    Database::ConvertHistoryItem m_record;
    AVOutputFormat m_outputFormat;
    // What the background step found.
    bool m_backgroundDone = false;
    // Why the output was found wanting; it is gone then.
    QString m_checkFailure;
    bool m_placed = false;
    bool m_probed = false;
    qint64 m_expectedMs = 0;
    double m_probeSeconds = 0;
    int m_probeWidth = 0;
    int m_probeHeight = 0;
    bool m_probeHasVideo = false;
    int m_probeAudioBitRate = 0;
    QImage m_gifThumbnail;
};
