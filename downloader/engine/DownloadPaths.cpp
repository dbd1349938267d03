/*
 * Turns titles, list names and formats that come from outside into relative paths and extensions
 * for the library, and guards the deletion of files. libraryRelativePath and safeMediaExtension
 * supply the parts of a name, while isInsideFolder resolves links to tell whether a path really
 * lies in a folder. removeOwnFile relies on that test before it deletes anything. The functions
 * keep no state between calls.
 */
#include "downloader/engine/DownloadPaths.h"

#include "downloader/app/FileUtils.h"

#include "common/core/JsonText.h"
#include "downloader/app/SystemUtils.h"
#include "downloader/app/TextFormat.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

namespace {

// One folder level from outside text; an empty level is left out rather than giving "a//b".
QString level(const QString& text)
{
    const QString cleaned = sanitizeFileName(text).trimmed();
    return cleaned.isEmpty() ? QString() : cleaned + QLatin1Char('/');
}

// The canonical path is empty for a folder that does not exist; the cleaned absolute path then
// stands in, with its links unresolved.
QString resolvedFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

} // namespace

// The result has neither extension nor clash number. A "playlist" head titled "Mix" with the item
// title "Song" gives "playlist/Mix/Song"; without a head, the kind alone picks the folder.
QString libraryRelativePath(const LibraryItem& item)
{
    const QString title = sanitizeFileName(item.title);
    if (item.playlistHead.trimmed().isEmpty()) {
        // The queue flags are masked out, so a music record still marked Downloading goes under
        // music/ rather than to the default.
        const int kind = item.mediaLocation & ~(LibraryItem::Downloading | LibraryItem::M3u8 | LibraryItem::Mpd);
        switch (kind) {
        case LibraryItem::Music:
            return QStringLiteral("music/") + title;
        case LibraryItem::Subtitle:
            return (item.format == QLatin1String("lrc") ? QStringLiteral("music/") : QStringLiteral("video/")) + title;
        case LibraryItem::Photo:
            return QStringLiteral("image/") + title;
        default:
            return QStringLiteral("video/") + title;
        }
    }
    const QJsonObject head = jsonObjectFromString(item.playlistHead);
    const QString type = head.value(QStringLiteral("searchType")).toString();
    // A missing or unknown type stays with channel/.
    QString top = QStringLiteral("channel/");
    if (type == QLatin1String("playlist"))
        top = QStringLiteral("playlist/");
    else if (isTikTokAccountType(type))
        top = QStringLiteral("account/");
    else if (type == QLatin1String("tiktok_tag"))
        top = QStringLiteral("hashtag/");
    return top + level(head.value(QStringLiteral("playlistTitle")).toString()) + title;
}

// "MP4 " gives "mp4"; ".mp4" is not on the list and gives the fallback. The fallback itself is not
// checked, so callers must pass a suitable one.
QString safeMediaExtension(const QString& extension, const QString& fallback)
{
    static const QSet<QString> allowed{QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("aac"),
        QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("ogg"), QStringLiteral("opus"),
        QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("webm"), QStringLiteral("mkv"),
        QStringLiteral("mov"), QStringLiteral("avi"), QStringLiteral("flv"), QStringLiteral("jpg"),
        QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("gif"),
        QStringLiteral("vtt"), QStringLiteral("srt"), QStringLiteral("lrc")};
    const QString lower = extension.trimmed().toLower();
    return allowed.contains(lower) ? lower : fallback;
}


// A folder is not inside itself, and empty arguments give false.
bool isInsideFolder(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QFileInfo info(path);
    // The file itself may be a link or missing; its folder is what must resolve inside.
    const QString parent = resolvedFolder(info.absolutePath());
    const QString root = resolvedFolder(folder);
    const QString full = joinPath(parent, info.fileName());
    // The added slash keeps "/data/music2/a.mp3" from passing as inside "/data/music".
    return full.startsWith(root + QLatin1Char('/')) && info.fileName() != QLatin1String("..")
        && info.fileName() != QLatin1String(".");
}

// True means nothing is left at the path, so a file already gone counts as success. An empty path,
// a path outside the folders and a real directory give false.
bool removeOwnFile(const QString& path, const QStringList& folders)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    bool inside = false;
    for (const QString& folder : folders)
        inside = inside || isInsideFolder(path, folder);
    // A link to a directory may go, since QFile::remove takes away the link and not what it points
    // to.
    if (!inside || (info.isDir() && !info.isSymLink())) {
        qWarning() << "[Remove file] refused, not a file of ours:" << path;
        return false;
    }
    return QFile::remove(path);
}

// Tells whether a title is merely the file name from one of the item's addresses: "track01"
// matches an address ending in "track01.mp3". Both sides are cleaned the same way, so characters
// replaced in the title do not spoil the match.
bool isAddressFileName(const QString& title, const LibraryItem& item)
{
    const QString wanted = sanitizeFileName(title).trimmed();
    if (wanted.isEmpty())
        return false;
    QStringList addresses = item.downloadUrl.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // A queued key holds the link before its first quote; an audio part carries the rate asked.
    addresses.append(item.sourceUrl.section(QLatin1Char('"'), 0, 0));
    for (QString address : qAsConst(addresses)) {
        // Without the cut, an address ending in "song&vexlar_quality=320" would give that whole
        // text as its file name.
        const int rate = address.indexOf(QLatin1String("&vexlar_quality="));
        if (rate >= 0)
            address.truncate(rate);
        const QString file = QUrl(address, QUrl::TolerantMode).fileName(QUrl::FullyDecoded);
        if (file.isEmpty())
            continue;
        // A dot in first place does not start an extension, so ".name" is compared whole.
        const int dot = file.lastIndexOf(QLatin1Char('.'));
        const QString base = dot > 0 ? file.left(dot) : file;
        if (sanitizeFileName(base).trimmed() == wanted)
            return true;
    }
    return false;
}
