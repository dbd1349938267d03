/*
 * Turns facts about imported and exported files into analytics event names and sends them. Each
 * public send function passes its arguments to the name function of the same kind and hands the
 * result to send(), which drops an empty name. The name functions only build text, so they can be
 * called without sending anything. Values outside the known formats or sizes get a substitute
 * ending, except for the export format, where the name stays empty.
 */
#include "converter/app/UsageEvents.h"

#include "common/core/GAnalytics.h"

#include <QStringList>

namespace {

// Upper-case format names; an extension matches its lower-case form.
QString knownFormat(const QString& extension)
{
    // Never destroyed: the add-file workers report each file they examine, and they can outlive main.
    static const QStringList* const formats = new QStringList {
        QStringLiteral("mp4"),
        QStringLiteral("mkv"),
        QStringLiteral("mov"),
        QStringLiteral("wmv"),
        QStringLiteral("avi"),
        QStringLiteral("webm"),
        QStringLiteral("ts"),
        QStringLiteral("mp3"),
        QStringLiteral("wav"),
        QStringLiteral("aac"),
        QStringLiteral("m4a"),
    };
    // "mp4" and "Mp4" both give "MP4". The extension is expected without its dot: ".mp4" is not in
    // the list.
    const QString lower = extension.toLower();
    return formats->contains(lower) ? lower.toUpper() : QString();
}

// The band's name, or an empty text below 640 x 480. Bands from 960 x 640 down to 640 x 480 share
// one name.
QString resolutionBand(int width, int height)
{
    // The bands are tested from the largest down, and both sides must reach the limit. 1920 x 800
    // misses 1920_1080 because of its height and becomes 1280_720. Width and height are not
    // swapped for upright video, so 1080 x 1920 ends up in 960_640.
    if (width >= 4096 && height >= 2160)
        return QStringLiteral("4096_2160");
    if (width >= 3840 && height >= 2160)
        return QStringLiteral("3840_2160");
    if (width >= 1920 && height >= 1080)
        return QStringLiteral("1920_1080");
    if (width >= 1280 && height >= 720)
        return QStringLiteral("1280_720");
    if (width < 640 || height < 480)
        return QString();
    return QStringLiteral("960_640");
}

void send(const QString& name)
{
    // Of the name functions here, only exportFormatEventName() can return an empty text.
    if (!name.isEmpty())
        GAnalytics::instance()->sendEvent(name);
}

} // namespace

QString importFormatEventName(const QString& extension)
{
    const QString format = knownFormat(extension);
    // "mov" gives import_files_MOV and an unlisted "flac" gives import_files_0_0, so unknown
    // imports are still counted.
    return QStringLiteral("import_files_") + (format.isEmpty() ? QStringLiteral("0_0") : format);
}

QString exportFormatEventName(const QString& extension)
{
    const QString format = knownFormat(extension);
    return format.isEmpty() ? QString() : QStringLiteral("export_files_") + format;
}

QString importFileSizeEventName(qint64 bytes)
{
    constexpr qint64 MiB = 1024 * 1024;
    // Each upper bound belongs to the next band: exactly 50 MiB, 52428800 bytes, is reported as
    // import_filesize_50M_100M.
    if (bytes < 50 * MiB)
        return QStringLiteral("import_filesize_0M_50M");
    if (bytes < 100 * MiB)
        return QStringLiteral("import_filesize_50M_100M");
    if (bytes < 500 * MiB)
        return QStringLiteral("import_filesize_100M_500M");
    return QStringLiteral("import_filesize_500M");
}

QString importResolutionEventName(int width, int height)
{
    // A size of 0 x 0 has no band and is reported with the ending 0_0.
    const QString band = resolutionBand(width, height);
    return QStringLiteral("import_files_resolution_") + (band.isEmpty() ? QStringLiteral("0_0") : band);
}

QString gifImportResolutionEventName(int width, int height)
{
    // The same bands as for other imports, but a size without a band ends in "unusual": 320 x 240
    // gives GIF_import_files_resolution_unusual.
    const QString band = resolutionBand(width, height);
    return QStringLiteral("GIF_import_files_resolution_")
        + (band.isEmpty() ? QStringLiteral("unusual") : band);
}

QString exportResolutionEventName(int width, int height)
{
    // A size below the smallest band, 0 x 0 included, is reported as Same_as_source.
    const QString band = resolutionBand(width, height);
    return QStringLiteral("export_files_resolution_")
        + (band.isEmpty() ? QStringLiteral("Same_as_source") : band);
}

void sendImportFormatEvent(const QString& extension)
{
    send(importFormatEventName(extension));
}

void sendImportFileSizeEvent(qint64 bytes)
{
    send(importFileSizeEventName(bytes));
}

void sendImportResolutionEvent(int width, int height)
{
    send(importResolutionEventName(width, height));
}

void sendGifImportResolutionEvent(int width, int height)
{
    send(gifImportResolutionEventName(width, height));
}

void sendExportFormatEvent(const QString& extension)
{
    send(exportFormatEventName(extension));
}

void sendExportResolutionEvent(int width, int height)
{
    send(exportResolutionEventName(width, height));
}
