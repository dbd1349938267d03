#include "AVConverterListWidget.h"

#include "AVConverterListItemWidget.h"
#include "AVConverterListWidgetItem.h"
#include "FfmpegJob.h"
#include "FreeMemory.h"
#include "IAVConverterListRow.h"
#include "JobManager.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBrowser>
#include <QWheelEvent>

namespace {

constexpr int WheelDivisor = 14;
// How long one turn of the loop may spend deleting rows of a cleared list.
constexpr int RetireSliceMs = 20;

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
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    updateGeometry();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    m_retireTimer.setInterval(0);
    connect(&m_retireTimer, &QTimer::timeout, this, &AVConverterListWidget::deleteRetiredRows);
}

IAVConverterListRow* AVConverterListWidget::rowAt(int index) const
{
    return dynamic_cast<IAVConverterListRow*>(itemWidget(item(index)));
}

void AVConverterListWidget::convertAll()
{
    for (int i = 0; i < count(); ++i) {
        if (IAVConverterListRow* row = rowAt(i); row && row->runsOwnJob())
            row->onBtnConvertClicked();
    }
}

void AVConverterListWidget::cancelAll()
{
    for (int i = 0; i < count(); ++i) {
        if (IAVConverterListRow* row = rowAt(i); row && row->runsOwnJob())
            row->onBtnCancelConvertClicked();
    }
}

void AVConverterListWidget::clearAll()
{
    QList<QPointer<QWidget>> rows;
    rows.reserve(count());
    for (int i = 0; i < count(); ++i) {
        if (QWidget* widget = itemWidget(item(i)))
            rows << widget;
        IAVConverterListRow* row = rowAt(i);
        if (!row)
            continue;
        if (row->runsOwnJob())
            JobManager::instance()->removeJob(row->jobId());
        row->releaseItem();
    }
    clear();
    // The view has hidden the rows and asked for all of them to be deleted at the next turn of the
    // loop, which for a thousand rows freezes the window for seconds; they go in slices instead.
    for (const QPointer<QWidget>& row : qAsConst(rows)) {
        if (row)
            QCoreApplication::removePostedEvents(row, QEvent::DeferredDelete);
    }
    m_retiredRows += rows;
    if (!m_retiredRows.isEmpty() && !m_retireTimer.isActive())
        m_retireTimer.start();
}

void AVConverterListWidget::deleteRetiredRows()
{
    QElapsedTimer slice;
    slice.start();
    while (!m_retiredRows.isEmpty() && slice.elapsed() < RetireSliceMs)
        delete m_retiredRows.takeLast().data();
    if (!m_retiredRows.isEmpty())
        return;
    m_retireTimer.stop();
    FreeMemory::releaseToSystem();
}

void AVConverterListWidget::setOutputFormatToIdleItems(const AVOutputFormat& format)
{
    for (int i = 0; i < count(); ++i) {
        auto* entry = dynamic_cast<AVConverterListWidgetItem*>(item(i));
        IAVConverterListRow* row = rowAt(i);
        if (!entry || !row)
            continue;
        if (row->takesFormatForAll(JobManager::instance()->findJob(row->jobId())))
            entry->setOutputFormat(format);
    }
}

bool AVConverterListWidget::hasRunningItem() const
{
    for (int i = 0; i < count(); ++i) {
        IAVConverterListRow* row = rowAt(i);
        if (row && row->runsOwnJob() && isQueuedOrRunning(JobManager::instance()->findJob(row->jobId())))
            return true;
    }
    return false;
}

bool AVConverterListWidget::isAllFinishedOrFailed() const
{
    for (int i = 0; i < count(); ++i) {
        IAVConverterListRow* row = rowAt(i);
        if (!row || !row->runsOwnJob())
            continue;
        const AbstractJob* job = JobManager::instance()->findJob(row->jobId());
        if (job && job->state() != AbstractJob::Completed && job->state() != AbstractJob::Failed)
            return false;
    }
    return true;
}

void AVConverterListWidget::cutLastItem()
{
    if (count() == 0)
        return;
    if (IAVConverterListRow* row = rowAt(count() - 1); row && row->runsOwnJob())
        row->onBtnCutClicked();
}

void AVConverterListWidget::removeItemOfWidget(QWidget* rowWidget)
{
    for (int i = 0; i < count(); ++i) {
        if (itemWidget(item(i)) != rowWidget)
            continue;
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
    event->accept();
}

void AVConverterListWidget::keyPressEvent(QKeyEvent* event)
{
    QAbstractItemView::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete) {
        const QList<QListWidgetItem*> selected = selectedItems();
        for (QListWidgetItem* entry : selected) {
            if (auto* row = dynamic_cast<IAVConverterListRow*>(itemWidget(entry)))
                row->onBtnRemoveItemClicked();
        }
        setFocus();
        return;
    }
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    if (event->key() == Qt::Key_O && (event->modifiers() & all) == all)
        openJobLog();
}

void AVConverterListWidget::openJobLog()
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    const auto* row = dynamic_cast<IAVConverterListRow*>(itemWidget(selected.first()));
    if (!row)
        return;
    auto* job = qobject_cast<FfmpegJob*>(JobManager::instance()->findJob(row->jobId()));
    if (!job)
        return;
    auto* log = new QTextBrowser;
    log->setAttribute(Qt::WA_DeleteOnClose);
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
    emit sFileDropped(event);
}
