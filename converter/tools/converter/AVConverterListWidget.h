#pragma once

#include <QListWidget>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

struct AVOutputFormat;
class IAVConverterListRow;

// The scrolling list of per-file rows of the converter, trimmer, video-to-GIF, merger and
// compressor pages.
// Each entry is an AVConverterListWidgetItem carrying a row widget that implements
// IAVConverterListRow. The list keeps no data of its own: it hands drops to its page, scrolls in
// fixed pixel steps, removes the selected row on Delete, opens a job's log on Ctrl+Alt+Shift+O, and
// walks all rows for its page.
class AVConverterListWidget : public QListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(AVConverterListWidget)

public:
    explicit AVConverterListWidget(QWidget* parent = nullptr);
    ~AVConverterListWidget() override;

    // Starts every row, in list order.
    void convertAll();
    void cancelAll();
    // Takes every row's job out of the queue, then empties the list. The row widgets are deleted
    // a few at a time afterwards, so a long list goes without freezing the window.
    void clearAll();
    void setOutputFormatToIdleItems(const AVOutputFormat& format);
    // A row's job is queued or running.
    bool hasRunningItem() const;
    // No row has a job that is not completed or failed.
    bool isAllFinishedOrFailed() const;
    // Opens the trim dialog of the last row.
    void cutLastItem();
    // Takes the entry whose row widget is rowWidget out of the list and deletes it.
    void removeItemOfWidget(QWidget* rowWidget);

    // The row's widget; null for a parked row.
    IAVConverterListRow* rowAt(int index) const;

    // Makes and sets the widget of an entry that has none: a new one or one whose widget was
    // parked (its state is with the entry then). When spare is given, it is the widget of a row
    // parked earlier, to be filled in for this entry instead of making one.
    using RowFactory = std::function<QWidget*(QListWidgetItem* entry, QWidget* spare)>;
    // Starts the conversion of a parked row as its Convert button would.
    using ParkedStarter = std::function<void(QListWidgetItem* entry)>;
    // From now on a long list keeps row widgets only for the rows in and near the view: a row
    // far from it is parked (its entry alone, the widget deleted) and given a new widget when it
    // comes near again, is worked on or its job ends. A thousand rows then cost a thousand
    // entries and a screenful of widgets, not a thousand widgets.
    void enableRowParking(RowFactory factory, ParkedStarter starter);
    // The row's widget, made first if the row was parked.
    IAVConverterListRow* ensureRow(int index);
    // Parks and unparks rows for the current view at once.
    void updateParking();
    // Scrolls to the last row as rows are added; the rows that come into view get their widgets
    // over the next turns of the loop, not at once as when the user scrolls.
    void followLastRow();
    // Rows in and near the view still wait for their widgets, which come a few per turn of the
    // loop after rows were added or removed.
    bool isBuildingRows() const { return m_parkTimer.isActive(); }

    // Lists no longer than this keep every row's widget.
    static constexpr int KeepAllRows = 32;
    // Rows above and below the view that keep their widgets.
    static constexpr int RowsAroundView = 4;
    // Widgets of parked rows kept, hidden, for the rows that come next.
    static constexpr int SpareRows = 8;

signals:
    // Valid only while delivered: receivers are connected directly and read it at once.
    void sFileDropped(QDropEvent* event);
    void sItemRemoved();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void openJobLog();
    void deleteRetiredRows();
    // The row's job, also of a parked row.
    int jobIdAt(int index) const;
    bool isParked(int index) const;
    void scheduleParking();
    // Parks the rows far from the view and makes the widgets of those near it; with a slice, makes
    // no more than fit into it (at least one) and leaves the rest to the next turn.
    void parkAndBuild(int sliceMs);
    void buildRow(QListWidgetItem* entry);
    // A parked row whose job has ended gets its widget, which then does what the row does then.
    void onJobStateChanged(int jobId, int state);

    RowFactory m_rowFactory;
    ParkedStarter m_parkedStarter;
    QTimer m_parkTimer;
    QTimer m_releaseTimer;
    // The rows given widgets by the factory: parking looks at these and at the view, never at the
    // whole list.
    std::vector<QPersistentModelIndex> m_built;
    QList<QPointer<QWidget>> m_spareRows;
    bool m_deferBuilding = false;

    QList<QPointer<QWidget>> m_retiredRows;
    QTimer m_retireTimer;
};
