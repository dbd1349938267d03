/*
 * Derives an output choice's size and labels, with the media type deciding whether the video or
 * the audio part is used.
 */
#include "converter/media/AVOutputFormat.h"

QSize AVOutputFormat::evenSize() const
{
    // The lowest bit is 1 for odd values, so 853 becomes 854 and 480 stays.
    return QSize(video.width + (video.width & 1), video.height + (video.height & 1));
}

bool AVOutputFormat::hasResolution() const
{
    return video.width >= 1 && video.height >= 1;
}

QString AVOutputFormat::qualityText() const
{
    switch (mediaType) {
    case 0:
        return audio.qualityText();
    case 1:
        return video.resolutionText();
    default:
        return QString();
    }
}

QString AVOutputFormat::displayName() const
{
    const QString upperSuffix = suffix.toUpper();
    if (mediaType == 1) {
        // The order matters: a nonzero kind uses the name alone, then a group is put before the
        // name, and only then does a missing size reduce the label to the suffix.
        if (video.kind != 0)
            return video.name;
        if (!video.group.isEmpty())
            return video.group + QLatin1Char(' ') + video.name;
        if (video.width < 1 || video.height < 1)
            return upperSuffix;
        return upperSuffix + QLatin1Char(' ') + video.name;
    }
    if (mediaType == 0)
        return audio.quality != 0 ? upperSuffix + QLatin1Char(' ') + audio.description : upperSuffix;
    return QString();
}

bool AVOutputFormat::operator==(const AVOutputFormat& other) const
{
    return mediaType == other.mediaType && suffix == other.suffix && video == other.video
        && audio == other.audio;
}
