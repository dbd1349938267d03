#pragma once

#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

// State of a library row: the views show new rows in the accent colour; deleted rows stay in the
// table and are skipped by every read of live rows.
enum FILE_STATE
{
    FILE_STATE_VIEWED = 1,
    FILE_STATE_DELETED = 2,
    FILE_STATE_NEW = 3,
};

// One download: a row of the library table together with the run-time state of the download
// while it is parsed, downloaded or converted. Shared through LibraryItemPtr, never copied; the
// fields carry no lock (the queue's maps are what threads share). A whole library of them is held
// at once, so it is a plain object, not a QObject.
class LibraryItem final
{
    Q_DISABLE_COPY(LibraryItem)

public:
    // Kind and source bits of mediaLocation.
    enum MediaLocation
    {
        Music = 0x1,
        Video = 0x2,
        Subtitle = 0x4,
        Photo = 0x8,
        Downloading = 0x10,
        M3u8 = 0x20,
        Mpd = 0x40,
        // Not a combination: the stored address of a list, handed to the list loader.
        PlaylistRow = 0x70,
    };

    // Run-state bits of downloadFlags.
    enum DownloadFlag
    {
        FlagDownloading = 0x1,
        FlagPaused = 0x2,
        FlagWaiting = 0x8,
        FlagConvertingMusic = 0x10,
        FlagMergingVideo = 0x20,
        FlagFailed = 0x40,
        FlagPausedMusic = 0x100,
        FlagPausedOther = 0x200,
        FlagParsing = 0x1000,
        FlagStoppedAtStart = 0x2000,
    };

    LibraryItem();

    bool isNew() const { return state == FILE_STATE_NEW; }
    // Stores the viewed state for the row, then in the record.
    void markViewed();

    bool isMusic() const { return mediaLocation & Music; }
    bool isVideo() const { return mediaLocation & Video; }
    bool isSubtitle() const { return mediaLocation & Subtitle; }
    bool isPhoto() const { return mediaLocation & Photo; }
    bool isDownloading() const { return mediaLocation & Downloading; }
    bool isM3u8() const { return mediaLocation & M3u8; }
    bool isMpd() const { return mediaLocation & Mpd; }
    bool isDownloadingMusic() const { return isDownloading() && isMusic(); }
    bool isPlaylistRow() const { return mediaLocation == PlaylistRow; }

    int getDownloadFlags() const { return downloadFlags; }
    // Paused, or waiting in the queue.
    void setDownloadFlags(bool paused);
    bool isPaused() const { return downloadFlags & FlagPaused; }

    qint64 getFilesize() const { return filesize; }
    // While an HLS video downloads, a size already known is kept against the engine's changing
    // reports; otherwise the size and the total size take the value.
    void setFilesize(qint64 size);
    QString getDuration() const { return duration; }
    void setDuration(const QString& text) { duration = text; }
    int getDownloadId() const { return downloadId; }
    void setDownloadId(int id) { downloadId = id; }
    void setCallbackId(int id) { callbackId = id; }
    bool hasCallbackId() const { return callbackId != -1; }
    qint64 getDownloadedSize() const { return downloadedSize; }
    void setDownloadedSize(qint64 size) { downloadedSize = size; }
    // Keeps the largest total the engine has reported.
    void setTotalSize(qint64 size);
    int getSpeed() const { return speed; }
    void setSpeed(int bytesPerSecond) { speed = bytesPerSecond; }
    // The percentage given directly, else computed from the sizes; never above 100.
    int getPercent() const;
    void setPercent(int value) { percent = value; }
    int getHttpCode() const { return httpCode; }
    void setHttpCode(int code) { httpCode = code; }
    bool isSuccess() const { return httpCode == 200 || httpCode == 206; }
    bool isLiveStream() const { return liveStream; }
    void setLiveStream(bool live) { liveStream = live; }
    bool isRetriedAfter403() const { return retriedAfter403; }
    void setRetriedAfter403() { retriedAfter403 = true; }
    bool getCountsInDownloading() const { return countsInDownloading; }
    void setCountsInDownloading(bool counts) { countsInDownloading = counts; }
    int getSiteLoginRestart() const { return siteLoginRestart; }

    // The text a parse of this download is sent with: the file id, then "#audiotrack:" and the
    // track when one other than the original was asked for. The engine echoes it in its reply.
    QString parseParam() const;

    QString sizeText() const;
    QString speedText() const;
    // "success", or the code and its text. Before the file is known (hasKnownMedia) an HTTP
    // status is the page's own answer and is told as such.
    QString errorText() const;
    bool hasFailed() const { return (downloadFlags & FlagFailed) && !isSuccess(); }
    // The run state of a record read back at start: failed with the reason it failed with, or
    // stopped until it is started.
    void setRestoredFlags() { downloadFlags = isSuccess() ? FlagStoppedAtStart : FlagFailed; }
    // The engine has read the source and named the file to download: from then on quality and
    // subtitles describe that file rather than what was asked for.
    bool hasKnownMedia() const { return !downloadUrl.isEmpty(); }
    // The quality a video download asks for with "Best": the highest the source has.
    static constexpr int BestVideoQuality = 8640;
    // The quality badge ("720P", "192K"); empty when the row shows none: a photo, no quality,
    // "Best" (no height of its own), or a row that failed before its file was known (it never got
    // the quality it asked for).
    QString qualityBadge() const;
    // Subtitles exist for the file (not only asked for): the "CC" badge.
    bool hasSubtitleBadge() const;
    bool fileExists() const;
    // The file is gone while the folder it was saved in is there. A file whose save folder is
    // missing or empty (a drive that is not plugged in, a folder not mounted) is not taken as gone.
    bool isDeadFile() const;
    // The folder the file was saved in: the file path without its relative part.
    QString saveFolder() const;

    bool liveStream = false;
    bool retriedAfter403 = false;
    int quality = 0;
    int specQuality = 0;
    int hasCc = 0;
    int showSnapshot = 1;
    int isBatch = 0;
    qint64 filesize = 0;
    QString snapshot;
    QString favicon;
    QString meta;
    // The key: the row's insert_time; -1 until the download is stored.
    qint64 fileId = -1;
    // Row in the full list of a library page: 0 all, 1 music, 2 video and images; 3 unused.
    int listRow[4] = { 0, 0, 0, 0 };
    int filterRow[4] = { 0, 0, 0, 0 };
    QString audioTrack;
    QString duration;
    int mediaLocation = 0;
    int state = FILE_STATE_NEW;
    int locationId = 0;
    QString createTime;
    QString title;
    QString downloadUrl;
    QString sourceUrl;
    QString failureInfo;
    QString format;
    QString relativePath;
    QString standbyUrl;
    QString filePath;
    int downloadFlags = 0;
    int percent = -1;
    int downloadId = -1;
    int callbackId = -1;
    qint64 downloadedSize = 0;
    qint64 totalSize = 0;
    int speed = 0;
    bool countsInDownloading = true;
    QString playlistHead;
    int siteLoginRestart = -1;
    int httpCode = 200;
    // The failure the database holds for the row (code 0: none), so a change is written once.
    int storedFailCode = 0;
    QString storedFailText;
};

using LibraryItemPtr = QSharedPointer<LibraryItem>;

// Records whose files are really gone (isDeadFile). When every record checked looks gone, nothing
// is returned: one bad folder setting must not clear the whole library.
QVector<LibraryItemPtr> selectDeadFiles(const QVector<LibraryItemPtr>& items);

// A record's file as the dead-file rule needs it, copied off the record so that another thread can
// look at it while the record lives on in the views.
struct RecordFile
{
    QString filePath;
    QString relativePath;
};
// selectDeadFiles on copied paths: the indexes of the files really gone.
QVector<int> selectDeadFileIndexes(const QVector<RecordFile>& files);

// The files of a whole library looked at once each, off the GUI thread: which records have their
// file there, and which of `deadKinds`' records (mediaLocation equal to one of them) are dead as
// selectDeadFiles tells them. Reads only the records' paths and kinds.
struct LibraryFileCheck
{
    QVector<LibraryItemPtr> present;
    QVector<LibraryItemPtr> dead;
    // Save folders of those records that hold none of their files: not there at all, or empty
    // (a drive that is not connected). Their records are kept, and the user is told why they are
    // not shown.
    QStringList missingFolders;
};
LibraryFileCheck checkLibraryFiles(const QVector<LibraryItemPtr>& items, const QVector<int>& deadKinds);

Q_DECLARE_METATYPE(LibraryItemPtr)
