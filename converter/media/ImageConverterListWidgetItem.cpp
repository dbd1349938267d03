/*
 * Stores the source path of one image row, fixed at construction, and the output path, thumbnail
 * and size text set later; the setters neither check a value nor notify anyone.
 */
#include "ImageConverterListWidgetItem.h"

#include "Database.h"

ImageConverterListWidgetItem::ImageConverterListWidgetItem(const QString& filePath)
    : m_filePath(filePath)
{
}

int ImageConverterListWidgetItem::kind() const
{
    return Database::ImageConverter;
}

void ImageConverterListWidgetItem::setOutputFilePath(const QString& path)
{
    m_outputFilePath = path;
}

void ImageConverterListWidgetItem::setThumbnail(const QPixmap& thumbnail)
{
    m_thumbnail = thumbnail;
}

void ImageConverterListWidgetItem::setOutputResolutionText(const QString& text)
{
    m_outputResolutionText = text;
}
