#pragma once

#include "downloader/app/LanguageNotify.h"
#include "downloader/storage/LibraryItem.h"

#include <QVector>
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
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTimer;

// One page of the library of finished downloads: a top bar (Delete All, Open Folder, a title
// filter), the full list and the filtered list, the empty-list placeholder and the no-match label.
// Each list holds a plain 100 px item for every record, so its scroll bar spans them all; only the
// rows in and next to the view have row widgets, which are parked when they scroll away and bound
// to the records that scroll in. The All, Music, Video and Image pages are this page with their own
// parameters and a few overrides. GUI thread.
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
        // Rows given widgets at once when the list has no height yet (not laid out, hidden).
        int windowSize = 20;
        // Slot of LibraryItem::listRow and filterRow holding the record's positions.
        int rowSlot = 0;
        // Kind handed to StoragePath::openMediaFolder.
        int folderKind = 16;
        // The page's own style rules, set with the rows' in one sheet: a sheet set again on a page
        // not yet shown is not read again by the widgets already made on it.
        QString styleSheet;
    };

    // Asks the user to confirm Delete All; tests replace it.
    using ConfirmHook = std::function<bool(const QString& text, QWidget* parent)>;
    static void setConfirmHook(ConfirmHook hook);

    ~LibraryListPage() override;

    void setLibraryItems(const QVector<LibraryItemPtr>& items);
    int count() const;
    const QVector<LibraryItemPtr>& items() const { return m_items; }
    const QVector<LibraryItemPtr>& filteredItems() const { return m_filteredItems; }
    bool isFiltering() const { return m_filtering; }
    DownloadBaseListWidget* fullList() const { return m_fullList; }
    DownloadBaseListWidget* filteredList() const { return m_filteredList; }
    // The row widget of the list's row, or null for a row outside the view.
    DownloadedOperateWd* rowAt(DownloadBaseListWidget* list, int row) const;
    // Binds row widgets to the rows in and next to the view of the list and parks the others.
    void placeRows(DownloadBaseListWidget* list);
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int RowHeight = 100;
    // Rows bound above and below the visible ones, so a small scroll step finds them ready.
    static constexpr int RowsAroundView = 2;
    // GUI time a turn of the event loop spends adding list items while a long list fills, in
    // chunks of FillChunk items. The four pages fill in the same turns, so each takes a small share.
    static constexpr int FillSliceMs = 4;
    static constexpr int FillChunk = 1000;
    // GUI time one turn spends binding rows next to the view before it leaves the rest to the next turn.
    static constexpr int BindSliceMs = 12;
    // Row widgets kept parked beyond those in use while a list is seen.
    static constexpr int SpareRows = 4;
    // The least time between two row widgets made for lists out of sight, over all pages.
    static constexpr int IdleRowGapMs = 10;

    void buildForm();
    void createRow(const LibraryItemPtr& item, bool filtered, QListWidgetItem* listItem);
    void parkRow(DownloadBaseListWidget* list, DownloadedOperateWd* row);
    DownloadedOperateWd* newRowWidget();
    void fillList(bool filtered);
    void fillSlice(DownloadBaseListWidget* list);
    QTimer* fillTimer(DownloadBaseListWidget* list) const;
    QTimer* placeTimer(DownloadBaseListWidget* list) const;
    void bindIdleRows(DownloadBaseListWidget* list);
    // The page its tabs show when they are opened (or a page outside any tabs).
    bool isFrontPage() const;
    void refillOneRow();
    void renumberRows();
    void removeFromLists(qint64 fileId);
    void removeRowAt(int row, bool filtered);
    bool removeRowOf(qint64 fileId, bool filtered);
    QVector<DownloadedOperateWd*>& boundRows(DownloadBaseListWidget* list);
    void applyFilter(const QString& text);
    void setFilterMode(bool on);
    void showNoMatchLabel(bool show, const QString& text);
    void placeOverlays();
    int& listSlot(LibraryItem& item) const { return item.listRow[m_params.rowSlot]; }
    int& filterSlot(LibraryItem& item) const { return item.filterRow[m_params.rowSlot]; }

    QVector<LibraryItemPtr> m_items;
    QVector<DownloadedOperateWd*> m_boundFull;
    QVector<DownloadedOperateWd*> m_boundFiltered;
    // Row widgets out of view, hidden, for the rows that scroll in next.
    QVector<DownloadedOperateWd*> m_spareRows;
    // Per list (full, filtered): the rest of a long fill, and binding left for a later turn.
    QTimer* m_fillTimers[2] = { nullptr, nullptr };
    QTimer* m_placeTimers[2] = { nullptr, nullptr };
    bool m_bindDone[2] = { true, true };
    // This turn's slice for new row widgets is used up; the place timer's turn brings the next.
    bool m_bindSpent[2] = { false, false };
    // The list is being shown: its whole view gets rows in this turn.
    bool m_showing[2] = { false, false };
    QVector<LibraryItemPtr> m_filteredItems;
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
