/*
 * Supplies the parameters and overrides that turn the shared list page into a video page and an
 * image page. The base keeps the lists and calls back here to test a record against the page's
 * kind bit, dress its row and open its file.
 */
#include "downloader/views/library/MediaFileWd.h"

#include "downloader/app/FileUtils.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/library/DownloadedOperateWd.h"

#include <QLineEdit>

namespace {

LibraryListPage::Params mediaParams(int fileType, const char* prefix, int windowSize, int folderKind)
{
    LibraryListPage::Params params;
    params.fileType = fileType;
    params.prefix = QLatin1String(prefix);
    params.windowSize = windowSize;
    // Both pages use slot 2 for row positions, so a record listed on both at once would have one
    // page's positions overwritten by the other's.
    params.rowSlot = 2;
    params.folderKind = folderKind;
    return params;
}

} // namespace

MediaFileWd::MediaFileWd(const Params& params, int kindBit, QWidget* parent)
    : LibraryListPage(params, parent)
    , m_kindBit(kindBit)
{
}

bool MediaFileWd::accepts(const LibraryItem& item) const
{
    // A bit test, not equality: a record with further bits set in mediaLocation still passes.
    return item.mediaLocation & m_kindBit;
}

bool MediaFileWd::showsKind(const LibraryItem& item) const
{
    return item.mediaLocation & m_kindBit;
}

void MediaFileWd::onChangeFileState(qint64 fileId, int fileState)
{
    Q_UNUSED(fileId)
    Q_UNUSED(fileState)
}

void MediaFileWd::play(const LibraryItemPtr& item)
{
    openLocalFile(item->filePath);
}

void MediaFileWd::ensureMediaFolder()
{
    StoragePath::instance()->getVideoFolder();
}

VideoWd::VideoWd(QWidget* parent)
    : MediaFileWd(mediaParams(2, "video_", 15, 2), LibraryItem::Video, parent)
{
    setObjectName(QStringLiteral("VideoWd"));
}

void VideoWd::fillKind(DownloadedOperateWd* row, const LibraryItem& item) const
{
    // A quality of 720 reads "720P".
    row->setQualityText(QString::number(item.quality) + QLatin1Char('P'));
    if (item.showSnapshot == 1)
        row->setThumbnail(item.snapshot);
}

ImageWd::ImageWd(QWidget* parent)
    : MediaFileWd(mediaParams(8, "image_", 10, 8), LibraryItem::Photo, parent)
{
    setObjectName(QStringLiteral("image_wdClass"));
}

void ImageWd::fillKind(DownloadedOperateWd* row, const LibraryItem& item) const
{
    row->setMediaKind(LibraryItem::Photo);
    row->setQualityText(QString::number(item.quality) + QLatin1Char('P'));
    row->setQualityVisible(false);
    // The picture file itself serves as the thumbnail, not item.snapshot as for videos; any
    // showSnapshot other than 1 leaves the thumbnail unset here.
    if (item.showSnapshot == 1)
        row->setThumbnail(item.filePath);
}

void ImageWd::retranslatePage()
{
    searchEdit()->setPlaceholderText(tr("Find local files"));
}
