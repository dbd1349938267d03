#pragma once

#include "downloader/storage/LibraryItem.h"
#include "downloader/views/library/EngineImageFetch.h"

#include <QIcon>
#include <QJsonObject>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <memory>

class QListWidgetItem;

namespace Ui {
class DownloadedOperateWd;
}

// The row of one finished download in a library list: number, thumbnail, site icon, title,
// badges, size, format and date, and on hover the converter, folder and more buttons. It turns
// presses and menu entries into signals carrying its file id; its page carries them out. It
// fetches missing thumbnails through the engine and hands its file to the converter program.
class DownloadedOperateWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(DownloadedOperateWd)

public:
    static constexpr int ThumbnailWidth = 124;
    static constexpr int ThumbnailHeight = 70;
    static constexpr int ReapplyIntervalMs = 2000;

    DownloadedOperateWd(qint64 fileId, QListWidgetItem* item, QWidget* page);
    ~DownloadedOperateWd() override;

    // The looks every row shares, set once on the page that holds the rows: Qt reads a style sheet
    // once per widget it is set on, so one per row would be read, and kept, once per row.
    static QString styleSheetForPage();

    // Binds a parked row to another record's list item and clears what a fill may leave unset
    // (pictures, badges, title, pending fetches). The new mark and the format's looks stay until
    // the fill sets them, as it does for every row: a style sheet set twice costs a polish twice.
    void reuse(qint64 fileId, QListWidgetItem* item);
    // Pictures asked for later, and only if the row still shows the same record by then and is on
    // screen: rows that only pass through the view while the user scrolls, or wait on a page out
    // of sight, fetch and read nothing.
    void setPicturesDeferred(bool deferred) { m_picturesDeferred = deferred; }
    static constexpr int DeferredPictureMs = 150;

    void setLibraryItem(LibraryItemPtr item);
    void setNewMark(bool on);
    void setIndex(int n);
    void setDateText(const QString& text);
    void setSizeText(const QString& text);
    void setFormat(const QString& format);
    void setMediaKind(int kind);
    void setQualityVisible(bool shown);
    void setQualityText(const QString& text);
    void setSubtitleVisible(bool shown);
    void setLyricsBadge();
    void setDuration(const QString& text);
    void setThumbnail(const QString& source);
    void setFavicon(const QString& address);
    void setTitle(const QString& title);

    qint64 fileId() const { return m_fileId; }
    LibraryItemPtr libraryItem() const { return m_item; }
    int mediaKind() const { return m_mediaKind; }
    QListWidgetItem* listItem() const { return m_listItem; }
    // The canvas a thumbnail of this size is drawn on, and where on it.
    static QPixmap thumbnailCanvas(const QPixmap& picture, int* drawnAtX = nullptr);
    // The message that hands a file to a converter tool (index 0 to 3); an empty type otherwise.
    static QJsonObject converterMessage(int index, const QString& filePath);

    // For tests: the form's widgets by name are reachable with findChild.
    bool isMarkedNew() const;
    int thumbnailCallbackId() const { return m_thumb.callbackId(); }
    int faviconCallbackId() const { return m_icon.callbackId(); }
    bool isReapplying() const { return m_reapplyTimer.isActive(); }

signals:
    void sPlayItem(qint64 fileId);
    void sOpenFileLocation(qint64 fileId);
    void sCopyLink(qint64 fileId);
    void sOpenLinkInBrowser(qint64 fileId);
    void sRemoveItem(qint64 fileId);
    void sClickedItem(qint64 fileId);
    void sRightClickedItem(qint64 fileId);
    void sAddPlaylist(qint64 fileId);

public slots:
    void onMoreBtnClicked();
    void onPlay();
    void onFileLocation();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onDelete();
    void onMenuClose();
    void onAddPlaylist();
    void onMenu(QPoint pt);
    void onQuintarMenu(QPoint pt);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize);
    void onSDownloadOperateState(int callbackId, int operatecode);
    void onTimerShowTimeout();
    void onStateChange(qint64 fileId);
    void onQuintorMenuClicked();
    void onQuintorMenu(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showThumbnail(const QPixmap& picture);
    // Reads and scales a picture file on a pool thread; a row bound to another record by then
    // drops the result.
    void showThumbnailFileLater(const QString& path);
    // A failure report of one of the row's pictures: a thumbnail is asked again a few times; a
    // site icon whose download failed (`failed`) is not asked again.
    void retryFetch(int callbackId, bool failed);
    void elideTitle();
    void setTooltips();
    bool fileMissing();
    void selectRowLater();
    void makeCurrentRow();

    std::unique_ptr<Ui::DownloadedOperateWd> m_ui;
    LibraryItemPtr m_item;
    QWidget* const m_page;
    QListWidgetItem* m_listItem;
    qint64 m_fileId;
    // Counts the pictures asked of the pool, so a late one for an earlier record is dropped.
    quint64 m_thumbnailRequest = 0;
    QString m_blankSubtitleText;
    QString m_blankQualityStyle;
    QIcon m_blankPlayIcon;
    QPixmap m_blankFavicon;
    QPixmap m_blankSnapshot;
    bool m_picturesDeferred = false;
    QTimer m_pictureTimer;
    QString m_pendingThumbnail;
    QString m_pendingFavicon;
    int m_mediaKind = 0;
    QString m_title;
    bool m_qualityShown = false;
    bool m_subtitleShown = false;
    EngineImageFetch m_thumb;
    EngineImageFetch m_icon;
    QTimer m_reapplyTimer;
};
