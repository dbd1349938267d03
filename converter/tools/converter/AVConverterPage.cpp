/*
 * Runs the converter page: files go in, become rows with an output format, are converted and leave
 * the list when they finish. Worker threads read the files, and their results, progress and ends
 * wait in queues that a single timer empties in short slices on the page's thread. The list holds
 * entries and asks createRow for widgets as rows come near the view. The format last chosen for
 * all rows is kept in m_outputFormat and given to files added later. Button labels and the empty
 * or filled view are worked out from the list by updateUI, which is called again after each
 * change.
 */
#include "converter/tools/converter/AVConverterPage.h"

#include "ui_AVConverterPage.h"

#include "common/core/Teardown.h"
#include "common/widgets/BaseDialog.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/Config.h"
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/app/SupportedFormats.h"
#include "converter/app/Utils.h"
#include "converter/app/ui/DialogUtils.h"
#include "converter/app/ui/PathEditElider.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/HardwareAccelerationDialog.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/common/ToolPageSupport.h"
#include "converter/tools/converter/AVConverterListItemWidget.h"
#include "converter/tools/converter/ConverterUsageEvents.h"
#include "converter/tools/format/OutputFormatDialog.h"
#include "converter/tools/format/OutputFormatRecently.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QThread>
#include <QTimer>

namespace {

// Every entry gets this height; uniform item sizes and the search for the rows in view both rely
// on it.
constexpr int RowHeight = 116;
constexpr int RowWidthHint = 600;
constexpr int FirstAudioFormatDelayMs = 100;
// Files read meanwhile become rows together, one list layout and paint for all of them.
constexpr int RowBatchMs = 40;
// How long one turn of the loop may spend making rows; the rest wait for the next turn.
constexpr int RowSliceMs = 8;

// The chooser preselects its first audio format once per process, whichever page asks first.
bool firstAudioFormatPending = true;

} // namespace

AVConverterPage::AVConverterPage(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::AVConverterPage>())
{
    ui->setupUi(this);
    // Finished conversions record their format among the recent ones from now on.
    OutputFormatRecently::instance();
    initUI();
    initConnections();
    initFinishedList();
    m_addFileDialog = new AddFileDialog(window());
    m_rowTimer.setSingleShot(true);
    connect(&m_rowTimer, &QTimer::timeout, this, &AVConverterPage::insertPendingRows);

    // With the page as its context the call is dropped if the page goes first. Several pages may
    // each start such a timer; the first to fire clears the shared flag and the others return.
    QTimer::singleShot(FirstAudioFormatDelayMs, this, [] {
        if (!firstAudioFormatPending)
            return;
        firstAudioFormatPending = false;
        OutputFormatDialog::instance()->selectFirstAudioFormat();
    });
}

AVConverterPage::~AVConverterPage()
{
    Teardown::detach(this, { JobManager::instance() });
}

void AVConverterPage::initUI()
{
    ui->btnProcessing->setText(tr("Converting"));
    ui->page_processing_add_file->show();
    ui->page_processing_list->hide();
    showProcessingPage();

    const QPixmap picture(QStringLiteral(":/image/add_file_converter@2x.png"));
    ui->page_processing_add_file->setPixmap(picture);
    ui->page_processing_add_file->setText(tr("Converter"));
    ui->page_finished->setEmptyPixmap(picture);
    ui->page_finished->setEmptyText(tr("Converter"));
    // Sets only the button's text, not m_outputFormat; the text is replaced by the format's
    // display name once one is chosen for all rows.
    ui->btnSelectOutputFormat->setText(QStringLiteral("MP3"));

    // The filter feeds eventFilter, which passes the events of these three buttons on to the
    // shared hover handling.
    ui->btnChangeFolder->installEventFilter(this);
    ui->btnOpenFolder->installEventFilter(this);
    ui->btnClearList->installEventFilter(this);

    auto* tabs = new QButtonGroup(this);
    // Just one of the two tabs is checked at a time, and onBtnClearListClicked reads this to know
    // which list to clear.
    tabs->setExclusive(true);
    ui->btnProcessing->setCheckable(true);
    ui->btnFinished->setCheckable(true);
    tabs->addButton(ui->btnProcessing);
    tabs->addButton(ui->btnFinished);
    ui->btnProcessing->setChecked(true);

    PathEditElider::showPath(ui->path_edit, StoragePath::instance()->storagePath());
    ui->btnChangeFolder->setToolTip(toolTipHtml(tr("Change Folder")));
    ui->btnOpenFolder->setToolTip(toolTipHtml(tr("Open Folder")));
    ui->btnChangeFolder->setStyleSheet(toolTipButtonStyleSheet());
    ui->btnOpenFolder->setStyleSheet(toolTipButtonStyleSheet());

    ui->btnConvertAll->setText(tr("Convert All"));
    // There is nothing to convert yet; updateUI enables the button with the first row.
    ui->btnConvertAll->setEnabled(false);
    onUpdateHighSpeedButtonIcon();
    // Every row is as high as the next: the list lays out a thousand rows without asking each.
    ui->avconverterListWidget->setUniformItemSizes(true);
}

void AVConverterPage::initConnections()
{
    connect(ui->btnAddFiles, &QPushButton::clicked, this, &AVConverterPage::onBtnAddFilesClicked);
    connect(ui->btnAddFilesMore, &QPushButton::clicked, this, &AVConverterPage::onPopupMenuAddFile);
    connect(ui->btnClearList, &QPushButton::clicked, this, &AVConverterPage::onBtnClearListClicked);
    connect(ui->btnConvertAll, &QPushButton::clicked, this, &AVConverterPage::onBtnConvertAllClicked);
    connect(ui->btnSelectOutputFormat, &QPushButton::clicked, this,
        &AVConverterPage::onBtnSelectOutputFormatClicked);
    connect(ui->btnProcessing, &QPushButton::clicked, this, &AVConverterPage::onBtnProcessingClicked);
    connect(ui->btnFinished, &QPushButton::clicked, this, &AVConverterPage::onBtnFinishedClicked);
    connect(ui->page_processing_add_file, &AddFileWd::sAddFileClicked, this,
        &AVConverterPage::onBtnAddFilesClicked);
    connect(ui->page_processing_add_file, &AddFileWd::sFileDropped, this, &AVConverterPage::onFileDropped);
    connect(ui->page_finished, &FinishedWd::sAddFileClicked, this, &AVConverterPage::onBtnAddFilesClicked);
    connect(ui->page_finished, &FinishedWd::sFileDropped, this, &AVConverterPage::onFileDropped);
    connect(ui->avconverterListWidget, &AVConverterListWidget::sFileDropped, this,
        &AVConverterPage::onFileDropped);
    connect(
        ui->avconverterListWidget, &AVConverterListWidget::sItemRemoved, this, &AVConverterPage::updateUI);
    // The connection is made at the first turn of the loop, so the shared format dialog is not
    // asked for while the page is being constructed.
    QTimer::singleShot(0, this, [this] {
        connect(OutputFormatDialog::instance(), &OutputFormatDialog::outputFormatChanged, this,
            &AVConverterPage::onOutputFormatChanged);
    });
    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, this,
        [this](const QString& folder) { PathEditElider::showPath(ui->path_edit, folder); });
    connect(Database::instance(), &Database::sConvertHistoryItemAdded, this,
        [this](const Database::ConvertHistoryItem& item) {
            // The history is shared by several tools, and only an entry of this page's kind marks
            // its Finished tab.
            if (item.convert_type == ui->page_finished->convertType())
                setFinishedBadge(true);
        });
    // A second handler on the same button beside onBtnFinishedClicked: opening the tab takes the
    // mark away.
    connect(ui->btnFinished, &QPushButton::clicked, this, [this] { setFinishedBadge(false); });
    connect(ui->btnChangeFolder, &QPushButton::clicked, this, &AVConverterPage::chooseOutputFolder);
    connect(ui->btnOpenFolder, &QPushButton::clicked, this,
        [] { openLocalFile(StoragePath::instance()->storagePath()); });
    connect(ui->btnHighSpeed, &QPushButton::clicked, this, &AVConverterPage::showHighSpeedPopup);
    // Reports come for the jobs of every page. That does no harm, since updateUI ignores the job's
    // id and reads the state from its own list.
    connect(JobManager::instance(), &JobManager::jobStateChanged, this, &AVConverterPage::updateUI);
}

void AVConverterPage::initFinishedList()
{
    // The first callback gives an entry its widget, the second starts an entry that has none. Both
    // cast to AVConverterListWidgetItem, so the list must hold entries of that type alone, as
    // insertPendingRows adds them.
    ui->avconverterListWidget->enableRowParking(
        [this](QListWidgetItem* entry, QWidget* spare) -> QWidget* {
            // A null spare stays null through the cast, and createRow then makes a new widget.
            return createRow(entry, qobject_cast<AVConverterListItemWidget*>(spare));
        },
        [](QListWidgetItem* entry) {
            auto* item = static_cast<AVConverterListWidgetItem*>(entry);
            AVConverterListWidgetItem::RowMemo memo = item->rowMemo();
            // A queued or running row would otherwise get a second job, and a completed or failed
            // one would be converted again by Convert All.
            if (memo.state != AbstractJob::New && memo.state != AbstractJob::Stopped)
                return;
            AbstractJob* job = AVConverterListItemWidget::addJob(item, memo.jobId);
            memo.jobId = job->jobId();
            memo.state = AbstractJob::Queued;
            // The memo has to hold the new id before the job is queued: the state change leads to
            // updateUI, which finds the jobs of parked rows through their memos.
            item->setRowMemo(memo);
            // Nothing is scheduled here; convertAll does that once after it has gone through all
            // rows.
            job->setQueued();
        });
    ui->page_finished->setConvertType(Database::Convert);
}

void AVConverterPage::showProcessingPage()
{
    ui->page_processing->show();
    ui->page_finished->hide();
}

void AVConverterPage::showFinishedPage()
{
    ui->page_processing->hide();
    ui->page_finished->show();
}

void AVConverterPage::setFinishedBadge(bool show)
{
    ToolPageSupport::setFinishedBadge(ui->btnFinished, show);
}

// Serves both the row's remove button and a finished conversion. The entry is deleted here, so
// callers must not use it afterwards.
void AVConverterPage::removeItemFromList(QWidget* itemWidget)
{
    ui->avconverterListWidget->removeItemOfWidget(itemWidget);
    setFocus();
    updateUI();
}

void AVConverterPage::updateUI()
{
    const bool empty = ui->avconverterListWidget->count() == 0;
    ui->page_processing_add_file->setVisible(empty);
    ui->page_processing_list->setVisible(!empty);
    // The label only follows the state. A click asks hasRunningItem again, so a job that ended in
    // between does not lead to the wrong action.
    ui->btnConvertAll->setText(hasRunningItem() ? tr("Cancel All") : tr("Convert All"));
    ui->btnConvertAll->setEnabled(!empty);
}

bool AVConverterPage::hasRunningItem() const
{
    return ui->avconverterListWidget->hasRunningItem();
}

bool AVConverterPage::isAllFinishedOrFailed() const
{
    return ui->avconverterListWidget->isAllFinishedOrFailed();
}

void AVConverterPage::onBtnConvertAllClicked()
{
    // One button does both: while any job is queued or running it cancels after a question,
    // otherwise it starts the rows.
    if (hasRunningItem()) {
        QuestionDialog question(tr("Are you sure you want to cancel conversion?"), window());
        question.setCancelButtonText(tr("No"));
        if (ModalRunner::exec(&question) != QDialog::Accepted)
            return;
        // Conversions may go on while the question is open; parked rows that completed or failed
        // by then keep their state.
        ui->avconverterListWidget->cancelAll();
    } else {
        ui->avconverterListWidget->convertAll();
    }
    updateUI();
}

void AVConverterPage::doAddFileAsync(const QStringList& fileOrFolderList)
{
    doAddFileAsync(fileOrFolderList, false);
}

// Returns before any file is read: the worker reports through signals, and the page turns its
// reports into rows later. A run that should open the audio settings does not join another,
// because the wish is attached to its own worker.
void AVConverterPage::doAddFileAsync(const QStringList& fileOrFolderList, bool openAudioSetting)
{
    // Files given while a run goes on (another drop, hand-overs one by one) join it: one worker,
    // one dialog counting all of them, rows in the order the files came.
    if (!openAudioSetting && m_addFileDialog->joinRun(fileOrFolderList))
        return;
    auto* worker = new AVFileParseWorker;
    m_addFileDialog->runStarted(worker, !openAudioSetting);
    // Travels with the worker so that onFileAdded can tell the runs apart; it compares with this
    // exact text.
    worker->setProperty("openAudioSetting", openAudioSetting ? QStringLiteral("yes") : QStringLiteral("no"));
    // The thread and the worker free themselves on this thread once the run is over.
    QThread* thread = worker->createThread();
    connect(worker, &AVFileParseWorker::sFileAdded, this, &AVConverterPage::onFileAdded);

    m_addFileDialog->setModal(true);
    BaseDialog::moveToCenter(m_addFileDialog, false);
    m_addFileDialog->show();
    m_addFileDialog->setCancelDelegate(worker);
    // Only the latest progress is shown, at most once a turn of row making.
    connect(worker, &AVFileParseWorker::sProgressUpdated, this,
        [this](const QString& fileName, int current, int total) {
            // Each report overwrites the one before, so a hundred reports within one wait cost a
            // single update of the dialog.
            m_pendingProgress = { fileName, current, total, true };
            scheduleRowInsertion();
        });
    connect(worker, &AVFileParseWorker::sFinished, this, &AVConverterPage::onAddFinished);

    // The filters, the files and all connections are in place before the thread starts, so no
    // result is missed and the worker is not changed while it runs.
    worker->setNameFilters(supportedMediaExtensions());
    worker->setFiles(fileOrFolderList);
    thread->start();
}

void AVConverterPage::onAddFinished(
    const QStringList& unsupportedFileList, const QStringList& cantParseFileList, const QString& missingTool)
{
    // The run is over once its last files are rows.
    m_pendingEnds.push_back({ unsupportedFileList, cantParseFileList, missingTool });
    scheduleRowInsertion();
}

// Remembers one picture, the last. Images that come as A, A, B, A are converted three times: the
// second A is reused, while the last one follows B and is converted again.
QPixmap AVConverterPage::thumbnailOf(const QImage& image)
{
    // The music picture comes as one image for every file without a picture; converted once, its
    // pixels are shared by all those rows instead of copied into each.
    if (m_sharedThumbnail.isNull() || image.cacheKey() != m_sharedThumbnailImage.cacheKey()) {
        m_sharedThumbnailImage = image;
        m_sharedThumbnail = QPixmap::fromImage(image);
    }
    return m_sharedThumbnail;
}

// Makes no row itself: the file joins the queue, and the timer turns it into an entry together
// with its neighbours.
void AVConverterPage::onFileAdded(const AVFileParseWorker::AVFileInfo& avFileInfo)
{
    // Read now: the worker may be gone by the time the row is made.
    const QObject* worker = sender();
    // The sender is known only during this call, so its property is stored with the file. With no
    // sender the settings stay closed.
    const bool openAudioSetting
        = worker && worker->property("openAudioSetting").toString() == QLatin1String("yes");
    m_pendingRows.push_back({ avFileInfo, openAudioSetting });
    scheduleRowInsertion();
}

void AVConverterPage::scheduleRowInsertion()
{
    // A running timer is left alone, so a steady stream of files cannot put the rows off. Files
    // that come at 0, 10 and 30 ms all become rows at 40 ms.
    if (!m_rowTimer.isActive())
        m_rowTimer.start(RowBatchMs);
}

// Does one slice of the waiting work in a fixed order: rows, then progress, then the ends of runs,
// and last the audio settings. Whatever is left over starts the timer again.
void AVConverterPage::insertPendingRows()
{
    // Signals sent from here may lead back to this method. The inner call leaves everything to the
    // outer one, which looks at the queues again before it returns.
    if (m_insertingRows)
        return;
    m_insertingRows = true;
    QElapsedTimer slice;
    slice.start();
    AVConverterListWidget* list = ui->avconverterListWidget;
    // A row that wants its audio settings ends the loop, so at most one settings dialog opens per
    // pass. The files behind it wait for the next.
    int audioSettingRow = -1;
    // The first row is made without a look at the clock, so each pass gets on even when one row
    // takes longer than a slice.
    bool inserted = false;
    // Entries alone: the list makes widgets only for the rows in view, a few per turn.
    while (!m_pendingRows.empty() && audioSettingRow < 0 && (!inserted || slice.elapsed() < RowSliceMs)) {
        // Taken as a copy, since pop_front destroys the element in the queue.
        const PendingRow pending = m_pendingRows.front();
        m_pendingRows.pop_front();
        auto* item = new AVConverterListWidgetItem(Database::Convert);
        item->setSizeHint(QSize(RowWidthHint, RowHeight));
        item->setFilePath(pending.info.filePath);
        item->setThumbnail(thumbnailOf(pending.info.thumbnail));
        item->setMediaInfo(pending.info.probeResult);
        item->setOutputFormat(m_outputFormat);
        // Works from the media info and the format, so both are set on the entry before it.
        AVConverterListItemWidget::prepareEntry(item);
        // The list owns the entry from here on, and its insertion also schedules the making of
        // widgets.
        list->addItem(item);
        inserted = true;
        emit sShowPageRequested();
        if (pending.openAudioSetting)
            audioSettingRow = list->count() - 1;
    }
    if (inserted) {
        // A click rather than a check: it also runs onBtnProcessingClicked, which brings the list
        // to the front if the Finished tab was open.
        ui->btnProcessing->click();
        list->followLastRow();
        updateUI();
    }
    if (m_pendingProgress.due) {
        // Cleared so that later passes do not show the same progress again.
        m_pendingProgress.due = false;
        m_addFileDialog->setFileNameAndProgress(
            m_pendingProgress.fileName, m_pendingProgress.current, m_pendingProgress.total);
    }
    // Lifted before the ends are handled, so that rows can still be added if showing the refused
    // files runs a loop of its own.
    m_insertingRows = false;

    if (!m_pendingRows.empty() || (!m_pendingEnds.empty() && list->isBuildingRows())) {
        // Comes back at the next turn of the loop. This changes the timer's interval, which is why
        // scheduleRowInsertion gives RowBatchMs with every start.
        m_rowTimer.start(0);
    } else {
        // A run ends once its rows are in the list and those in view have their widgets.
        while (!m_pendingEnds.empty()) {
            const PendingEnd end = m_pendingEnds.front();
            // Removed before anything is shown, so a nested pass does not handle the same end
            // twice.
            m_pendingEnds.pop_front();
            // The dialog may serve more than one run, so it is hidden only when runEnded says so.
            if (m_addFileDialog->runEnded())
                m_addFileDialog->hide();
            ToolPageSupport::showRefusedFiles(
                window(), end.unsupportedFiles, end.cantParseFiles, end.missingTool);
        }
    }
    if (audioSettingRow >= 0) {
        // A row just added may have no widget yet, and the settings dialog belongs to the widget,
        // so it is made here without waiting for its turn.
        if (auto* row = dynamic_cast<AVConverterListItemWidget*>(list->ensureRow(audioSettingRow)))
            row->showAudioSettingDialog();
    }
}

// The list's row factory. The widget is blank first, then bound to the entry, then filled with the
// state kept there, and only then handed to the view, so it does not appear half filled.
AVConverterListItemWidget* AVConverterPage::createRow(QListWidgetItem* entry, AVConverterListItemWidget* spare)
{
    auto* item = static_cast<AVConverterListWidgetItem*>(entry);
    AVConverterListItemWidget* row = spare;
    if (row)
        row->reuse();
    else
        row = new AVConverterListItemWidget;
    const ProbeResult& probe = item->mediaInfo();
    // Files with sound but no picture get the wording for audio trimming.
    if (!probe.video.present && probe.audio.present)
        row->setCutButtonToolTip(tr("Trim Audio"));
    row->setItem(item);
    row->restoreFromItem();
    // The view takes ownership of the widget and from now on counts the entry as not parked.
    ui->avconverterListWidget->setItemWidget(item, row);

    // A spare widget still has the connections from its first use. Without the unique flag each
    // reuse would add another, and one signal would run the handler several times.
    connect(row, &AVConverterListItemWidget::sRemoveItem, this, &AVConverterPage::removeItemFromList,
        Qt::UniqueConnection);
    connect(row, &AVConverterListItemWidget::sItemFinished, this, &AVConverterPage::onItemConvertFinished,
        Qt::UniqueConnection);
    connect(row, &AVConverterListItemWidget::sApplyAllAudioCodec, this, &AVConverterPage::onApplyAllAudioCodec,
        Qt::UniqueConnection);
    return row;
}

void AVConverterPage::onItemConvertFinished(AVConverterListItemWidget* item)
{
    removeItemFromList(item);
    updateUI();
}

void AVConverterPage::onApplyAllAudioCodec(
    const QString& codec, const QString& sampleRate, const QString& channel, bool bResetCodec)
{
    AVConverterListWidget* list = ui->avconverterListWidget;
    // Parked rows get their widgets for this and are parked again afterwards.
    for (int i = 0; i < list->count(); ++i) {
        // Each row decides by its own state and format whether it takes the codec, so every row is
        // asked, the one that sent the signal included.
        if (auto* row = dynamic_cast<AVConverterListItemWidget*>(list->ensureRow(i)))
            row->applyAudioCodec(codec, sampleRate, channel, bResetCodec);
    }
    // The loop above left every row with a widget; this parks those far from the view in one go.
    list->updateParking();
}

void AVConverterPage::onBtnAddFilesClicked()
{
    const QStringList files = ToolPageSupport::chooseMediaFiles(this);
    // An empty choice, as after cancelling, starts no run and shows no dialog.
    if (!files.isEmpty())
        doAddFileAsync(files, false);
}

void AVConverterPage::onBtnAddFolderClicked()
{
    const QString folder = ToolPageSupport::chooseMediaFolder(this);
    if (!folder.isEmpty())
        doAddFileAsync({ folder }, false);
}

void AVConverterPage::addFileForAudioSetting()
{
    // One file: its audio settings open as soon as it is parsed.
    const QStringList files
        = selectFiles(this, tr("Select files"), StoragePath::instance()->lastAddFileDir(), mediaFileFilter());
    if (files.isEmpty())
        return;
    // Further files of the selection are left out, as the settings dialog is meant for a single
    // row.
    doAddFileAsync({ files.first() }, true);
}

void AVConverterPage::onPopupMenuAddFile()
{
    ToolPageSupport::popupAddFileMenu(
        this, ui->btnAddFiles, [this] { onBtnAddFilesClicked(); }, [this] { onBtnAddFolderClicked(); });
}

void AVConverterPage::onFileDropped(QDropEvent* event)
{
    // The paths are taken out during the call, because the event is gone once the handler returns
    // while the files are read later.
    doAddFileAsync(ToolPageSupport::droppedPaths(event), false);
}

void AVConverterPage::onBtnClearListClicked()
{
    // The same button serves both tabs, and the checked one decides which list is cleared.
    if (!ui->btnProcessing->isChecked()) {
        clearFinishedList();
        return;
    }
    if (ui->avconverterListWidget->count() == 0)
        return;
    QuestionDialog question(tr("Do you really want to delete the list?"), window());
    if (ModalRunner::exec(&question) != QDialog::Accepted)
        return;
    // Also takes the jobs of these rows out of the queue, running ones included.
    ui->avconverterListWidget->clearAll();
    updateUI();
}

void AVConverterPage::clearFinishedList()
{
    ToolPageSupport::clearFinishedList(window(), ui->page_finished, Database::Convert);
}

void AVConverterPage::onBtnProcessingClicked()
{
    showProcessingPage();
}

void AVConverterPage::onBtnFinishedClicked()
{
    showFinishedPage();
    ui->page_finished->clearSearch();
}

void AVConverterPage::onBtnSelectOutputFormatClicked()
{
    OutputFormatDialog* dialog = OutputFormatDialog::instance();
    QPoint position = ui->btnSelectOutputFormat->mapToGlobal(ui->btnSelectOutputFormat->pos());
    // The dialog's lower edge ends 10 pixels above the position: with y at 700 and a height of
    // 400, its top goes to 290.
    dialog->move(position.x() - 120, position.y() - dialog->height() - 10);
    // The choice comes back to this page alone, not to the rows of every page.
    dialog->setOutputFormatChangable(this);
    dialog->show();
}

void AVConverterPage::setOutputFormat(const AVOutputFormat& format)
{
    applyOutputFormatForAll(format);
}

// The format dialog is shared by all pages and reports to each of them, so a hidden page leaves
// its rows and its format as they are.
void AVConverterPage::onOutputFormatChanged(const AVOutputFormat& fmt)
{
    if (!isVisible())
        return;
    applyOutputFormatForAll(fmt);
}

void AVConverterPage::applyOutputFormatForAll(const AVOutputFormat& format)
{
    AVConverterListWidget* list = ui->avconverterListWidget;
    // Parked rows are done after this call. The loop below reaches only rows with a widget, which
    // also have to show the format and refuse it themselves when their state forbids it.
    list->setOutputFormatToIdleItems(format);
    for (int i = 0; i < list->count(); ++i) {
        if (auto* row = qobject_cast<AVConverterListItemWidget*>(list->itemWidget(list->item(i))))
            static_cast<IOutputFormatChangable*>(row)->setOutputFormat(format);
    }
    ui->btnSelectOutputFormat->setText(format.displayName());
    // Files added from now on start with this format.
    m_outputFormat = format;
}

void AVConverterPage::onUpdateHighSpeedButtonIcon()
{
    const Config* config = Config::instance();
    // One icon stands for two settings and shows on when either of them is enabled.
    const bool on = config->isHardwareAccelerationEnabled() || config->isUltrafastConversionEnabled();
    ui->btnHighSpeed->setIcon(
        QIcon(on ? QStringLiteral(":/image/hwacc_on@2x.png") : QStringLiteral(":/image/hwacc_off@2x.png")));
}

void AVConverterPage::chooseOutputFolder()
{
    ToolPageSupport::chooseOutputFolder(this);
}

void AVConverterPage::showHighSpeedPopup()
{
    ConverterUsageEvents::send(QStringLiteral("Converter_high_speed_conversion"));
    auto* popup = new HardwareAccelerationDialog(window());
    // A new popup is made for each click and frees itself when closed, so no pointer to it is
    // kept.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->show();
    const QRect area = geometry();
    popup->move(mapToGlobal(QPoint(area.right() - popup->width(), area.top() + ui->top->height() - 26)));
    connect(popup, &HardwareAccelerationDialog::sHardwareAccelerationConfigChanged, this,
        &AVConverterPage::onUpdateHighSpeedButtonIcon);
}

bool AVConverterPage::eventFilter(QObject* watched, QEvent* event)
{
    ToolPageSupport::updateButtonHover(watched, event, ui->btnOpenFolder, ui->btnChangeFolder, ui->btnClearList);
    // The hover handling only looks on; the event then takes its normal way and is not swallowed
    // here.
    return QWidget::eventFilter(watched, event);
}

void AVConverterPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The form names the tab by its old name; the page calls it as the constructor does.
        ui->btnProcessing->setText(tr("Converting"));
        // Retranslating puts the form's own texts back, so the label that depends on running jobs
        // has to be set again.
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
