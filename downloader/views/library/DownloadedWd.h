#pragma once

#include "downloader/views/library/LibraryListPage.h"

// The All page: every finished download. It keeps the download queue's registry of finished
// records and drops records whose files are gone.
class DownloadedWd final : public LibraryListPage
{
    Q_OBJECT
    Q_DISABLE_COPY(DownloadedWd)

public:
    explicit DownloadedWd(QWidget* parent = nullptr);
    ~DownloadedWd() override;

    // Deletes the records whose files are gone; nothing when every file looks gone (a drive
    // that is not there).
    void deleteMissingFiles();

signals:
    void sDownloadedCountChange(int count);

public slots:
    void onPlayVideo(qint64 fileId);

protected:
    bool accepts(const LibraryItem& item) const override;
    bool showsKind(const LibraryItem& item) const override;
    void fillKind(DownloadedOperateWd* row, const LibraryItem& item) const override;
    void finishedAdded(const LibraryItemPtr& item) override;
    void finishedRemoved(const LibraryItemPtr& item, qint64 fileId) override;
    bool takesPlaylistAdds() const override { return true; }
    void countChanged(int count) override;
    void changeEvent(QEvent* event) override;
};
