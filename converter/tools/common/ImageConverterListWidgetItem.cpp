/*
 * Holds what is known about one image file and derives from it the size to write and the special
 * handling its conversion needs. The setters store their value and notify nobody. The derived
 * answers are worked out at each call from the file path, the measured size and the output format,
 * so they follow a later change of any of these.
 */
#include "converter/tools/common/ImageConverterListWidgetItem.h"

#include "converter/app/Database.h"

namespace {

// Gives "640*480" for a size of 640 by 480.
QString sizeText(const QSize& size)
{
    return QStringLiteral("%1*%2").arg(size.width()).arg(size.height());
}

} // namespace

ImageConverterListWidgetItem::ImageConverterListWidgetItem(const QString& filePath)
    : m_filePath(filePath)
{
}

ImageConverterListWidgetItem::~ImageConverterListWidgetItem() = default;

void ImageConverterListWidgetItem::setThumbnail(const QPixmap& thumbnail)
{
    m_thumbnail = thumbnail;
}

void ImageConverterListWidgetItem::setFilePath(const QString& path)
{
    m_filePath = path;
}

void ImageConverterListWidgetItem::setOutputFilePath(const QString& path)
{
    m_outputFilePath = path;
}

void ImageConverterListWidgetItem::setSourceRaster(const QString& path)
{
    m_sourceRaster = path;
}

void ImageConverterListWidgetItem::setImageSize(const QSize& size)
{
    m_imageSize = size;
}

void ImageConverterListWidgetItem::setOutputFormat(const ImageOutputFormat& format)
{
    m_outputFormat = format;
}

int ImageConverterListWidgetItem::kind() const
{
    return Database::ImageConverter;
}

QString ImageConverterListWidgetItem::resolutionText() const
{
    return sizeText(m_imageSize);
}

QSize ImageConverterListWidgetItem::outputSize() const
{
    // One side below 1 discards both: a format of 0 by 600 yields the measured size, which is
    // itself invalid while the image is unmeasured.
    if (m_outputFormat.width() < 1 || m_outputFormat.height() < 1)
        return m_imageSize;
    return QSize(m_outputFormat.width(), m_outputFormat.height());
}

QString ImageConverterListWidgetItem::outputResolutionText() const
{
    return sizeText(outputSize());
}

// The suffix has to be passed in lower case, because the lowered format is compared with it
// exactly. With "png", "photo.PNG" going to "jpg" gives true and going to "PNG" gives false. The
// source is judged by its name, not by its content.
bool ImageConverterListWidgetItem::isSourceToOther(const QString& suffix) const
{
    return m_filePath.endsWith(suffix, Qt::CaseInsensitive) && m_outputFormat.format().toLower() != suffix;
}

bool ImageConverterListWidgetItem::isPngToNonPng() const
{
    return isSourceToOther(QStringLiteral("png"));
}

bool ImageConverterListWidgetItem::isPsdToNonPsd() const
{
    return isSourceToOther(QStringLiteral("psd"));
}

bool ImageConverterListWidgetItem::isGifToNonGif() const
{
    return isSourceToOther(QStringLiteral("gif"));
}

bool ImageConverterListWidgetItem::isIcoOutput() const
{
    return m_outputFormat.format().toLower() == QLatin1String("ico");
}
