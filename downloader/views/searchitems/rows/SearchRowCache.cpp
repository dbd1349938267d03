/*
 * Loads pictures and download settings on first request and answers later requests from
 * function-local statics. Pictures stay for the life of the process, while the settings are
 * dropped when Config signals a change and read again at the next request.
 */
#include "downloader/views/searchitems/rows/SearchRowCache.h"

#include "downloader/app/EditionResources.h"
#include "downloader/storage/Config.h"

#include <QHash>

namespace SearchRowCache {

namespace {

struct Settings
{
    bool watching = false;
    bool formatKnown = false;
    bool qualityKnown = false;
    QString format;
    int quality = 0;
};

Settings& settings()
{
    static Settings value;
    // The connections are made once, on first use. The flag is set before them, so later calls,
    // including those from the slots, go straight to the value.
    if (!value.watching) {
        value.watching = true;
        Config* config = Config::instance();
        // A new quality may follow from a new format, so a format change forgets both.
        QObject::connect(config, &Config::sSettingDownloadFormatChanged, config, [] {
            settings().formatKnown = false;
            settings().qualityKnown = false;
        });
        QObject::connect(config, &Config::sSettingDownloadQualityChanged, config,
            [] { settings().qualityKnown = false; });
    }
    return value;
}

} // namespace

QIcon icon(const QString& path)
{
    static QHash<QString, QIcon> icons;
    auto it = icons.find(path);
    // A path that fails to load is kept too, as an empty icon, and not tried again.
    if (it == icons.end())
        it = icons.insert(path, QIcon(path));
    return it.value();
}

QPixmap pixmap(const QString& path)
{
    static QHash<QString, QPixmap> pixmaps;
    auto it = pixmaps.find(path);
    if (it == pixmaps.end())
        it = pixmaps.insert(path, QPixmap(path));
    return it.value();
}

QString downloadFormat()
{
    Settings& cached = settings();
    // A separate flag marks the value as read, so an empty format is cached like any other.
    if (!cached.formatKnown) {
        cached.format = Config::instance()->getSettingsDownloadFormat();
        cached.formatKnown = true;
    }
    return cached.format;
}

int downloadQuality()
{
    Settings& cached = settings();
    // Has its own flag, because a quality change leaves the cached format valid.
    if (!cached.qualityKnown) {
        cached.quality = Config::instance()->getSettingsDownloadQuality();
        cached.qualityKnown = true;
    }
    return cached.quality;
}

QString editionPath(const char* pattern)
{
    return QString::fromLatin1(pattern).arg(editionName());
}

} // namespace SearchRowCache
