#pragma once

#include "AVCutInfo.h"
#include "AVOutputFormat.h"

#include <QPixmap>
#include <QString>

// The per-file data of one row of the audio and video tool pages, as the post-job actions read
// and write it. The row owns it; an action holds a plain pointer.
class AVConverterListWidgetItem final
{
public:
    // kind is the Database::ConvertType of the page that made the row.
    AVConverterListWidgetItem(const QString& filePath, int kind);

    QString filePath() const { return m_filePath; }
    int kind() const { return m_kind; }

    // The output name typed for the row before converting; empty when none.
    QString outputFileName() const { return m_outputFileName; }
    void setOutputFileName(const QString& name);

    QString outputFilePath() const { return m_outputFilePath; }
    void setOutputFilePath(const QString& path);

    QPixmap thumbnail() const { return m_thumbnail; }
    void setThumbnail(const QPixmap& thumbnail);

    // "%1*%2" of the output size, or "None" for audio-only formats.
    QString outputResolutionText() const { return m_outputResolutionText; }
    void setOutputResolutionText(const QString& text);

    AVCutInfo cutInfo() const { return m_cutInfo; }
    void setCutInfo(const AVCutInfo& cutInfo);

    // The source duration in whole seconds.
    int duration() const { return m_duration; }
    void setDuration(int seconds);

    AVOutputFormat outputFormat() const { return m_outputFormat; }
    void setOutputFormat(const AVOutputFormat& format);

    // The bit rate in kilobits per second (integer division) as "%1kbps".
    static QString bitrateText(int bitsPerSecond);

private:
    QString m_filePath;
    int m_kind;
    QString m_outputFileName;
    QString m_outputFilePath;
    QPixmap m_thumbnail;
    QString m_outputResolutionText;
    AVCutInfo m_cutInfo;
    int m_duration = 0;
    AVOutputFormat m_outputFormat;
};
