#pragma once

#include <QPixmap>
#include <QString>

// The per-file data of one image row, as the image post-job action reads and writes it. The row
// owns it; the action holds a plain pointer.
class ImageConverterListWidgetItem final
{
public:
    explicit ImageConverterListWidgetItem(const QString& filePath);

    QString filePath() const { return m_filePath; }
    // Always Database::ImageConverter.
    int kind() const;

    // One field: the name typed in the row's rename field, then the final output path.
    QString outputFilePath() const { return m_outputFilePath; }
    void setOutputFilePath(const QString& path);

    QPixmap thumbnail() const { return m_thumbnail; }
    void setThumbnail(const QPixmap& thumbnail);

    // The target size as "%1*%2".
    QString outputResolutionText() const { return m_outputResolutionText; }
    void setOutputResolutionText(const QString& text);

private:
    QString m_filePath;
    QString m_outputFilePath;
    QPixmap m_thumbnail;
    QString m_outputResolutionText;
};
