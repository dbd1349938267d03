#pragma once

#include <QListWidget>
#include <QPointer>
#include <QTimer>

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

    IAVConverterListRow* rowAt(int index) const;

signals:
    // Valid only while delivered: receivers are connected directly and read it at once.
    void sFileDropped(QDropEvent* event);
    void sItemRemoved();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void openJobLog();
    void deleteRetiredRows();

    QList<QPointer<QWidget>> m_retiredRows;
    QTimer m_retireTimer;
};
