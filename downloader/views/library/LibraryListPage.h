#pragma once

#include "LanguageNotify.h"
#include "LibraryItem.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class BallWd;
class DownloadBaseListWidget;
class DownloadedOperateWd;
class NoFilesYet;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// One page of the library of finished downloads: a top bar (Delete All, Open Folder, a title
// filter), the full list and the filtered list, the empty-list placeholder and the no-match label.
// Only a window of the page's records has row widgets; the list widget says when the user pushes
// against an end and the page adds the next row there. The All, Music, Video and Image pages are
// this page with their own parameters and a few overrides. GUI thread.
class LibraryListPage : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(LibraryListPage)

public:
    struct Params
    {
        // 0 all, 1 music, 2 video, 8 image: the kind reported with the count.
        int fileType = 0;
        // Prefix of the object names: "downloaded_", "music_", "video_", "image_".
        QString prefix;
        int windowSize = 20;
        // A full window drops the row at the other end when a row is added; otherwise it grows.
        bool sliding = false;
        // Slot of LibraryItem::listRow and filterRow holding the record's positions.
        int rowSlot = 0;
        // Kind handed to StoragePath::openMediaFolder.
        int folderKind = 16;
    };

    // Asks the user to confirm Delete All; tests replace it.
    using ConfirmHook = std::function<bool(const QString& text, QWidget* parent)>;
    static void setConfirmHook(ConfirmHook hook);

    ~LibraryListPage() override;

    void setLibraryItems(const QList<LibraryItemPtr>& items);
    int count() const;
    const QList<LibraryItemPtr>& items() const { return m_items; }
    const QList<LibraryItemPtr>& filteredItems() const { return m_filteredItems; }
    bool isFiltering() const { return m_filtering; }
    DownloadBaseListWidget* fullList() const { return m_fullList; }
    DownloadBaseListWidget* filteredList() const { return m_filteredList; }
    // The row widget of the list's row, or null.
    DownloadedOperateWd* rowAt(DownloadBaseListWidget* list, int row) const;
    QLineEdit* searchEdit() const { return m_searchEdit; }
    QLabel* noMatchLabel() const { return m_noMatchLabel; }
    NoFilesYet* placeholder() const { return m_placeholder; }
    QWidget* topBar() const { return m_topBar; }

    void onLanguageChangedNotify() override;

signals:
    void sSearchTextChanged(const QString& text);
    void sNotNewFile(LibraryItem* item);
    void sUpdateTableWidgetCount(int fileType, int cnt);

public slots:
    void onArchivesLibraryItem(LibraryItemPtr item);
    void onDbRemoveLibraryItem(LibraryItemPtr item);
    void onRemoveLibraryItems(const QVector<qint64>& fileIds);
    virtual void onChangeFileState(qint64 fileId, int fileState);
    void onPlayMusic(qint64 fileId);
    void onAddPlaylist(qint64 fileId);
    void onSearchEditChanged(const QString& text);
    void onClearSearchBtnClicked();
    void onUseLocation(int locationId, const QString& location);
    void onAlreadyInPlaylist(qint64 fileId);
    void onPlayItem(qint64 fileId);
    void onOpenFileLocation(qint64 fileId);
    void onOpenLinkInBrowser(qint64 fileId);
    void onCopyLink(qint64 fileId);
    void onClickedItem(qint64 fileId);
    void onRightClickedItem(qint64 fileId);
    void onOperateWdRemoveItem(qint64 fileId);
    void onNotNewFile(LibraryItem* item);
    void onScrollBarMax();
    void onScrollBarMin();
    void onOpenfolderClicked();
    void onEmptyallClicked();

protected:
    LibraryListPage(const Params& params, QWidget* parent);

    // Whether an archived record belongs on this page.
    virtual bool accepts(const LibraryItem& item) const = 0;
    // Whether this page's rows show a record of the other pages' kind for onNotNewFile.
    virtual bool showsKind(const LibraryItem& item) const = 0;
    // Fills the kind-specific parts of a new row: media kind, quality and thumbnail.
    virtual void fillKind(DownloadedOperateWd* row, const LibraryItem& item) const = 0;
    // Playing a row's file: the music player for music, the system's program for the rest.
    virtual void play(const LibraryItemPtr& item);
    // The All page keeps the download queue's registry of finished records.
    virtual void finishedAdded(const LibraryItemPtr& item);
    virtual void finishedRemoved(const LibraryItemPtr& item, qint64 fileId);
    // Creates the page's media folder after a change of location.
    virtual void ensureMediaFolder();
    // Whether rows offer "Add to Playlist" to the page.
    virtual bool takesPlaylistAdds() const { return false; }
    virtual void retranslatePage();
    // Called after every count update.
    virtual void countChanged(int count);

    void updateCount();
    void setTooltips();
    // Widens the search box so its placeholder is never cut (long translations).
    void fitSearchBox();
    QHBoxLayout* topBarLayout() const;
    const Params m_params;

    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    DownloadedOperateWd* createRow(const LibraryItemPtr& item, bool filtered, bool atTop, bool scrollTo);
    LibraryItemPtr adjacentItem(bool upward, bool filtered) const;
    void refillOneRow();
    void renumberRows();
    void removeFromLists(qint64 fileId);
    void removeRowAt(int row, bool filtered);
    bool removeRowOf(qint64 fileId, bool filtered);
    void applyFilter(const QString& text);
    void setFilterMode(bool on);
    void showNoMatchLabel(bool show, const QString& text);
    void placeOverlays();
    int& listSlot(LibraryItem& item) const { return item.listRow[m_params.rowSlot]; }
    int& filterSlot(LibraryItem& item) const { return item.filterRow[m_params.rowSlot]; }

    QList<LibraryItemPtr> m_items;
    QList<LibraryItemPtr> m_filteredItems;
    QString m_searchText;
    bool m_filtering = false;
    int m_shownCount = 0;
    QString m_location;

    QWidget* m_topBar = nullptr;
    QPushButton* m_emptyAllBtn = nullptr;
    QPushButton* m_openFolderBtn = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QPushButton* m_searchBtn = nullptr;
    QPushButton* m_clearSearchBtn = nullptr;
    QWidget* m_listArea = nullptr;
    QStackedWidget* m_stack = nullptr;
    DownloadBaseListWidget* m_fullList = nullptr;
    DownloadBaseListWidget* m_filteredList = nullptr;
    QLabel* m_noMatchLabel = nullptr;
    NoFilesYet* m_placeholder = nullptr;
    BallWd* m_flyingBall = nullptr;
};
