#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// A photo download started by a grid row, kept until the engine says it is done.
struct PhotoDownloadRecord
{
    QString filePath;
    QString title;
    QString folder;
    QString fileName;
    QString pageUrl;
};

// The photo downloads of the grid rows, followed until the engine reports their end. Rows come and
// go as the result window moves and as searches clear the lists; a photo started from a row is
// still announced and entered into the library after its row is gone. One per process, never
// deleted; GUI thread.
class SearchPhotoDownloads final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchPhotoDownloads)

public:
    static SearchPhotoDownloads* instance();

    // A photo for the library, started by `row`; its toasts are centred over `page`. The row's
    // latest photo is the only one whose failed start is reported.
    void addLibraryPhoto(const QObject* row, int id, const PhotoDownloadRecord& record, QWidget* page);
    // A photo saved from a format panel; once saved, its path is shown in a tip above `anchor`.
    void addFolderPhoto(const QObject* row, int id, const QString& filePath, QWidget* anchor, QWidget* page);
    // Whether a download still on its way writes this path.
    bool isPending(const QString& filePath) const;
    QMap<int, PhotoDownloadRecord> libraryPhotos(const QObject* row) const;
    QMap<int, QString> folderPhotos(const QObject* row) const;

    void onDownloadBegin(int callbackId, int httpCode);
    void onDownloadOperateState(int callbackId, int operatecode);
    void onDownloadDone(int callbackId, int threadIdx);

private:
    struct Entry
    {
        const QObject* row = nullptr;
        bool forLibrary = true;
        PhotoDownloadRecord record;
        QPointer<QWidget> page;
        QPointer<QWidget> anchor;
    };

    SearchPhotoDownloads();
    bool isWatched(int callbackId) const;
    QRect pageRect(const Entry& entry) const;
    void archive(const PhotoDownloadRecord& record);

    QMap<int, Entry> m_entries;
    // The latest library photo of each row: only its failed start is reported.
    QMap<const QObject*, int> m_watched;
};
