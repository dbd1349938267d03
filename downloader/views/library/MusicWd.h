#pragma once

#include "downloader/views/library/LibraryListPage.h"

class QPushButton;

// The Music page: finished music, with Play All, with row widgets only for the rows in view.
class MusicWd final : public LibraryListPage
{
    Q_OBJECT
    Q_DISABLE_COPY(MusicWd)

public:
    explicit MusicWd(QWidget* parent = nullptr);
    ~MusicWd() override;

    // Just right of the open-folder button, in the top bar's coordinates.
    QPoint remoteAnchorPos() const;
    QPushButton* playAllButton() const { return m_playAllBtn; }

public slots:
    void onPlayallClicked();

protected:
    bool accepts(const LibraryItem& item) const override;
    bool showsKind(const LibraryItem& item) const override;
    void fillKind(DownloadedOperateWd* row, const LibraryItem& item) const override;
    void ensureMediaFolder() override;
    bool takesPlaylistAdds() const override { return true; }
    void retranslatePage() override;

private:
    void fitPlayAllWidth();

    QPushButton* m_playAllBtn;
};
