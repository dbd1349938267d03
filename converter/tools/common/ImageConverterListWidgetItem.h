#pragma once

#include "converter/media/ImageOutputFormat.h"

#include <QListWidgetItem>
#include <QPixmap>
#include <QSize>
#include <QString>

// The per-file data of one image row: the source and its measured size, the thumbnail, the chosen
// output and the output name. The list owns it; the row and the image post-job action keep plain
// pointers to it.
class ImageConverterListWidgetItem final : public QListWidgetItem
{
public:
    ImageConverterListWidgetItem() = default;
    explicit ImageConverterListWidgetItem(const QString& filePath);
    ~ImageConverterListWidgetItem() override;

    QPixmap thumbnail() const { return m_thumbnail; }
    void setThumbnail(const QPixmap& thumbnail);

    QString filePath() const { return m_filePath; }
    void setFilePath(const QString& path);

    // One field: the name typed in the row's rename field, then the final output path.
    QString outputFilePath() const { return m_outputFilePath; }
    void setOutputFilePath(const QString& path);

    // For an SVG source, the PNG drawn from it that convert reads instead; empty otherwise.
    QString sourceRaster() const { return m_sourceRaster; }
    void setSourceRaster(const QString& path);

    // Invalid until measured.
    QSize imageSize() const { return m_imageSize; }
    void setImageSize(const QSize& size);

    ImageOutputFormat outputFormat() const { return m_outputFormat; }
    void setOutputFormat(const ImageOutputFormat& format);

    // Always Database::ImageConverter.
    int kind() const;
    // "%1*%2" of the source.
    QString resolutionText() const;
    // The format's size when both sides are at least 1, else the source's.
    QSize outputSize() const;
    QString outputResolutionText() const;

    // The parts of the convert run the source and the format call for.
    bool isPngToNonPng() const;
    bool isPsdToNonPsd() const;
    bool isGifToNonGif() const;
    bool isIcoOutput() const;

private:
    bool isSourceToOther(const QString& suffix) const;

    QPixmap m_thumbnail;
    QString m_filePath;
    QString m_outputFilePath;
    QString m_sourceRaster;
    QSize m_imageSize;
    ImageOutputFormat m_outputFormat;
};
