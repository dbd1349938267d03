/*
 * Plain storage for one row's values: the setters overwrite without checking or notifying, and the
 * post-job action later reads them and writes the output path back.
 */
#include "AVConverterListWidgetItem.h"

AVConverterListWidgetItem::AVConverterListWidgetItem(const QString& filePath, int kind)
    : m_filePath(filePath)
    , m_kind(kind)
{
}

void AVConverterListWidgetItem::setOutputFileName(const QString& name)
{
    m_outputFileName = name;
}

void AVConverterListWidgetItem::setOutputFilePath(const QString& path)
{
    m_outputFilePath = path;
}

void AVConverterListWidgetItem::setThumbnail(const QPixmap& thumbnail)
{
    m_thumbnail = thumbnail;
}

void AVConverterListWidgetItem::setOutputResolutionText(const QString& text)
{
    m_outputResolutionText = text;
}

void AVConverterListWidgetItem::setCutInfo(const AVCutInfo& cutInfo)
{
    m_cutInfo = cutInfo;
}

void AVConverterListWidgetItem::setDuration(int seconds)
{
    m_duration = seconds;
}

void AVConverterListWidgetItem::setOutputFormat(const AVOutputFormat& format)
{
    m_outputFormat = format;
}

QString AVConverterListWidgetItem::bitrateText(int bitsPerSecond)
{
    // The remainder is dropped, not rounded: 128999 gives "128kbps", and anything from 0 to 999
    // gives "0kbps".
    return QStringLiteral("%1kbps").arg(bitsPerSecond / 1000);
}
