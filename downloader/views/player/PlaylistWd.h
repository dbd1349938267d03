#pragma once

#include "downloader/app/LanguageNotify.h"
#include "downloader/storage/Playlist.h"

#include <QWidget>

#include <memory>

class PlaylistItemWd;
class QListWidget;

namespace Ui {
class PlayerlistWd;
}

// The play-queue popup above the player bar: the queued files of the default queue, which one
// plays, and "Empty the List". It follows the playlist store and asks it for every change.
class PlaylistWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(PlaylistWd)

public:
    explicit PlaylistWd(QWidget* parent = nullptr);
    ~PlaylistWd() override;

    void updateCountText();
    void addRow(const PlaylistMusicPtr& entry);
    void loadMusics(int categoryId);
    void onLanguageChangedNotify() override;

    QListWidget* list() const;
    PlaylistItemWd* rowAt(int row) const;
    QString countText() const;
    bool canClear() const;

signals:
    void currentItemStateChanged(qint64 fileId, bool isPlayling);

public slots:
    void onHide();
    void onClearBtnClicked();

private slots:
    void onMediaStateChanged(qint64 fileId, Playlist::PlaylistState state);
    void onAddMusic(qint64 fileId, qint64 playlistId);
    void onRefreshMusics(int categoryId);
    void onRemoveMusic(qint64 fileId);

private:
    std::unique_ptr<Ui::PlayerlistWd> m_ui;
};
