#pragma once

#include "downloader/views/library/RowPopupMenu.h"

#include <memory>

namespace Ui {
class DownloadedMenu;
}

// The context menu of a finished download's row. Each entry only emits its signal and closes the
// popup; the row decides which entries show and what they do. Losing the focus closes it.
class DownloadedMenu final : public RowPopupMenu
{
    Q_OBJECT
    Q_DISABLE_COPY(DownloadedMenu)

public:
    explicit DownloadedMenu(QWidget* parent);
    ~DownloadedMenu() override;

    void setPlaylistEntryVisible(bool visible);
    void setPlayEntryVisible(bool visible);
    // The tag-fixing and lyrics entries.
    void setExtraEntriesVisible(bool visible);

    // Entries by their place in the menu, first to last.
    QList<QPushButton*> entries() const;

signals:
    void sPlay();
    void sFileLocation();
    void sCopyLink();
    void sOpenLink();
    void sDelete();
    void sClose();
    void sAddPlaylist();
    void sOpenLinkID3();
    void sOpenLinkLrc();

public slots:
    void onPlayClicked();
    void onFileLocationClicked();
    void onCopyLinkClicked();
    void onOpenLinkClicked();
    void onDeleteClicked();
    void onAddPlaylistClicked();
    void onOpenLinkId3Clicked();
    void onOpenLinkLrcClicked();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<Ui::DownloadedMenu> m_ui;
};
