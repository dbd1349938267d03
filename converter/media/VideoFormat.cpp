/*
 * Turns a format's size and name into display text and compares formats. The constructors differ
 * only in which extra field they fill, chosen by the type of the fourth argument: true sets
 * custom, while 1 sets kind.
 */
#include "converter/media/VideoFormat.h"

#include <QCoreApplication>

VideoFormat::VideoFormat(int width, int height, const QString& name)
    : name(name)
    , width(width)
    , height(height)
{
}

VideoFormat::VideoFormat(int width, int height, const QString& name, bool custom)
    : custom(custom)
    , name(name)
    , width(width)
    , height(height)
{
}

VideoFormat::VideoFormat(int width, int height, const QString& name, int kind)
    : kind(kind)
    , name(name)
    , width(width)
    , height(height)
{
}

VideoFormat::VideoFormat(int width, int height, const QString& name, const QString& group)
    : name(name)
    , group(group)
    , width(width)
    , height(height)
{
}

QString VideoFormat::description() const
{
    if (!name.isEmpty())
        return name;
    // Both sides must be set here: an unnamed 1280 by 0 reads "Same as Source", while
    // resolutionText calls it "Auto".
    if (width != 0 && height != 0)
        return resolutionText();
    return QCoreApplication::translate("QObject", "Same as Source");
}

QString VideoFormat::resolutionText() const
{
    if (width == 0 || height == 0)
        return QCoreApplication::translate("QObject", "Auto");
    return QStringLiteral("%1*%2").arg(width).arg(height);
}

bool VideoFormat::operator==(const VideoFormat& other) const
{
    // Since custom counts, a typed size never equals a preset of the same name and size.
    return custom == other.custom && name == other.name && width == other.width && height == other.height
        && group == other.group;
}
