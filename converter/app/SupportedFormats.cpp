/*
 * Holds the accepted extensions as fixed lists and derives both the file dialogs' filters and the
 * suffix check from such lists. A new extension added to a list reaches the matching filter by
 * itself, and the check wherever a caller passes that list.
 */
#include "converter/app/SupportedFormats.h"

#include <QCoreApplication>

QStringList supportedVideoExtensions()
{
    // Entries must be lower case and without a leading dot: hasSupportedSuffix lowers only the
    // file name and adds the dot itself, so "MP4" here would match nothing.
    return {QStringLiteral("mp4"),  QStringLiteral("m4v"),  QStringLiteral("flv"),  QStringLiteral("rm"),
            QStringLiteral("rmvb"), QStringLiteral("avi"),  QStringLiteral("mkv"),  QStringLiteral("mpg"),
            QStringLiteral("mpeg"), QStringLiteral("mov"),  QStringLiteral("qt"),   QStringLiteral("wmv"),
            QStringLiteral("asf"),  QStringLiteral("dat"),  QStringLiteral("ts"),   QStringLiteral("3gp"),
            QStringLiteral("3gp2"), QStringLiteral("h.264"), QStringLiteral("ogv"), QStringLiteral("vob"),
            QStringLiteral("webm"), QStringLiteral("f4v"),  QStringLiteral("m3u8")};
}

QStringList supportedAudioExtensions()
{
    return {QStringLiteral("mp3"), QStringLiteral("aa"),   QStringLiteral("aax"), QStringLiteral("wav"),
            QStringLiteral("m4a"), QStringLiteral("aac"),  QStringLiteral("flac"), QStringLiteral("ac3"),
            QStringLiteral("mka"), QStringLiteral("m4r"),  QStringLiteral("m4b"), QStringLiteral("ogg"),
            QStringLiteral("wma"), QStringLiteral("midi"), QStringLiteral("aiff")};
}

QStringList supportedMediaExtensions()
{
    // Audio comes first, and the media filter shows its patterns in this order.
    return supportedAudioExtensions() + supportedVideoExtensions();
}

QStringList supportedImageExtensions()
{
    return {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("bmp"),
            QStringLiteral("tiff"), QStringLiteral("webp"), QStringLiteral("gif"), QStringLiteral("psd"),
            QStringLiteral("ico"), QStringLiteral("svg"), QStringLiteral("heic")};
}

QString fileDialogFilter(const QStringList& extensions)
{
    // A translation has to keep "%1", where the patterns go, and the ";;" at which Qt splits the
    // text into two filters.
    QString patterns;
    for (const QString& ext : extensions)
        patterns += QStringLiteral("*.") + ext + QLatin1Char(' ');
    // The chooser shows these words as they are: they follow the interface language.
    return QCoreApplication::translate("SupportedFormats", "Files(%1);;All Files(*.*)").arg(patterns);
}

QString mediaFileFilter()
{
    return fileDialogFilter(supportedMediaExtensions());
}

QString videoFileFilter()
{
    return fileDialogFilter(supportedVideoExtensions());
}

QString imageFileFilter()
{
    return fileDialogFilter(supportedImageExtensions());
}

bool hasSupportedSuffix(const QString& fileName, const QStringList& extensions)
{
    // Whole suffixes are compared, so a dotted extension such as "h.264" matches "video.h.264".
    const QString lower = fileName.toLower();
    for (const QString& ext : extensions) {
        // The dot is part of the comparison: "clip.MP4" matches "mp4", while "clipmp4" does not,
        // and "a.rmvb" is not taken for "rm". An empty list matches nothing.
        if (lower.endsWith(QLatin1Char('.') + ext))
            return true;
    }
    return false;
}
