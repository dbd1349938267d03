#pragma once

#include "downloader/app/LanguageNotify.h"
#include "downloader/storage/LibraryItem.h"
#include "downloader/views/library/EngineImageFetch.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QListWidgetItem;

namespace Ui {
class DownloadingOperateWd;
}

// Run-state bits of a queued download, as kept in LibraryItem::downloadFlags.
enum PROGRESS_STATE
{
    PROGRESS_NONE = 0,
    PROGRESS_DOWNLOADING = 0x1,
    PROGRESS_PAUSED = 0x2,
    PROGRESS_WAITING = 0x8,
    PROGRESS_CONVERTING = 0x10,
    PROGRESS_MERGING = 0x20,
    PROGRESS_FAILED = 0x40,
    PROGRESS_PAUSED_CONVERTING = 0x100,
    PROGRESS_PAUSED_MERGING = 0x200,
    PROGRESS_WAIT_CONVERT = 0x400,
    PROGRESS_WAIT_MERGE = 0x800,
    PROGRESS_PARSING = 0x1000,
    PROGRESS_STOPPED = 0x2000,
};

// The row of one unfinished download: number, thumbnail, site icon, title with its badges, a
// status line or speed/size/format, progress, and the End, operate and delete buttons. It turns
// clicks into requests for its page, retries, reports, asks for site logins and ends live streams.
class DownloadingOperateWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(DownloadingOperateWd)

public:
    // Opens the issue report for a failed download; the program installs the dialog, tests their own.
    using ReportHook = std::function<void(int code, const QString& link, const LibraryItemPtr& item)>;
    static void setReportHook(ReportHook hook);

    // `page` is the Downloading page the row belongs to; `parent`, where it is made (the page when
    // none is given).
    DownloadingOperateWd(qint64 fileId, int state, QListWidgetItem* listItem, LibraryItemPtr item, QWidget* page,
                         QWidget* parent = nullptr);
    ~DownloadingOperateWd() override;

    qint64 fileId() const { return m_fileId; }
    int state() const { return m_state; }
    void setProgress(int percent);
    void setTitle(const QString& title);
    void setSizeText(const QString& text);
    void setSpeedText(const QString& text);
    void setFormat(const QString& format);
    void setDuration(const QString& text);
    void setErrorCode(int code) { m_errorCode = code; }
    // Whether the status line shows an error (red, with its link).
    bool showsError() const { return m_statusStyle == 1; }
    void setLink(const QString& sourceUrl);
    void setMediaLocation(int bits) { m_mediaLocation = bits; }
    void setThumbnail(const QString& url);
    void setFavicon(const QString& url);
    void setQualityVisible(bool shown);
    void setQualityText(const QString& text);
    void setSubtitleVisible(bool shown);
    void setLyricsBadge();
    void setState(int bits);
    void setLive(bool live);
    void setStatusText(const QString& text, bool isError);
    void setStatusVisible(bool visible);
    void setIndex(int n);
    void onLanguageChangedNotify() override;

    QString statusText() const;
    bool isLiveShown() const;
    QString link() const { return m_link; }

    // The untranslated status text, translated again after a language switch.
    QString statusKey;

signals:
    void oprateBtnClicked(qint64 fileId, int type);
    void sRemoveItem(qint64 fileId);

public slots:
    void onOperateBtnClicked();
    void onEraseBtnClicked();
    void onDownloadingStatusClicked();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onMenuClose();
    void onEndDownloadClicked();
    void onPrivateVideoLoginClicked();
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onSDownloadOperateState(int callbackId, int operatecode);
    void onTimerShowTimeout();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshOperateButton();
    void setOperateTooltips();
    void applyThumbnail(const QString& path);
    // Shows the cached picture of the address or asks the engine for it.
    void fetchThumbnail(const QString& url);
    void fitTitle(int room);
    // Shows the status (and the word of its link, if any) in the room the row leaves it: a long
    // failure text is cut short with its whole in the tip, so the link stays in view.
    void showStatus(const QString& text, const QString& linkWord);
    void fitStatus();
    // A failure report of one of the row's pictures: a thumbnail is asked again a few times; a
    // site icon whose download failed (`failed`) is not asked again.
    void retryFetch(int callbackId, bool failed);

    std::unique_ptr<Ui::DownloadingOperateWd> m_ui;
    const qint64 m_fileId;
    int m_state;
    QListWidgetItem* const m_listItem;
    const LibraryItemPtr m_item;
    QWidget* const m_page;
    int m_errorCode = 0;
    int m_mediaLocation = 0;
    QString m_link;
    QString m_title;
    QString m_fittedTitle; // the title and room of the text shown
    int m_fittedRoom = 0;
    QString m_durationText;
    bool m_thumbLocked = false;
    // What the row shows already: the queue announces a record several times a second while it
    // downloads, and decoding a picture or restyling a label each time stalls the window.
    QString m_thumbShown;
    QString m_thumbStamp; // path, size and time of the picture shown
    QString m_faviconShown;
    QString m_formatShown;
    int m_statusStyle = -1;
    QString m_statusPlain;
    QString m_statusLinkWord;
    EngineImageFetch m_thumb;
    EngineImageFetch m_favicon;
    QTimer m_imageTimer;
};
