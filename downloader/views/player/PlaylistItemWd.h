#pragma once

#include "downloader/app/LanguageNotify.h"

#include <QWidget>

#include <memory>

class Playlist;
class QLabel;
class QListWidgetItem;

namespace Ui {
class PlaylistItemWd;
}

// One row of the play-queue popup: number, title, duration, play/pause and delete. The row of the
// playing file shows a music icon instead of its number and the accent colour.
class PlaylistItemWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(PlaylistItemWd)

public:
    PlaylistItemWd(qint64 playlistId, QListWidgetItem* item, QWidget* parent);
    ~PlaylistItemWd() override;

    void setFileId(qint64 fileId) { m_fileId = fileId; }
    qint64 fileId() const { return m_fileId; }
    void setTitle(const QString& title);
    void setTime(const QString& text);
    bool isPlaying() const { return m_playing; }
    void onLanguageChangedNotify() override;

public slots:
    void refreshRowTxt(int idx);
    void onCurrentItemStateChanged(qint64 fileId, bool isPlayling);

private slots:
    void onPlayBtnclicked();
    void onEraseBtnClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setLabelColour(QLabel* label, const QString& colour);
    void setPlayButtonImage(const QString& image);
    void applyColours(bool current);

    std::unique_ptr<Ui::PlaylistItemWd> m_ui;
    bool m_playing = false;
    bool m_current = false;
    const qint64 m_playlistId;
    qint64 m_fileId = -1;
    QListWidgetItem* const m_listItem;
    Playlist* const m_playlist;
    QString m_title;
};
