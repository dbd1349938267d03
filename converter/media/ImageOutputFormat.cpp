/*
 * Holds the chosen image format with its optional size and turns it into display texts. It is a
 * plain value that can be compared and carried in a QVariant; a new one means "jpg" at the
 * source's size.
 */
#include "converter/media/ImageOutputFormat.h"

#include <QObject>
#include <QVariant>

namespace {

// Registered during static initialisation, so Qt knows the type by name before main runs; the
// constructor mentions the constant to count it as used.
const int registered = qRegisterMetaType<ImageOutputFormat>("ImageOutputFormat");

} // namespace

ImageOutputFormat::ImageOutputFormat()
    : m_format(QStringLiteral("jpg"))
{
    (void)registered;
}

void ImageOutputFormat::setFormat(const QString& format)
{
    m_format = format;
}

void ImageOutputFormat::setWidth(int width)
{
    m_width = width;
}

void ImageOutputFormat::setHeight(int height)
{
    m_height = height;
}

void ImageOutputFormat::setCustom(bool custom)
{
    m_custom = custom;
}

void ImageOutputFormat::setStoredDescription(const QString& description)
{
    m_description = description;
}

QString ImageOutputFormat::resolutionText() const
{
    if (m_width == 0 || m_height == 0)
        return QString();
    return QStringLiteral("%1*%2").arg(m_width).arg(m_height);
}

QString ImageOutputFormat::description() const
{
    if (!m_description.isEmpty())
        return m_description;
    // The format keeps its case beside a size and is in capitals without one: "png 800*600", but
    // "PNG Same as Source".
    if (m_width != 0 && m_height != 0)
        return m_format + QLatin1Char(' ') + resolutionText();
    return m_format.toUpper() + QLatin1Char(' ') + QObject::tr("Same as Source");
}

bool ImageOutputFormat::operator==(const ImageOutputFormat& other) const
{
    return m_format == other.m_format && m_custom == other.m_custom && m_description == other.m_description
        && m_height == other.m_height && m_width == other.m_width;
}

ImageOutputFormat ImageOutputFormat::fromVariant(const QVariant& value)
{
    // A variant that is empty or holds an unrelated type gives the default format.
    if (value.canConvert<ImageOutputFormat>())
        return value.value<ImageOutputFormat>();
    return ImageOutputFormat();
}
