/*
 * Sets up the library page that lists videos, music and photos together, and clears out records
 * whose files are gone. The base class calls the overrides to choose records, fill rows and report
 * changes, which are passed on to LibraryBackend. The clean-up gathers candidates, lets
 * m_fileCheck pick the dead ones, then deletes them in short slices on the page's own thread.
 */
#include "downloader/views/library/DownloadedWd.h"

#include "common/core/Teardown.h"
#include "downloader/app/FileUtils.h"
#include "downloader/storage/Playlist.h"
#include "downloader/views/library/DownloadedOperateWd.h"
#include "downloader/views/library/LibraryBackend.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

namespace {

LibraryListPage::Params allParams()
{
    LibraryListPage::Params params;
    params.fileType = 0;
    params.prefix = QStringLiteral("downloaded_");
    params.windowSize = 20;
    params.rowSlot = 0;
    params.folderKind = 16;
    params.styleSheet = QStringLiteral("QWidget#DownloadedWd{\nbackground:white;\n}");
    return params;
}

} // namespace

DownloadedWd::DownloadedWd(QWidget* parent)
    : LibraryListPage(allParams(), parent)
{
    // Must match the name in the style sheet from allParams(), or the white background is not
    // applied.
    setObjectName(QStringLiteral("DownloadedWd"));
    connect(Playlist::instance(), &Playlist::sAlreadyInPlaylist, this, &LibraryListPage::onAlreadyInPlaylist);
    updateCount();
}

DownloadedWd::~DownloadedWd()
{
    Teardown::detach(this);
}

bool DownloadedWd::accepts(const LibraryItem& item) const
{
    return item.isVideo() || item.isMusic() || item.isPhoto();
}

bool DownloadedWd::showsKind(const LibraryItem&) const
{
    return true;
}

void DownloadedWd::fillKind(DownloadedOperateWd* row, const LibraryItem& item) const
{
    row->setMediaKind(item.mediaLocation);
    // The same number is read by kind: 1080 shows as 1080P for a video, 320 as 320K for music.
    if (item.isVideo())
        row->setQualityText(QString::number(item.quality) + QLatin1Char('P'));
    else if (item.isMusic())
        row->setQualityText(QString::number(item.quality) + QLatin1Char('K'));
    else if (item.isPhoto())
        row->setQualityVisible(false);
    // A photo serves as its own thumbnail; the other kinds use their snapshot.
    if (item.showSnapshot == 1)
        row->setThumbnail(item.mediaLocation == LibraryItem::Photo ? item.filePath : item.snapshot);
}

void DownloadedWd::finishedAdded(const LibraryItemPtr& item)
{
    LibraryBackend::instance()->addFinishedItem(item);
    LibraryBackend::instance()->announceRepeatDownState();
}

void DownloadedWd::finishedRemoved(const LibraryItemPtr& item, qint64 fileId)
{
    // Without a record at hand, the file id alone has to do.
    if (item)
        LibraryBackend::instance()->removeFinishedItem(item);
    else
        LibraryBackend::instance()->removeFinishedFileId(fileId);
    LibraryBackend::instance()->announceRepeatDownState();
}

void DownloadedWd::countChanged(int count)
{
    emit sDownloadedCountChange(count);
}

void DownloadedWd::onPlayVideo(qint64 fileId)
{
    if (const LibraryItemPtr item = LibraryBackend::instance()->findItemByFileId(fileId, false))
        openLocalFile(item->filePath);
}

void DownloadedWd::deleteMissingFiles()
{
    // One check at a time: m_checking stays set until the last slice is done, and a call in
    // between is dropped.
    if (m_checking)
        return;
    QVector<LibraryItemPtr> candidates;
    QVector<RecordFile> files;
    for (const LibraryItemPtr& item : items()) {
        const int kind = item->mediaLocation;
        if (kind == LibraryItem::Music || kind == LibraryItem::Video || kind == LibraryItem::Subtitle
            || kind == LibraryItem::Photo) {
            // Both lists grow together, so an index found in files names the same record in
            // candidates.
            candidates.append(item);
            files.append({ item->filePath, item->relativePath });
        }
    }
    m_checking = true;
    // Only files that are gone from a folder that is there; never the whole library at once.
    m_fileCheck.start([this, candidates, files] {
        QVector<LibraryItemPtr> dead;
        for (const int index : selectDeadFileIndexes(files))
            dead.append(candidates.at(index));
        // Queued to the page, because the deletions touch lists that belong to its thread.
        QMetaObject::invokeMethod(
            this,
            [this, dead] {
                m_deadLeft = dead;
                deleteDeadSlice();
            },
            Qt::QueuedConnection);
    });
}

void DownloadedWd::deleteDeadSlice()
{
    // Each deletion goes through every page's lists; a turn of the loop takes a few.
    constexpr int SliceMs = 8;
    QElapsedTimer slice;
    slice.start();
    // The time is tested before each deletion, so a slice may run past 8 ms by the length of one.
    while (!m_deadLeft.isEmpty() && slice.elapsed() < SliceMs)
        LibraryBackend::instance()->deleteLibraryItem(m_deadLeft.takeFirst());
    if (!m_deadLeft.isEmpty()) {
        // A zero timer lets waiting events through before the next slice.
        QTimer::singleShot(0, this, &DownloadedWd::deleteDeadSlice);
        return;
    }
    // Cleared before the signal, so a listener may start a new check at once. The signal also
    // comes when nothing was dead.
    m_checking = false;
    emit sMissingFilesChecked();
}

void DownloadedWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslatePage();
        updateCount();
        return;
    }
    QWidget::changeEvent(event);
}
