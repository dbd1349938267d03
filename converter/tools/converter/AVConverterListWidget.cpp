/*
 * Shows the entries of a tool page as scrolling rows and, once parking is enabled, gives widgets
 * only to the rows in or near the view. A row's job id and state come from its widget while it has
 * one and from the memo in its entry while it is parked, so the walks over the list ask for both.
 * Adding, removing, resizing and scrolling lead to parkAndBuild, which parks far rows first and
 * then fills the view through the page's factory. Cleared rows are released from their entries
 * first and deleted later in slices.
 */
#include "converter/tools/converter/AVConverterListWidget.h"

#include "common/core/Teardown.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/converter/AVConverterListItemWidget.h"
#include "converter/tools/converter/IAVConverterListRow.h"
#include "platform/system/FreeMemory.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSet>
#include <QTextBrowser>
#include <QWheelEvent>

namespace {

// A common mouse wheel reports 120 per notch, and 120 / 14 in whole numbers is 8, so one notch
// scrolls 8 pixels.
constexpr int WheelDivisor = 14;
// How long one turn of the loop may spend deleting rows of a cleared list.
constexpr int RetireSliceMs = 20;
constexpr int ReleaseDelayMs = 300;
// How long one turn of the loop may spend making row widgets for rows that were added or removed.
constexpr int BuildSliceMs = 8;

// A null job, as for a row not started yet, counts as neither queued nor running.
bool isQueuedOrRunning(const AbstractJob* job)
{
    return job && (job->state() == AbstractJob::Queued || job->state() == AbstractJob::Running);
}

} // namespace

AVConverterListWidget::AVConverterListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setSpacing(8);
    setStyleSheet(AVConverterListItemWidget::listStyleSheet());
    setDragDropMode(QAbstractItemView::DropOnly);
    viewport()->setAcceptDrops(true);
    // wheelEvent moves the scroll bar in pixels, which works only in this mode; scrolling per item
    // would turn its steps into whole rows.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    updateGeometry();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    // An interval of 0 fires once per turn of the loop, so input and painting get their chance
    // between two slices until deleteRetiredRows stops the timer.
    m_retireTimer.setInterval(0);
    connect(&m_retireTimer, &QTimer::timeout, this, &AVConverterListWidget::deleteRetiredRows);
    // Rows removed one after the other (finished conversions, Delete) give their memory back
    // once, a little after the last.
    m_releaseTimer.setSingleShot(true);
    m_releaseTimer.setInterval(ReleaseDelayMs);
    connect(&m_releaseTimer, &QTimer::timeout, this, [] { FreeMemory::releaseToSystem(); });
    // Starting a running timer begins its wait again: rows removed at 0 and 200 ms lead to one
    // release at 500 ms.
    connect(model(), &QAbstractItemModel::rowsRemoved, &m_releaseTimer, qOverload<>(&QTimer::start));
    connect(model(), &QAbstractItemModel::modelReset, &m_releaseTimer, qOverload<>(&QTimer::start));
    // Several requests made in one turn of the loop end in a single pass over the rows.
    m_parkTimer.setSingleShot(true);
    m_parkTimer.setInterval(0);
    connect(&m_parkTimer, &QTimer::timeout, this, [this] { parkAndBuild(BuildSliceMs); });
}

AVConverterListWidget::~AVConverterListWidget()
{
    Teardown::detach(this, { JobManager::instance() });
}

// Until this is called the factory is empty, so no row counts as parked and scheduleParking does
// nothing. Call it once: a second call would connect every signal again.
void AVConverterListWidget::enableRowParking(RowFactory factory, ParkedStarter starter)
{
    m_rowFactory = std::move(factory);
    m_parkedStarter = std::move(starter);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &AVConverterListWidget::scheduleParking);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &AVConverterListWidget::scheduleParking);
    // At once, so rows scrolled into the view never show without their widgets.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_deferBuilding)
            scheduleParking();
        else
            updateParking();
    });
    connect(JobManager::instance(), &JobManager::jobStateChanged, this,
        [this](int jobId, AbstractJob::JobState state) { onJobStateChanged(jobId, state); });
}

// The scroll bar reports its new value during scrollToBottom, so its handler sees the flag and
// only schedules the building. The flag falls right after, so the user's own scrolling still
// builds at once.
void AVConverterListWidget::followLastRow()
{
    m_deferBuilding = true;
    scrollToBottom();
    m_deferBuilding = false;
}

void AVConverterListWidget::scheduleParking()
{
    if (m_rowFactory && !m_parkTimer.isActive())
        m_parkTimer.start();
}

// Parked means having no widget while a factory exists, which includes an entry just added. The
// index has to be in range, as ensureRow checks first.
bool AVConverterListWidget::isParked(int index) const
{
    return m_rowFactory && !itemWidget(item(index));
}

// Gives -1 when the row has neither a widget nor a memo to ask, the same value as for a row that
// was not started.
int AVConverterListWidget::jobIdAt(int index) const
{
    if (const IAVConverterListRow* row = rowAt(index))
        return row->jobId();
    const auto* entry = dynamic_cast<const AVConverterListWidgetItem*>(item(index));
    return entry && m_rowFactory ? entry->rowMemo().jobId : -1;
}

IAVConverterListRow* AVConverterListWidget::ensureRow(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    if (isParked(index))
        buildRow(item(index));
    return rowAt(index);
}

void AVConverterListWidget::buildRow(QListWidgetItem* entry)
{
    QWidget* spare = nullptr;
    // A spare may have been destroyed meanwhile, which leaves its pointer null; such ones are
    // dropped until a live one turns up or none is left, and then the factory makes a new widget.
    while (!spare && !m_spareRows.isEmpty())
        spare = m_spareRows.takeLast().data();
    m_rowFactory(entry, spare);
    // A persistent index follows its entry when rows above are removed and turns invalid when the
    // entry itself goes, so m_built needs no upkeep on removal.
    m_built.emplace_back(indexFromItem(entry));
}

void AVConverterListWidget::updateParking()
{
    // A negative slice means no time limit: all rows in range have their widgets on return.
    parkAndBuild(-1);
}

void AVConverterListWidget::parkAndBuild(int sliceMs)
{
    m_parkTimer.stop();
    const int rows = count();
    if (!m_rowFactory)
        return;
    if (rows == 0) {
        m_built.clear();
        return;
    }
    // Rows are all of one height, so their places grow with their numbers.
    int first = 0;
    int last = rows - 1;
    int viewFirst = first;
    int viewLast = last;
    // A shorter list keeps the whole range as its view, so nothing is parked and the rows are
    // built from the top.
    if (rows > KeepAllRows) {
        const int height = viewport()->height();
        int low = 0;
        int high = rows - 1;
        // Halves the range until low is the first row not wholly above the view. With 100 rows and
        // 0 to 19 scrolled off, high falls to 49 and 24, low rises to 13 and 19, and both meet at
        // 20.
        while (low < high) {
            const int middle = (low + high) / 2;
            if (visualItemRect(item(middle)).bottom() < 0)
                low = middle + 1;
            else
                high = middle;
        }
        viewFirst = low;
        high = rows - 1;
        // Finds the last row that starts within the view. The middle is rounded up here because
        // low may be set to it: with low 20 and high 21, rounding down would give 20 again and the
        // loop would not end.
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (visualItemRect(item(middle)).top() > height)
                high = middle - 1;
            else
                low = middle;
        }
        viewLast = low;
        // A view of rows 20 to 25 in a list of 100 gives widgets to rows 16 to 29; the limits
        // matter at both ends of the list.
        first = qMax(0, viewFirst - RowsAroundView);
        last = qMin(rows - 1, viewLast + RowsAroundView);
    }
    std::vector<QPersistentModelIndex> kept;
    kept.reserve(m_built.size());
    QSet<int> seen;
    for (const QPersistentModelIndex& index : m_built) {
        QListWidgetItem* entry = index.isValid() ? itemFromIndex(index) : nullptr;
        QWidget* widget = entry ? itemWidget(entry) : nullptr;
        const int i = index.row();
        // Entries that were removed, rows without a widget and second mentions of a row drop out
        // of the record here.
        if (!widget || seen.contains(i))
            continue;
        seen.insert(i);
        auto* row = dynamic_cast<IAVConverterListRow*>(widget);
        // A row outside the range still keeps its widget when it refuses to be parked, and is
        // asked again at the next pass.
        if ((i >= first && i <= last) || !row || !row->canPark()) {
            kept.push_back(index);
            continue;
        }
        // The row hands its state to the entry while it still has its widget; a widget made later
        // is filled from there.
        row->park();
        // The view deletes the widget at the next turn of the loop, unless it is kept for reuse.
        removeItemWidget(entry);
        if (m_spareRows.size() < SpareRows) {
            // The posted deletion has to be taken back before the loop runs again, or the spare
            // would be destroyed. The view no longer places the widget, so it is hidden until
            // buildRow hands it out.
            QCoreApplication::removePostedEvents(widget, QEvent::DeferredDelete);
            widget->hide();
            m_spareRows << widget;
        }
    }
    m_built.swap(kept);

    // The rows in view first, then those just above and below it.
    QElapsedTimer slice;
    slice.start();
    bool builtOne = false;
    const auto build = [&](int from, int to) {
        for (int i = from; i <= to; ++i) {
            QListWidgetItem* entry = item(i);
            if (itemWidget(entry))
                continue;
            // The first widget of a pass is made whatever the time, so even a slow row brings the
            // work forward.
            if (sliceMs >= 0 && builtOne && slice.elapsed() >= sliceMs)
                return false;
            buildRow(entry);
            builtOne = true;
        }
        return true;
    };
    // The first range that runs out of time skips the others. The next pass works out the ranges
    // anew, so it follows a view that has moved since.
    if (!build(viewFirst, viewLast) || !build(first, viewFirst - 1) || !build(viewLast + 1, last))
        m_parkTimer.start();
}

void AVConverterListWidget::onJobStateChanged(int jobId, int state)
{
    // Rows that were not started have the id -1, so a negative id would match the first of them.
    if (jobId < 0 || (state != AbstractJob::Completed && state != AbstractJob::Failed))
        return;
    for (int i = 0; i < count(); ++i) {
        if (!isParked(i) || jobIdAt(i) != jobId)
            continue;
        // Made after the signal went out, the widget has not heard it: it is told here.
        if (auto* row = dynamic_cast<AVConverterListItemWidget*>(ensureRow(i)))
            row->onJobStateChanged(jobId, static_cast<AbstractJob::JobState>(state));
        // Nothing of the list is touched after the row was told, since a row may have its entry
        // removed when its job ends.
        return;
    }
}

void AVConverterListWidget::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    scheduleParking();
}

IAVConverterListRow* AVConverterListWidget::rowAt(int index) const
{
    return dynamic_cast<IAVConverterListRow*>(itemWidget(item(index)));
}

void AVConverterListWidget::convertAll()
{
    // Parked rows only get their jobs queued, and the job manager is asked to schedule once after
    // the loop.
    bool startedParked = false;
    for (int i = 0; i < count(); ++i) {
        if (isParked(i)) {
            m_parkedStarter(item(i));
            startedParked = true;
        } else if (IAVConverterListRow* row = rowAt(i); row && row->runsOwnJob()) {
            row->onBtnConvertClicked();
        }
    }
    if (startedParked)
        JobManager::instance()->schedule();
}

void AVConverterListWidget::cancelAll()
{
    bool cancelledParked = false;
    for (int i = 0; i < count(); ++i) {
        if (isParked(i)) {
            cancelledParked = true;
            auto* entry = dynamic_cast<AVConverterListWidgetItem*>(item(i));
            // The memo is a copy, so the change counts only once it is written back.
            AVConverterListWidgetItem::RowMemo memo = entry->rowMemo();
            if (memo.state == AbstractJob::Completed || memo.state == AbstractJob::Failed)
                continue;
            JobManager::instance()->removeJob(memo.jobId);
            // Stopped rows can be started again and take a new format, just like new ones.
            memo.state = AbstractJob::Stopped;
            entry->setRowMemo(memo);
        } else if (IAVConverterListRow* row = rowAt(i); row && row->runsOwnJob()) {
            row->onBtnCancelConvertClicked();
        }
    }
    if (cancelledParked)
        JobManager::instance()->schedule();
}

void AVConverterListWidget::clearAll()
{
    QList<QPointer<QWidget>> rows;
    rows.reserve(count());
    for (int i = 0; i < count(); ++i) {
        // Collected before clear, after which the view no longer knows which widgets belonged to
        // its entries.
        if (QWidget* widget = itemWidget(item(i)))
            rows << widget;
        IAVConverterListRow* row = rowAt(i);
        if (!row) {
            JobManager::instance()->removeJob(jobIdAt(i));
            continue;
        }
        if (row->runsOwnJob())
            JobManager::instance()->removeJob(row->jobId());
        // The row points to its entry, which clear deletes, while the widget lives on until its
        // slice comes.
        row->releaseItem();
    }
    clear();
    // The view has hidden the rows and asked for all of them to be deleted at the next turn of the
    // loop, which for a thousand rows freezes the window for seconds; they go in slices instead.
    for (const QPointer<QWidget>& row : qAsConst(rows)) {
        if (row)
            QCoreApplication::removePostedEvents(row, QEvent::DeferredDelete);
    }
    // Appended, because rows of an earlier clear may still be waiting to be deleted.
    m_retiredRows += rows;
    if (!m_retiredRows.isEmpty() && !m_retireTimer.isActive())
        m_retireTimer.start();
}

void AVConverterListWidget::deleteRetiredRows()
{
    QElapsedTimer slice;
    slice.start();
    // Deleting a null pointer does nothing, so widgets that are already gone need no check.
    while (!m_retiredRows.isEmpty() && slice.elapsed() < RetireSliceMs)
        delete m_retiredRows.takeLast().data();
    if (!m_retiredRows.isEmpty())
        return;
    m_retireTimer.stop();
    // The release started by the clearing itself may have run before these widgets were deleted,
    // so another one follows the last of them.
    m_releaseTimer.start();
}

void AVConverterListWidget::setOutputFormatToIdleItems(const AVOutputFormat& format)
{
    for (int i = 0; i < count(); ++i) {
        auto* entry = dynamic_cast<AVConverterListWidgetItem*>(item(i));
        if (entry && isParked(i)) {
            // What the row's own setOutputFormat does once it has a widget again.
            const int state = entry->rowMemo().state;
            if (state == AbstractJob::New || state == AbstractJob::Stopped) {
                entry->setOutputFormat(format);
                // The limits depend on the format, so they are applied after it is set.
                entry->limitOutputResolution();
            }
            continue;
        }
        IAVConverterListRow* row = rowAt(i);
        if (!entry || !row)
            continue;
        // Only the entry changes here; the widget shows the format once the page calls the row's
        // own setOutputFormat.
        if (row->takesFormatForAll(JobManager::instance()->findJob(row->jobId())))
            entry->setOutputFormat(format);
    }
}

bool AVConverterListWidget::hasRunningItem() const
{
    for (int i = 0; i < count(); ++i) {
        IAVConverterListRow* row = rowAt(i);
        // A row with a widget counts only if it runs its own job; a row without one counts only
        // while parking is on.
        if ((row ? row->runsOwnJob() : isParked(i)) && isQueuedOrRunning(JobManager::instance()->findJob(jobIdAt(i))))
            return true;
    }
    return false;
}

// A row whose job is not found does not stand in the way, so an empty list and one where nothing
// was started both give true.
bool AVConverterListWidget::isAllFinishedOrFailed() const
{
    for (int i = 0; i < count(); ++i) {
        IAVConverterListRow* row = rowAt(i);
        if (row ? !row->runsOwnJob() : !isParked(i))
            continue;
        const AbstractJob* job = JobManager::instance()->findJob(jobIdAt(i));
        if (job && job->state() != AbstractJob::Completed && job->state() != AbstractJob::Failed)
            return false;
    }
    return true;
}

void AVConverterListWidget::cutLastItem()
{
    if (count() == 0)
        return;
    if (IAVConverterListRow* row = ensureRow(count() - 1); row && row->runsOwnJob())
        row->onBtnCutClicked();
}

void AVConverterListWidget::removeItemOfWidget(QWidget* rowWidget)
{
    for (int i = 0; i < count(); ++i) {
        if (itemWidget(item(i)) != rowWidget)
            continue;
        // The row lets go of its entry before the entry is deleted below.
        if (IAVConverterListRow* row = rowAt(i))
            row->releaseItem();
        // The view deletes the row widget later, so a row may ask for its own removal.
        delete takeItem(i);
        return;
    }
}

void AVConverterListWidget::wheelEvent(QWheelEvent* event)
{
    const int step = event->angleDelta().y() / WheelDivisor;
    verticalScrollBar()->setValue(verticalScrollBar()->value() - step);
    // Accepted even at either end of the list, so the wheel does not go on to scroll a parent.
    event->accept();
}

void AVConverterListWidget::keyPressEvent(QKeyEvent* event)
{
    QAbstractItemView::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete) {
        const QList<QListWidgetItem*> selected = selectedItems();
        for (QListWidgetItem* entry : selected) {
            // A parked row needs a widget to be removed by its own handler. The call is written
            // with this because the new variable row hides the method of that name.
            if (auto* row = ensureRow(this->row(entry)))
                row->onBtnRemoveItemClicked();
        }
        setFocus();
        return;
    }
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    // All three modifiers must be down; others, such as the keypad flag, do not matter.
    if (event->key() == Qt::Key_O && (event->modifiers() & all) == all)
        openJobLog();
}

void AVConverterListWidget::openJobLog()
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    // The cast gives null both for a missing job and for a job of another kind, and then no window
    // opens.
    auto* job = qobject_cast<FfmpegJob*>(JobManager::instance()->findJob(jobIdAt(row(selected.first()))));
    if (!job)
        return;
    auto* log = new QTextBrowser;
    log->setAttribute(Qt::WA_DeleteOnClose);
    // The window shows the log as it is now and does not follow a job that is still running.
    log->setPlainText(job->log());
    log->setGeometry(geometry());
    log->show();
}

void AVConverterListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void AVConverterListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void AVConverterListWidget::dropEvent(QDropEvent* event)
{
    // The base class is not called, so the drop does not insert anything into the model by itself.
    emit sFileDropped(event);
}
