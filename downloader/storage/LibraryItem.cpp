#include "downloader/storage/LibraryItem.h"

#include "downloader/app/FileUtils.h"
#include "downloader/app/TextFormat.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/NetworkErrorCode.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

// The current local time as records show it. Whole libraries of records are made at start-up,
// so the text is made once a minute per thread.
QString currentDisplayTime()
{
    thread_local qint64 s_minute = -1;
    thread_local QString s_text;
    const qint64 minute = QDateTime::currentMSecsSinceEpoch() / 60000;
    if (minute != s_minute) {
        s_minute = minute;
        s_text = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm"));
    }
    return s_text;
}

// A missing file in the folder is really gone: the folder is there and holds something. A drive
// that is not mounted leaves its mount point behind as an empty folder.
bool folderHoldsFiles(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isAbsolute() || !QFileInfo(folder).isDir())
        return false;
    return !QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QString saveFolderOf(const QString& filePath, const QString& relativePath)
{
    if (!relativePath.isEmpty() && filePath.endsWith(relativePath))
        return filePath.left(filePath.size() - relativePath.size());
    return QFileInfo(filePath).path();
}

} // namespace

LibraryItem::LibraryItem()
    : createTime(currentDisplayTime())
{
}

void LibraryItem::markViewed()
{
    Database::instance()->updateLibraryState(fileId, FILE_STATE_VIEWED);
    state = FILE_STATE_VIEWED;
}

void LibraryItem::setDownloadFlags(bool paused)
{
    downloadFlags = paused ? FlagPaused : FlagWaiting;
}

void LibraryItem::setFilesize(qint64 size)
{
    if (isM3u8() && !liveStream && isVideo() && filesize != 0 && downloadedSize < filesize)
        return;
    filesize = size;
    totalSize = size;
}

void LibraryItem::setTotalSize(qint64 size)
{
    if (size > totalSize)
        totalSize = size;
}

int LibraryItem::getPercent() const
{
    if (percent >= 0)
        return qMin(percent, 100);
    if (downloadedSize == 0 || totalSize == 0)
        return 0;
    const qint64 divisor = filesize > 0 ? filesize : totalSize;
    const double value = 100.0 * static_cast<double>(downloadedSize) / static_cast<double>(divisor);
    // Servers that under-report a size would otherwise show more than a whole file.
    return static_cast<int>(qBound(0.0, value, 100.0));
}

QString LibraryItem::parseParam() const
{
    QString param = QString::number(fileId);
    if (!audioTrack.isEmpty() && audioTrack != QLatin1String("Original Audio"))
        param += QStringLiteral("#audiotrack:") + audioTrack;
    return param;
}

QString LibraryItem::sizeText() const
{
    if (downloadFlags & (FlagConvertingMusic | FlagMergingVideo))
        return formatFileSize(filesize);
    // A recording has no size to reach: what has been recorded so far is its figure.
    if (isDownloading() && liveStream)
        return formatFileSize(downloadedSize);
    if (isDownloading()) {
        const QString total
            = (filesize < 1 && speed > 0) ? QStringLiteral("--") : formatFileSize(filesize);
        return formatFileSize(downloadedSize) + QLatin1Char('/') + total;
    }
    return formatFileSize(filesize);
}

QString LibraryItem::speedText() const
{
    return formatFileSize(speed) + QStringLiteral("/s");
}

QString LibraryItem::errorText() const
{
    if (isSuccess())
        return QStringLiteral("success");
    const NetworkErrorCode* texts = NetworkErrorCode::instance();
    // A server that cannot be reached at all reads the same, whether it holds the page or the file.
    const bool unreachable
        = httpCode == NetworkErrorCode::UnknownHost || httpCode == NetworkErrorCode::CannotConnect;
    const QString text = QCoreApplication::translate("LibraryItem", "Error Code(%1): %2")
        .arg(QString::number(httpCode),
            hasKnownMedia() && !unreachable ? texts->errorText(httpCode) : texts->pageErrorText(httpCode));
    // The program the engine could not start, and why, as the engine named them: the system's
    // words for a start that failed, the engine's own for a yt-dlp it found nothing to run of,
    // which are shown in the user's language.
    if (httpCode == NetworkErrorCode::ToolFailed && !failureInfo.isEmpty()) {
        static const char* const engineCauses[] = { QT_TRANSLATE_NOOP("LibraryItem", "yt-dlp: not installed"),
            QT_TRANSLATE_NOOP("LibraryItem", "yt-dlp: not executable") };
        QString cause = failureInfo;
        for (const char* known : engineCauses) {
            if (failureInfo == QLatin1String(known))
                cause = QCoreApplication::translate("LibraryItem", known);
        }
        return text + QStringLiteral(" (") + cause + QLatin1Char(')');
    }
    return text;
}

QString LibraryItem::qualityBadge() const
{
    if (quality < 1 || !(isVideo() || isMusic()) || (hasFailed() && !hasKnownMedia()))
        return QString();
    // "Best" asks for the highest the source has; it is no height to show.
    if (isVideo() && quality >= BestVideoQuality)
        return QString();
    return QString::number(quality) + (isVideo() ? QLatin1Char('P') : QLatin1Char('K'));
}

bool LibraryItem::hasSubtitleBadge() const
{
    return hasCc != 0 && !(hasFailed() && !hasKnownMedia());
}

bool LibraryItem::fileExists() const
{
    return ::fileExists(filePath);
}

bool LibraryItem::isDeadFile() const
{
    return !filePath.isEmpty() && !::fileExists(filePath) && folderHoldsFiles(saveFolder());
}

QString LibraryItem::saveFolder() const
{
    return saveFolderOf(filePath, relativePath);
}

QVector<LibraryItemPtr> selectDeadFiles(const QVector<LibraryItemPtr>& items)
{
    QVector<LibraryItemPtr> dead;
    int checked = 0;
    for (const LibraryItemPtr& item : items) {
        if (!item || item->filePath.isEmpty())
            continue;
        ++checked;
        if (item->isDeadFile())
            dead.append(item);
    }
    if (checked > 1 && dead.size() == checked)
        return {};
    return dead;
}

QVector<int> selectDeadFileIndexes(const QVector<RecordFile>& files)
{
    QVector<int> dead;
    int checked = 0;
    QHash<QString, bool> folders;
    for (int i = 0; i < files.size(); ++i) {
        const RecordFile& file = files.at(i);
        if (file.filePath.isEmpty())
            continue;
        ++checked;
        if (::fileExists(file.filePath))
            continue;
        const QString folder = saveFolderOf(file.filePath, file.relativePath);
        auto known = folders.constFind(folder);
        if (known == folders.constEnd())
            known = folders.insert(folder, folderHoldsFiles(folder));
        if (known.value())
            dead.append(i);
    }
    if (checked > 1 && dead.size() == checked)
        return {};
    return dead;
}

LibraryFileCheck checkLibraryFiles(const QVector<LibraryItemPtr>& items, const QVector<int>& deadKinds)
{
    LibraryFileCheck check;
    check.present.reserve(items.size());
    int checked = 0;
    // Most records share a few save folders: each is looked at once.
    QHash<QString, bool> folders;
    QStringList missingOrder;
    for (const LibraryItemPtr& item : items) {
        if (!item)
            continue;
        const bool there = item->fileExists();
        if (there)
            check.present.append(item);
        if (!deadKinds.contains(item->mediaLocation) || item->filePath.isEmpty())
            continue;
        ++checked;
        if (there)
            continue;
        const QString folder = item->saveFolder();
        auto known = folders.constFind(folder);
        if (known == folders.constEnd()) {
            known = folders.insert(folder, folderHoldsFiles(folder));
            missingOrder.append(folder);
        }
        if (known.value())
            check.dead.append(item);
    }
    check.present.squeeze();
    const bool everyFileGone = checked > 1 && check.dead.size() == checked;
    if (everyFileGone)
        check.dead.clear();
    // A folder that holds none of its records' files is named as one that is not there: an
    // unplugged drive leaves its mount point behind, empty. Records taken as dead are not kept.
    QSet<QString> withFiles;
    if (everyFileGone) {
        for (const LibraryItemPtr& item : qAsConst(check.present))
            withFiles.insert(item->saveFolder());
    }
    for (const QString& folder : qAsConst(missingOrder)) {
        if (!folders.value(folder) || (everyFileGone && !withFiles.contains(folder)))
            check.missingFolders.append(folder);
    }
    return check;
}
