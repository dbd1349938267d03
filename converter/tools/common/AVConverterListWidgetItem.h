#pragma once

#include "converter/media/AVCutInfo.h"
#include "converter/media/AVOutputFormat.h"
#include "converter/media/ProbeResult.h"

#include <QListWidgetItem>
#include <QPixmap>
#include <QSize>
#include <QString>

// The list entry behind every per-file row of the audio and video tool pages: which tool made it,
// the source and its probe, the output name and path, the chosen output format and the trim and
// crop. It holds plain values; the list that holds it owns it, and rows and job actions keep
// plain pointers to it.
class AVConverterListWidgetItem final : public QListWidgetItem
{
public:
    // What a row widget holds beyond the fields below, kept here while a long list has no widget
    // for the row (it is far from the view) and given back to the widget made when it returns.
    struct RowMemo
    {
        int jobId = -1;
        // AbstractJob::JobState values; 0 is New.
        int state = 0;
        // The audio settings chosen on the row.
        QString codec;
        QString sampleRate;
        QString channel;
        // The trimmed length the row shows instead of the source's; empty when untrimmed.
        QString outputDurationText;
    };

    // kind is the Database::ConvertType of the page that made the entry.
    explicit AVConverterListWidgetItem(int kind);
    AVConverterListWidgetItem(const QString& filePath, int kind);
    AVConverterListWidgetItem(const AVConverterListWidgetItem&) = delete;
    // Copies the base item's roles and flags and every field, the kind included.
    AVConverterListWidgetItem& operator=(const AVConverterListWidgetItem& other) = default;

    int kind() const { return m_kind; }

    QPixmap thumbnail() const { return m_thumbnail; }
    void setThumbnail(const QPixmap& thumbnail);

    QString filePath() const { return m_filePath; }
    void setFilePath(const QString& path);

    // The name typed for the output, without folder and suffix; empty means the source's name.
    QString outputFileName() const { return m_outputFileName; }
    void setOutputFileName(const QString& name);

    // Set once the conversion has put its output in place.
    QString outputFilePath() const { return m_outputFilePath; }
    void setOutputFilePath(const QString& path);

    AVOutputFormat outputFormat() const { return m_outputFormat; }
    // Stores only; limitOutputResolution applies the size cap.
    void setOutputFormat(const AVOutputFormat& format);

    AVCutInfo cutInfo() const { return m_cutInfo; }
    void setCutInfo(const AVCutInfo& cutInfo);

    ProbeResult mediaInfo() const { return m_mediaInfo; }
    // Also drops any earlier trim and crop: the cut starts afresh with the source's picture size.
    void setMediaInfo(const ProbeResult& mediaInfo);

    // Whole seconds, truncated.
    qint64 duration() const;
    int videoWidth() const { return m_mediaInfo.video.width; }
    int videoHeight() const { return m_mediaInfo.video.height; }
    int videoBitrate() const { return m_mediaInfo.video.bitRate; }
    int audioBitrate() const { return m_mediaInfo.audio.bitRate; }
    int audioSampleRate() const { return m_mediaInfo.audio.sampleRate; }
    QString audioCodec() const { return m_mediaInfo.audio.codecName; }
    QString audioBitrateText() const { return bitrateText(audioBitrate()); }

    // Large sources get a smaller output picture: a GIF a tenth of the source, anything else fitted
    // inside 1920 x 1080 (1080 x 1920 upright) with its aspect ratio kept and even sides.
    void limitOutputResolution();
    static QSize frameSize3gp() { return QSize(352, 288); }

    // A real picture stream (not cover art) and a video file suffix.
    bool isVideo() const;
    // A sound stream and an audio file suffix.
    bool isAudio() const;

    // "width*height" of the source, or "None" without a picture.
    QString sourceResolutionText() const;
    // "width*height" of the output (the source's size where the format keeps it), "None" for audio.
    QString outputResolutionText() const;
    // "codec bitrate samplerate" of the source's sound, as "aac 128kbps 44100Hz"; an unknown
    // figure is left out ("aac 48000Hz").
    QString audioInfoText() const;
    static QString bitrateText(int bitsPerSecond);

    // Whether the conversion may first be tried as a plain stream copy: same picture size, a video
    // output that can take the source's streams, and nothing that needs decoding (crop, effects).
    bool canStreamCopy() const;

    static void swap(AVConverterListWidgetItem* a, AVConverterListWidgetItem* b);

    // Meaningful only while the row has no widget.
    const RowMemo& rowMemo() const { return m_rowMemo; }
    void setRowMemo(const RowMemo& memo) { m_rowMemo = memo; }

private:
    int m_kind;
    QPixmap m_thumbnail;
    QString m_filePath;
    QString m_outputFileName;
    QString m_outputFilePath;
    AVOutputFormat m_outputFormat;
    AVCutInfo m_cutInfo;
    ProbeResult m_mediaInfo;
    RowMemo m_rowMemo;
};
