#pragma once

#include "downloader/views/library/LibraryListPage.h"

#include <QThreadPool>
#include <QVector>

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
    // that is not there). The files are looked at on a thread of the page's own and the records
    // deleted a few per turn of the event loop after; sMissingFilesChecked tells when it is done.
    // A check asked for while one runs is not started.
    void deleteMissingFiles();

signals:
    void sDownloadedCountChange(int count);
    void sMissingFilesChecked();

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

private:
    void deleteDeadSlice();

    // Records the last check found dead and not yet deleted; a check is under way while set.
    QVector<LibraryItemPtr> m_deadLeft;
    bool m_checking = false;
    // Last: it waits for a check still running before the page goes.
    QThreadPool m_fileCheck;
};
