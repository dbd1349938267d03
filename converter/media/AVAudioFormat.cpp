/*
 * Turns the numeric quality preset into a bit rate text and compares formats by preset and label.
 */
#include "converter/media/AVAudioFormat.h"

#include <QCoreApplication>

AVAudioFormat::AVAudioFormat(int quality, const QString& description)
    : quality(quality)
    , description(description)
{
}

QString AVAudioFormat::qualityText() const
{
    switch (quality) {
    case 0:
        return QCoreApplication::translate("QObject", "auto");
    case 1:
        return QStringLiteral("320kbps");
    case 2:
        return QStringLiteral("256kbps");
    case 3:
        return QStringLiteral("128kbps");
    default:
        return QString();
    }
}

bool AVAudioFormat::operator==(const AVAudioFormat& other) const
{
    // The labels are compared as text, so one preset built in two languages gives two unequal
    // formats.
    return quality == other.quality && description == other.description;
}
