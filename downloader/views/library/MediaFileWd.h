#pragma once

#include "downloader/views/library/LibraryListPage.h"

// The Video and Image pages: finished files of one kind that the system's own program opens,
// with row widgets only for the rows in view. They never redraw new-file marks on a state change.
class MediaFileWd : public LibraryListPage
{
    Q_OBJECT
    Q_DISABLE_COPY(MediaFileWd)

public slots:
    void onChangeFileState(qint64 fileId, int fileState) override;

protected:
    MediaFileWd(const Params& params, int kindBit, QWidget* parent);

    bool accepts(const LibraryItem& item) const override;
    bool showsKind(const LibraryItem& item) const override;
    void play(const LibraryItemPtr& item) override;
    void ensureMediaFolder() override;

private:
    const int m_kindBit;
};

class VideoWd final : public MediaFileWd
{
    Q_OBJECT
    Q_DISABLE_COPY(VideoWd)

public:
    explicit VideoWd(QWidget* parent = nullptr);

protected:
    void fillKind(DownloadedOperateWd* row, const LibraryItem& item) const override;
};

class ImageWd final : public MediaFileWd
{
    Q_OBJECT
    Q_DISABLE_COPY(ImageWd)

public:
    explicit ImageWd(QWidget* parent = nullptr);

protected:
    void fillKind(DownloadedOperateWd* row, const LibraryItem& item) const override;
    // The image page's tooltips keep the language the program started with.
    void retranslatePage() override;
};
