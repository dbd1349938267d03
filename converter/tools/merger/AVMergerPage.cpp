/*
 * Joins the listed audio files, in list order, into one output with a single ffmpeg job. Files
 * arrive through doAddFileAsync(), become an entry plus a row in onFileAdded(), and are read back
 * from the list by startMerge(). The job then reports through JobManager to onMergeStateChanged()
 * and onMergeProgressUpdated(), which pass the news to the rows in m_mergeRows. The flag merging
 * decides what the main button does and which controls are locked, so updateUI() has to follow a
 * change of it or of the number of entries.
 */
#include "converter/tools/merger/AVMergerPage.h"
#include "ui_AVMergerPage.h"

#include "common/core/Teardown.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/StoragePath.h"
#include "converter/app/SupportedFormats.h"
#include "converter/media/ConcatListFile.h"
#include "converter/media/ConvertPostJobFailedAction.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "converter/media/MergeArgs.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AVConverterPostJobAction.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/AddFileMenu.h"
#include "converter/tools/common/JobFailureNotice.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/common/ToolPageChrome.h"
#include "converter/tools/format/OutputFormatDialog.h"
#include "converter/tools/merger/AVMergerListItemWidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDropEvent>
#include <QFileInfo>
#include <QTimer>

namespace {

constexpr int RowHeight = 116;
constexpr int RowWidthHint = 600;
const QString RingtoneSuffix = QStringLiteral("m4r");
// A ringtone is written as AAC in an .m4a file and renamed by the success action.
const QString RingtoneTempSuffix = QStringLiteral("m4a");

} // namespace

AVMergerPage::AVMergerPage(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::AVMergerPage>())
{
    // The form must exist before its widgets can be connected.
    initUI();
    initConnections();
    // Both signals carry a job id, and the slots drop reports whose id is not m_mergeJobId.
    connect(JobManager::instance(), &JobManager::jobStateChanged, this, &AVMergerPage::onMergeStateChanged);
    connect(
        JobManager::instance(), &JobManager::jobProgressUpdated, this, &AVMergerPage::onMergeProgressUpdated);
    addFileDialog = new AddFileDialog(window());
}

AVMergerPage::~AVMergerPage()
{
    // Rows that go with the page stop their jobs, and the queue reports that: not to a page half
    // taken down.
    Teardown::detach(this, { JobManager::instance() });
    // m_mergeJobId keeps the id of the last join after it has ended, so merging tells whether
    // there is still a job to remove.
    if (merging)
        JobManager::instance()->removeJob(m_mergeJobId);
}

void AVMergerPage::initUI()
{
    ui->setupUi(this);
    ui->btnConvertAll->setText(tr("Merge All"));
    ui->btnConvertAll->setEnabled(false);
    ui->page_processing_stackWidget->setCurrentWidget(ui->page_processing_add_file);

    const QPixmap picture(QStringLiteral(":/image/add_file_merger@2x.png"));
    ui->page_processing_add_file->setPixmap(picture);
    ui->page_processing_add_file->setText(tr("Joiner"));
    ui->page_finished->setEmptyPixmap(picture);
    ui->page_finished->setEmptyText(tr("Joiner"));
    ui->btnSelectOutputFormat->setText(AVOutputFormat().displayName());

    ToolPageChrome::Widgets widgets;
    widgets.page = this;
    widgets.btnProcessing = ui->btnProcessing;
    widgets.btnFinished = ui->btnFinished;
    widgets.btnClearList = ui->btnClearList;
    widgets.pageProcessing = ui->page_processing;
    widgets.pageFinished = ui->page_finished;
    widgets.pathEdit = ui->path_edit;
    widgets.btnChangeFolder = ui->btnChangeFolder;
    widgets.btnOpenFolder = ui->btnOpenFolder;
    m_chrome = new ToolPageChrome(widgets, Database::Merge);
}

void AVMergerPage::initConnections()
{
    connect(ui->btnAddFiles, &QPushButton::clicked, this, &AVMergerPage::onBtnAddFilesClicked);
    connect(ui->btnAddFilesMore, &QPushButton::clicked, this, &AVMergerPage::onPopupMenuAddFile);
    connect(ui->btnClearList, &QPushButton::clicked, this, &AVMergerPage::onBtnClearListClicked);
    connect(ui->btnConvertAll, &QPushButton::clicked, this, &AVMergerPage::onBtnConvertAllClicked);
    connect(ui->btnSelectOutputFormat, &QPushButton::clicked, this,
        &AVMergerPage::onBtnSelectOutputFormatClicked);
    connect(ui->btnProcessing, &QPushButton::clicked, this, &AVMergerPage::onBtnProcessingClicked);
    connect(ui->btnFinished, &QPushButton::clicked, this, &AVMergerPage::onBtnFinishedClicked);
    connect(ui->page_processing_add_file, &AddFileWd::sAddFileClicked, this, &AVMergerPage::onBtnAddFilesClicked);
    connect(ui->page_processing_add_file, &AddFileWd::sFileDropped, this, &AVMergerPage::onFileDropped);
    connect(ui->page_finished, &FinishedWd::sAddFileClicked, this, &AVMergerPage::onBtnAddFilesClicked);
    connect(ui->page_finished, &FinishedWd::sFileDropped, this, &AVMergerPage::onFileDropped);
    connect(ui->avconverterListWidget, &AVConverterListWidget::sFileDropped, this, &AVMergerPage::onFileDropped);
    // A removal can leave fewer than two entries or make another row the first or last, so both
    // the main button and the arrows are worked out again.
    connect(ui->avconverterListWidget, &AVConverterListWidget::sItemRemoved, this, [this] {
        updateUI();
        updateMoveButtons();
    });
    // Waits for the event loop, so the shared dialog is not requested while the page is still
    // being constructed. With this page as context, the call is dropped if the page is gone by
    // then.
    QTimer::singleShot(0, this, [this] {
        connect(OutputFormatDialog::instance(), &OutputFormatDialog::outputFormatChanged, this,
            &AVMergerPage::onOutputFormatChanged);
    });
}

// Returns the rows in list order. An entry that has been added but has no row widget yet, as
// happens briefly in onFileAdded(), is skipped.
QList<AVMergerListItemWidget*> AVMergerPage::rows() const
{
    QList<AVMergerListItemWidget*> result;
    const AVConverterListWidget* list = ui->avconverterListWidget;
    for (int i = 0; i < list->count(); ++i) {
        if (auto* row = qobject_cast<AVMergerListItemWidget*>(list->itemWidget(list->item(i))))
            result << row;
    }
    return result;
}

int AVMergerPage::rowIndex(QWidget* rowWidget) const
{
    const AVConverterListWidget* list = ui->avconverterListWidget;
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemWidget(list->item(i)) == rowWidget)
            return i;
    }
    return -1;
}

void AVMergerPage::updateUI()
{
    const int count = ui->avconverterListWidget->count();
    ui->page_processing_stackWidget->setCurrentWidget(
        count > 0 ? ui->page_processing_list : ui->page_processing_add_file);
    // One entry shows the list with the button disabled, since a join needs two. While a join runs
    // the button stays enabled whatever the count, because it is then the way to cancel.
    ui->btnConvertAll->setEnabled(count >= 2 || merging);
    ui->btnConvertAll->setText(merging ? tr("Cancel") : tr("Start All"));
    // The casts give the braced list one element type; the buttons have different classes. Format,
    // adding and folder are locked during a join, but files can still be dropped on the list.
    for (QWidget* button : { static_cast<QWidget*>(ui->btnSelectOutputFormat), static_cast<QWidget*>(ui->btnAddFiles),
             static_cast<QWidget*>(ui->btnAddFilesMore), static_cast<QWidget*>(ui->btnChangeFolder) })
        button->setEnabled(!merging);
}

void AVMergerPage::onBtnConvertAllClicked()
{
    // Cleared on each click, so that a failure of the next join is reported even if the previous
    // one was cancelled.
    userCancelled = false;
    if (ui->avconverterListWidget->count() == 0)
        return;
    if (merging) {
        QuestionDialog question(tr("Are you sure to cancel merging?"), window());
        if (ModalRunner::exec(&question) == QDialog::Accepted)
            cancelMerge();
        return;
    }
    startMerge();
}

// Checks the inputs, writes the list file if the plan wants one, then sets up and starts the job.
// The false returns all come before merging is set and the job is created, so a refused join
// leaves the page idle and needs no undoing.
bool AVMergerPage::startMerge()
{
    const AVConverterListWidget* list = ui->avconverterListWidget;
    QList<MergeItem> inputs;
    qint64 totalMs = 0;
    for (int i = 0; i < list->count(); ++i) {
        const auto* item = static_cast<const AVConverterListWidgetItem*>(list->item(i));
        MergeItem input;
        input.filePath = item->filePath();
        input.probe = item->mediaInfo();
        inputs << input;
        // Turns the length into milliseconds: inputs of 90 and 30 seconds add up to 120000. The
        // sum serves both as the job's duration and as the length expected of the result.
        totalMs += item->duration() * 1000;
    }
    const QString suffix = m_outputFormat.suffix;
    // The plan settles two things used below: whether ffmpeg reads the inputs through a list file
    // or gets them as separate arguments, and, with a list file, whether the streams are copied
    // without encoding them again.
    const AudioMergePlan plan = planAudioMerge(inputs, suffix);

    std::unique_ptr<ConcatListFile> listFile;
    if (plan.concatList) {
        QStringList paths;
        for (const MergeItem& input : inputs) {
            // The first name that cannot go into the list ends the attempt. In the message,
            // simplified() turns a line break into a space, so the name stays on one line.
            if (!ConcatListFile::isAcceptable(input.filePath)) {
                MessageDialog::information(
                    tr("This file cannot be joined because its name holds a line break or another control "
                       "character. Please rename it:\n%1")
                        .arg(QFileInfo(input.filePath).fileName().simplified()),
                    window());
                return false;
            }
            // Absolute, because ffmpeg resolves a relative path in a concat list against the
            // folder of the list file, which here is the temporary folder.
            paths << QFileInfo(input.filePath).absoluteFilePath();
        }
        listFile = std::make_unique<ConcatListFile>(StoragePath::instance()->tempDir());
        if (!listFile->write(paths)) {
            qWarning() << "[merger] concat list not written:" << listFile->errorString();
            // The list goes where ffmpeg writes the join: a folder that refuses it is named.
            const QString temp = StoragePath::instance()->tempDir();
            const int refusal = AbstractJob::folderWriteRefusal(temp);
            MessageDialog::information(refusal != 0
                    ? AbstractJob::workingFolderFailureText(temp, refusal)
                    : tr("Failed to merge. The list of files could not be written."),
                window());
            return false;
        }
    }

    // The checks are over; from here the join counts as running, and updateUI() below turns the
    // button into Cancel.
    merging = true;
    auto* job = new FfmpegJob;
    JobManager::instance()->addJob(job);
    // Has to be set before start(), or the slots would take the job's first reports for those of
    // another job.
    m_mergeJobId = job->jobId();

    // The join is written to the private temporary folder and moved into place only when it
    // succeeded, under the first input's name.
    auto* first = static_cast<AVConverterListWidgetItem*>(list->item(0));
    // For "M4R" the temporary file ends in ".m4a" while the success action is given "m4r"; for
    // "MP3" the temporary file ends in ".mp3" and the action gets "MP3" unchanged.
    const bool ringtone = suffix.toLower() == RingtoneSuffix;
    const QString temp = QFileInfo(StoragePath::instance()->tempDir() + job->tempSuffix() + QLatin1Char('.')
        + (ringtone ? RingtoneTempSuffix : suffix.toLower()))
                             .absoluteFilePath();
    job->setObjectName(temp);
    // The joined file takes the format's text as it stands ("a.MP3" for "MP3").
    auto* placement = new AVConverterPostJobAction(temp, first, ringtone ? RingtoneSuffix : suffix);
    // ffmpeg's concat input ends well at an input it cannot open: a join that came out short
    // lacks a part.
    placement->setExpectedDurationMs(totalMs);
    job->setPostJobAction(placement);
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
    job->setDuration(totalMs);
    QStringList sources;
    for (const MergeItem& input : inputs)
        sources << input.filePath;
    job->setSourceFiles(sources);
    if (plan.concatList)
        job->setArguments(buildConcatMergeArgs(listFile->fileName(), temp, plan.streamCopy, m_outputFormat));
    else
        job->setArguments(buildAudioMergeArgs(inputs, temp, m_outputFormat));
    // Moved only after fileName() was read above, since the local pointer is empty afterwards. The
    // member keeps the list file object for as long as ffmpeg may read the list. Without a list
    // this stores null.
    m_listFile = std::move(listFile);

    // Remembers the rows that take part, so files dropped during the join neither show its
    // progress nor leave the list when it completes. The pointers are QPointers and turn null if a
    // row is deleted meanwhile. Filled before the start, so the first state report reaches the
    // rows.
    m_mergeRows.clear();
    for (AVMergerListItemWidget* row : rows())
        m_mergeRows << row;
    updateUI();
    // Started at once, not queued: the queue's limit counts it but does not hold it back.
    job->start();
    return true;
}

// Ends the join without asking; the callers have asked already. Both flags are set before the job
// is removed, because the removal may report a state at once, and onMergeStateChanged() must then
// see a cancel and not announce a failure.
void AVMergerPage::cancelMerge()
{
    merging = false;
    userCancelled = true;
    updateUI();
    JobManager::instance()->removeJob(m_mergeJobId);
    // A removed job may not report its stop any more; the rows go back to their buttons here.
    for (const QPointer<AVMergerListItemWidget>& row : qAsConst(m_mergeRows)) {
        if (row)
            row->setState(AbstractJob::Stopped);
    }
    m_mergeRows.clear();
    // Released after the job has been removed, since ffmpeg reads the list while it runs.
    m_listFile.reset();
}

// Passes the state to the joined rows, then settles the end of the join. Success removes those
// rows and marks the finished tab. A failure keeps them and is explained to the user, unless the
// user cancelled, in which case no message appears.
void AVMergerPage::onMergeStateChanged(int jobId, AbstractJob::JobState jobState)
{
    if (jobId != m_mergeJobId)
        return;
    for (const QPointer<AVMergerListItemWidget>& row : qAsConst(m_mergeRows)) {
        if (row)
            row->setState(jobState);
    }
    if (jobState == AbstractJob::Completed) {
        // Only the joined rows go; rows added meanwhile stay for the next join.
        const QList<QPointer<AVMergerListItemWidget>> joined = m_mergeRows;
        // Cleared before the rows are removed, so a report arriving during the removal finds no
        // rows to update. The loop runs over the copy.
        m_mergeRows.clear();
        for (const QPointer<AVMergerListItemWidget>& row : joined) {
            if (row)
                ui->avconverterListWidget->removeItemOfWidget(row);
        }
        m_chrome->setFinishedBadge(true);
        merging = false;
        m_listFile.reset();
        // A row that was added during the join may now be the first or the last.
        updateMoveButtons();
    } else if (jobState == AbstractJob::Failed && !userCancelled) {
        // The entries stay in the list, so the same join can be started again.
        merging = false;
        m_listFile.reset();
        hideRowsProgress();
        JobFailureNotice::tellOrPlead(JobFailureNotice::reason(m_mergeJobId),
            tr("Failed to merge. Please contact us via email "), window());
    } else if (jobState == AbstractJob::Failed || jobState == AbstractJob::Stopped) {
        m_listFile.reset();
    }
    updateUI();
}

void AVMergerPage::onMergeProgressUpdated(int jobId, double progess)
{
    if (jobId != m_mergeJobId)
        return;
    // One job makes the whole join, so the joined rows all show the same percentage.
    for (const QPointer<AVMergerListItemWidget>& row : qAsConst(m_mergeRows)) {
        if (row)
            row->setProgress(progess);
    }
}

void AVMergerPage::hideRowsProgress()
{
    for (AVMergerListItemWidget* row : rows())
        row->hideProgress();
}

// The file dialog, the folder dialog and drops all end here. The audio extensions are passed as
// the accepted ones, and onFileAdded() is called with the parsed files.
void AVMergerPage::doAddFileAsync(const QStringList& fileOrFolderList)
{
    ToolPageChrome::addFilesAsync(this, addFileDialog, fileOrFolderList, supportedAudioExtensions(),
        [this](const AVFileParseWorker::AVFileInfo& info) { onFileAdded(info); }, nullptr,
        [this] { emit sShowPageRequested(); });
}

// Builds the entry completely before its row, because setupItemWidget() reads path, length and
// thumbnail from it. The entry must also be in the list before a widget can be set on it.
void AVMergerPage::onFileAdded(const AVFileParseWorker::AVFileInfo& avFileInfo)
{
    emit sShowPageRequested();
    // Goes through the button's own click, so the page switches just as if the user had pressed
    // it.
    ui->btnProcessing->click();
    auto* item = new AVConverterListWidgetItem(Database::Merge);
    item->setSizeHint(QSize(RowWidthHint, RowHeight));
    item->setFilePath(avFileInfo.filePath);
    item->setThumbnail(QPixmap::fromImage(avFileInfo.thumbnail));
    item->setMediaInfo(avFileInfo.probeResult);
    item->setOutputFormat(m_outputFormat);
    ui->avconverterListWidget->addItem(item);
    setupItemWidget(item);
    ui->avconverterListWidget->scrollToBottom();
    updateUI();
    // Lets the new row be painted before the next file is handled. Clicks and job reports can run
    // in here too, so it comes last, when the entry and the page are consistent.
    QCoreApplication::processEvents();
}

void AVMergerPage::setupItemWidget(AVConverterListWidgetItem* item)
{
    // Made without a parent; setItemWidget() hands the row over to the list.
    auto* row = new AVMergerListItemWidget;
    ui->avconverterListWidget->setItemWidget(item, row);
    row->setItem(item);
    row->setState(AbstractJob::New);
    connect(row, &AVMergerListItemWidget::sRemoveItem, this, &AVMergerPage::onItemRemove);
    connect(row, &AVMergerListItemWidget::sMoveUpItem, this, &AVMergerPage::onItemMoveUp);
    connect(row, &AVMergerListItemWidget::sMoveDownItem, this, &AVMergerPage::onItemMoveDown);
    updateMoveButtons();
    updateUI();
}

// Shows both arrows on the rows, then hides those that lead nowhere. With three rows the first can
// go down, the last up and the middle one both ways; a single row is first and last at once and
// has no arrows.
void AVMergerPage::updateMoveButtons()
{
    const QList<AVMergerListItemWidget*> all = rows();
    for (AVMergerListItemWidget* row : all) {
        row->setMoveUpVisible(true);
        row->setMoveDownVisible(true);
    }
    if (all.isEmpty())
        return;
    all.first()->setMoveUpVisible(false);
    all.last()->setMoveDownVisible(false);
}

void AVMergerPage::onItemRemove(QWidget* itemWidget)
{
    // The running job was given its inputs at the start, so the list must keep matching them until
    // it ends.
    if (merging)
        return;
    ui->avconverterListWidget->removeItemOfWidget(itemWidget);
    // The removed row may have held the keyboard focus; the page takes it over.
    setFocus();
    updateUI();
    updateMoveButtons();
}

void AVMergerPage::onItemMoveUp(AVMergerListItemWidget* itemWidget)
{
    const int index = rowIndex(itemWidget);
    // Covers the first row and, with -1, a widget that is not in the list.
    if (index <= 0)
        return;
    const AVConverterListWidget* list = ui->avconverterListWidget;
    swapRows(itemWidget, list->itemWidget(list->item(index - 1)));
}

void AVMergerPage::onItemMoveDown(AVMergerListItemWidget* itemWidget)
{
    const int index = rowIndex(itemWidget);
    const AVConverterListWidget* list = ui->avconverterListWidget;
    // With three entries, index 2 is the last and has nothing below it to swap with.
    if (index < 0 || index >= list->count() - 1)
        return;
    swapRows(itemWidget, list->itemWidget(list->item(index + 1)));
}

void AVMergerPage::swapRows(AVMergerListItemWidget* itemWidget, QWidget* other)
{
    const AVConverterListWidget* list = ui->avconverterListWidget;
    const int a = rowIndex(itemWidget);
    const int b = rowIndex(other);
    auto* otherRow = qobject_cast<AVMergerListItemWidget*>(other);
    if (a < 0 || b < 0 || !otherRow)
        return;
    auto* itemA = static_cast<AVConverterListWidgetItem*>(list->item(a));
    auto* itemB = static_cast<AVConverterListWidgetItem*>(list->item(b));
    AVConverterListWidgetItem::swap(itemA, itemB);
    // The rows show copies of the old data, so both are filled again.
    itemWidget->setItem(itemA);
    otherRow->setItem(itemB);
}

void AVMergerPage::onBtnAddFilesClicked()
{
    const QStringList files = ToolPageChrome::askForFiles(this, tr("Select files"));
    if (!files.isEmpty())
        doAddFileAsync(files);
}

void AVMergerPage::onBtnAddFolderClicked()
{
    const QString folder = ToolPageChrome::askForFolder(this, tr("This folder has no supported audio or video."));
    if (!folder.isEmpty())
        doAddFileAsync({ folder });
}

void AVMergerPage::onPopupMenuAddFile()
{
    AddFileMenu* menu = ToolPageChrome::popupAddFileMenu(this, ui->btnAddFiles);
    connect(menu, &AddFileMenu::sMenuAddFile, this, &AVMergerPage::onBtnAddFilesClicked);
    connect(menu, &AddFileMenu::sMenuAddFolder, this, &AVMergerPage::onBtnAddFolderClicked);
}

void AVMergerPage::onFileDropped(QDropEvent* event)
{
    doAddFileAsync(ToolPageChrome::droppedPaths(event));
}

// Serves both tabs: on the finished one it clears the history, on the processing one it empties
// the list after a question.
void AVMergerPage::onBtnClearListClicked()
{
    if (!m_chrome->isProcessingShown()) {
        if (m_chrome->clearFinishedHistory())
            updateUI();
        return;
    }
    if (ui->avconverterListWidget->count() == 0)
        return;
    QuestionDialog question(tr("Do you really want to delete the list?"), window());
    if (ModalRunner::exec(&question) != QDialog::Accepted)
        return;
    // Comes before clearAll(), while the rows still exist to be reset, and so that no job goes on
    // for entries that are gone.
    cancelMerge();
    m_mergeRows.clear();
    ui->avconverterListWidget->clearAll();
    updateUI();
}

void AVMergerPage::onBtnProcessingClicked()
{
    m_chrome->showProcessingPage();
}

void AVMergerPage::onBtnFinishedClicked()
{
    m_chrome->showFinishedPage();
}

void AVMergerPage::onBtnSelectOutputFormatClicked()
{
    OutputFormatDialog* dialog = OutputFormatDialog::instance();
    const QPoint position = ui->btnSelectOutputFormat->mapToGlobal(ui->btnSelectOutputFormat->pos());
    // Opens the dialog above the position: with (500, 700) and a dialog 400 high, its corner goes
    // to (380, 290), which leaves a gap of 10.
    dialog->move(position.x() - 120, position.y() - dialog->height() - 10);
    // No single row is to receive the choice; the page takes it from the signal
    // outputFormatChanged, connected in initConnections().
    dialog->setOutputFormatChangable(nullptr);
    dialog->show();
}

void AVMergerPage::onOutputFormatChanged(const AVOutputFormat& fmt)
{
    // The dialog is shared, so a choice made while this page is hidden belongs to another one.
    if (!isVisible())
        return;
    ui->avconverterListWidget->setOutputFormatToIdleItems(fmt);
    ui->btnSelectOutputFormat->setText(fmt.displayName());
    // The join itself uses this value, not the format stored in the entries, and files added later
    // start with it.
    m_outputFormat = fmt;
}

void AVMergerPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        m_chrome->retranslate();
        // Must follow retranslateUi(), which puts the form's own texts back; this restores
        // "Cancel" or "Start All" on the main button.
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
