#pragma once

#include "downloader/app/LanguageNotify.h"
#include "downloader/storage/LibraryItem.h"

#include <QElapsedTimer>
#include <QMap>
#include <QSharedPointer>
#include <QWidget>

#include <functional>

class Button;
class DownloadBaseListWidget;
class DownloadingOperateWd;
class NoFilesYet;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class StdIconDropdownGray;

// The Downloading page: every unfinished download, one row each for a window of at most 20 of
// them, with Start All, Pause All, Delete All, the download folder and the number of downloads
// that run at once. It follows the download queue and asks it to start, pause and remove.
// GUI thread.
class DownloadingWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(DownloadingWd)

public:
    static constexpr int WindowSize = 20;
    // Rows a turn of the event loop builds for newly queued records, in milliseconds; the window's
    // other rows are built in the turns after it.
    static constexpr int RowBudgetMs = 15;
    // How often a download refused with status 403 is made anew for one link, format and quality.
    static constexpr int Http403Recreations = 4;

    struct RowRecord
    {
        DownloadingOperateWd* row = nullptr;
        QListWidgetItem* listItem = nullptr;
        LibraryItemPtr item;
    };
    using RowRecordPtr = QSharedPointer<RowRecord>;

    // The questions the page asks; the program shows its dialogs, tests answer themselves.
    using ConfirmHook = std::function<bool(const QString& text, QWidget* parent)>;
    using FolderHook = std::function<QString(QWidget* parent, const QString& start)>;
    static void setConfirmHook(ConfirmHook hook);
    static void setFolderHook(FolderHook hook);

    explicit DownloadingWd(QWidget* parent = nullptr);
    ~DownloadingWd() override;

    void loadAllDbLibraryItemVec(const QList<LibraryItemPtr>& items);
    void startIdleItems();
    void onLanguageChangedNotify() override;

    int shownCount() const;
    int recordCount() const { return m_rows.size(); }
    DownloadBaseListWidget* list() const { return m_list; }
    DownloadingOperateWd* rowAt(int row) const;
    DownloadingOperateWd* rowOf(qint64 fileId) const;
    int stackPage() const;
    QWidget* buttonBar() const { return m_buttonBar; }
    StdIconDropdownGray* maxTasksBox() const { return m_maxTasks; }

    // Empties the hidden folder of unfinished downloads, keeping pictures, JSON and archives;
    // symbolic links are removed, never followed.
    static void removeDownloadingFiles(const QString& folder);

signals:
    void sDownloadingCountChanged(int count);
    void sTipChangeSavePath();

public slots:
    void onInsertLibraryItem(LibraryItemPtr item);
    void onUpdateLibraryItem(LibraryItemPtr item);
    void onArchivesLibraryItem(LibraryItemPtr item);
    void onRemoveVirtualLibraryItem(LibraryItemPtr item);
    void onSelect(qint64 fileId);
    void onStartall();
    void onPauseAll();
    void onOprateBtnClicked(qint64 fileId, int type);
    void onOperateWdRemoveItem(qint64 fileId);
    void onEmptyall();
    void onChangeFolder();
    void onOpenfolderClicked();
    void onChangeSavePath();
    void onSettingMaxDownloadTasksChange(int count);
    void onMaxDownloadTasksIndexChange(int index);
    void onContinueDownload(const QString& sourceUrl);
    void onScrollBarMax();
    void onScrollBarMin();
    void onBatchNewItemCount(int count);

private:
    void buildForm();
    RowRecordPtr findRow(qint64 fileId) const;
    LibraryItemPtr adjacentItem(bool below) const;
    void insertLibraryItem(const LibraryItemPtr& item, bool append, bool scroll);
    void takeRowOut(const RowRecordPtr& record);
    void renumberRows();
    // Whether the turn still has time for a row of a newly queued record.
    bool rowBudgetLeft();
    // Fills the window with the queued records' rows within each turn's budget.
    void fillWindow();
    void scheduleFill();
    enum class Count { Add, Subtract, Recount };
    void updateDownloadingCount(Count how);
    void updateStackPage();
    bool countHttp403Retry(const LibraryItem& item);
    void recreateItem(const LibraryItemPtr& item);
    void deleteDownloadingDirIfNoItem();
    void fillMaxTasksCombo();
    void clearQueueWork(bool ok);
    void clearAllRows();
    void fitButtonWidth(QPushButton* button);
    void setTooltips();

    QMap<qint64, RowRecordPtr> m_rows;
    // Runs from the first row built for a queued record in the current turn.
    QElapsedTimer m_rowTurn;
    bool m_fillPending = false;
    bool m_pathTipGiven = false;
    QMap<QString, int> m_http403Counts;
    QLabel* m_title = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_closeParen = nullptr;
    QLabel* m_maxTasksLabel = nullptr;
    QLabel* m_tipBtn = nullptr;
    StdIconDropdownGray* m_maxTasks = nullptr;
    QWidget* m_buttonBar = nullptr;
    Button* m_startAll = nullptr;
    Button* m_pauseAll = nullptr;
    QPushButton* m_emptyAll = nullptr;
    QPushButton* m_openFolder = nullptr;
    QStackedWidget* m_stack = nullptr;
    NoFilesYet* m_noFiles = nullptr;
    DownloadBaseListWidget* m_list = nullptr;
    QWidget* m_guide = nullptr;
};
