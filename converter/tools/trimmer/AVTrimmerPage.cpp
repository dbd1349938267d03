/*
 * Collects media files as rows, opens a row for cutting and starts or cancels their conversion.
 * Paths from the file and folder pickers or a drop all reach doAddFileAsync, which reports back
 * through onFileAdded for each accepted file and onAddFinished at the end of the batch. Each
 * accepted file becomes a list item that holds the data and a row widget that shows it. Buttons
 * and pages are not tracked separately: updateUI derives them from the list and is called after
 * changes to it and on each job state change.
 */
#include "converter/tools/trimmer/AVTrimmerPage.h"
#include "ui_AVTrimmerPage.h"

#include "common/core/Teardown.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/SupportedFormats.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/AddFileMenu.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/common/ToolPageChrome.h"
#include "converter/tools/converter/AVConverterListItemWidget.h"
#include "converter/tools/format/OutputFormatDialog.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QTimer>

namespace {

constexpr int RowHeight = 116;
constexpr int RowWidthHint = 600;

} // namespace

AVTrimmerPage::AVTrimmerPage(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::AVTrimmerPage>())
{
    // The form must exist before the signals are connected, because initConnections works on
    // widgets that setupUi creates. The add dialog gets the window the page belongs to at this
    // moment; without a parent that is the page itself.
    initUI();
    initConnections();
    m_addFileDialog = new AddFileDialog(window());
}

AVTrimmerPage::~AVTrimmerPage()
{
    // Rows that go with the page stop their jobs, and the queue reports that: not to a page half
    // taken down.
    Teardown::detach(this, { JobManager::instance() });
}

void AVTrimmerPage::initUI()
{
    // Comes first, since the ui pointers used below are set here.
    ui->setupUi(this);
    // This caption is set in code and not left to the form, so changeEvent has to set it again
    // after a retranslation.
    ui->btnProcessing->setText(tr("Trimming"));
    ui->page_processing_stackWidget->setCurrentWidget(ui->page_processing_add_file);
    const QPixmap picture(QStringLiteral(":/image/add_file_trimmer@2x.png"));
    ui->page_processing_add_file->setPixmap(picture);
    ui->page_processing_add_file->setText(tr("Trimmer"));
    ui->page_finished->setEmptyPixmap(picture);
    ui->page_finished->setEmptyText(tr("Trimmer"));
    // Shows the name of a default-constructed format until a choice in the format dialog replaces
    // the text in onOutputFormatChanged.
    ui->btnSelectOutputFormat->setText(AVOutputFormat().displayName());
    ui->btnConvertAll->setText(tr("Convert All"));
    // The list starts empty, so there is nothing to convert; updateUI enables the button with the
    // first row.
    ui->btnConvertAll->setEnabled(false);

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
    // The kind given here matches the one onFileAdded gives to each item. Keep the two equal, or
    // the Finished tab would be set up for another kind than the rows carry.
    m_chrome = new ToolPageChrome(widgets, Database::Trim);
}

void AVTrimmerPage::initConnections()
{
    connect(ui->btnAddFiles, &QPushButton::clicked, this, &AVTrimmerPage::onBtnAddFilesClicked);
    connect(ui->btnAddFilesMore, &QPushButton::clicked, this, &AVTrimmerPage::onPopupMenuAddFile);
    connect(ui->btnClearList, &QPushButton::clicked, this, &AVTrimmerPage::onBtnClearListClicked);
    connect(ui->btnConvertAll, &QPushButton::clicked, this, &AVTrimmerPage::onBtnConvertAllClicked);
    connect(ui->btnSelectOutputFormat, &QPushButton::clicked, this,
        &AVTrimmerPage::onBtnSelectOutputFormatClicked);
    connect(ui->page_processing_add_file, &AddFileWd::sFileDropped, this, &AVTrimmerPage::onFileDropped);
    connect(ui->page_processing_add_file, &AddFileWd::sAddFileClicked, this, &AVTrimmerPage::onBtnAddFilesClicked);
    connect(ui->avconverterListWidget, &AVConverterListWidget::sFileDropped, this, &AVTrimmerPage::onFileDropped);
    connect(ui->avconverterListWidget, &AVConverterListWidget::sItemRemoved, this, &AVTrimmerPage::updateUI);
    connect(ui->btnProcessing, &QPushButton::clicked, this, &AVTrimmerPage::onBtnProcessingClicked);
    connect(ui->btnFinished, &QPushButton::clicked, this, &AVTrimmerPage::onBtnFinishedClicked);
    connect(ui->page_finished, &FinishedWd::sAddFileClicked, this, &AVTrimmerPage::onBtnAddFilesClicked);
    connect(ui->page_finished, &FinishedWd::sFileDropped, this, &AVTrimmerPage::onFileDropped);
    // Runs on the first turn of the event loop, so building the page does not itself ask for the
    // shared dialog. With the page as context, the call is dropped if the page is destroyed before
    // then.
    QTimer::singleShot(0, this, [this] {
        connect(OutputFormatDialog::instance(), &OutputFormatDialog::outputFormatChanged, this,
            &AVTrimmerPage::onOutputFormatChanged);
    });
    // The signal's arguments are left out: updateUI asks the list for its state, so it does not
    // matter which job changed.
    connect(JobManager::instance(), &JobManager::jobStateChanged, this, &AVTrimmerPage::updateUI);
}

// Sets every control from the list's present state, so it can be called at any time and
// repeatedly. With one running row it shows the list and offers "Cancel All"; once that row is
// gone it shows the add-file page and disables the button.
void AVTrimmerPage::updateUI()
{
    const bool empty = ui->avconverterListWidget->count() == 0;
    ui->page_processing_stackWidget->setCurrentWidget(
        empty ? ui->page_processing_add_file : ui->page_processing_list);
    ui->btnConvertAll->setEnabled(!empty);
    ui->btnConvertAll->setText(hasRunningItem() ? tr("Cancel All") : tr("Convert All"));
}

bool AVTrimmerPage::hasRunningItem() const
{
    return ui->avconverterListWidget->hasRunningItem();
}

bool AVTrimmerPage::isAllFinishedOrFailed() const
{
    return ui->avconverterListWidget->isAllFinishedOrFailed();
}

// Focus moves to the page because the row that has just gone may have held it. The state is then
// derived from the shortened list.
void AVTrimmerPage::removeItemFromList(QWidget* itemWidget)
{
    ui->avconverterListWidget->removeItemOfWidget(itemWidget);
    setFocus();
    updateUI();
}

// A finished row leaves the processing list, so the list keeps just the rows that still need
// attention.
void AVTrimmerPage::onItemConvertFinished(AVConverterListItemWidget* item)
{
    removeItemFromList(item);
}

// What the button does is decided from the running state at the moment of the click, not from its
// label. The state is read once, before the question: jobs that end while it is open do not turn a
// confirmed cancel into a new conversion.
void AVTrimmerPage::onBtnConvertAllClicked()
{
    if (hasRunningItem()) {
        QuestionDialog question(tr("Are you sure you want to cancel conversion?"), window());
        question.setCancelButtonText(tr("No"));
        if (ModalRunner::exec(&question) != QDialog::Accepted)
            return;
        ui->avconverterListWidget->cancelAll();
    } else {
        ui->avconverterListWidget->convertAll();
    }
    updateUI();
}

// Hands over three callbacks: one for each accepted file, one for the end of the batch and one
// that asks for the page to be shown. Rows are therefore added while the batch runs, not when this
// method returns.
void AVTrimmerPage::doAddFileAsync(const QStringList& fileOrFolderList)
{
    ToolPageChrome::addFilesAsync(this, m_addFileDialog, fileOrFolderList, supportedMediaExtensions(),
        [this](const AVFileParseWorker::AVFileInfo& info) { onFileAdded(info); }, [this] { onAddFinished(); },
        [this] { emit sShowPageRequested(); });
}

void AVTrimmerPage::onAddFinished()
{
    // Goes before the cut, so the list page is already the current one when the row's trimmer is
    // opened.
    updateUI();
    // A single added file goes straight to trimming.
    if (m_addedFiles == 1)
        ui->avconverterListWidget->cutLastItem();
    // Starts the next batch at zero. The count covers accepted files, not requested paths: a
    // folder that yields one usable file gives 1 and goes straight to trimming, one that yields
    // three gives 3 and does not.
    m_addedFiles = 0;
}

// Turns one probed file into a row. The item is filled before setupItemWidget runs, since that
// reads the path and the media information from it.
void AVTrimmerPage::onFileAdded(const AVFileParseWorker::AVFileInfo& avFileInfo)
{
    ++m_addedFiles;
    emit sShowPageRequested();
    // Goes through the button, so its clicked signal leads to onBtnProcessingClicked and the new
    // row is not added behind the Finished tab.
    ui->btnProcessing->click();
    auto* item = new AVConverterListWidgetItem(Database::Trim);
    item->setSizeHint(QSize(RowWidthHint, RowHeight));
    item->setFilePath(avFileInfo.filePath);
    item->setThumbnail(QPixmap::fromImage(avFileInfo.thumbnail));
    item->setMediaInfo(avFileInfo.probeResult);
    // The item has to be in the list before a widget can be set on it, so this precedes
    // setupItemWidget.
    ui->avconverterListWidget->addItem(item);
    setupItemWidget(item);
    ui->avconverterListWidget->scrollToBottom();
    updateUI();
    // Lets the new row be painted before the next file is handled. Other pending events run here
    // too, so slots of this page can be entered and the list can change before this call returns;
    // nothing below may rely on the item.
    QCoreApplication::processEvents();
}

// Creates the widget for an item that is already in the list. The row has no parent when created;
// setItemWidget makes it part of the list, which then owns it.
void AVTrimmerPage::setupItemWidget(AVConverterListWidgetItem* item)
{
    auto* row = new AVConverterListItemWidget;
    row->setItem(item);
    row->updateUI();
    ui->avconverterListWidget->setItemWidget(item, row);

    // The presence of a video stream, not the file's suffix, decides between media type 1 with the
    // video tip and 0 with the audio tip.
    const bool hasVideo = item->mediaInfo().video.present;
    AVOutputFormat format;
    format.mediaType = hasVideo ? 1 : 0;
    // A trimmed file keeps its source container until another format is chosen.
    format.suffix = QFileInfo(item->filePath()).suffix().toUpper();
    // The suffix is the part after the last dot, in capitals: "Talk.part1.mp3" gives "MP3". Rows
    // hold it in this form, so code that compares it has to allow for the case.
    static_cast<IOutputFormatChangable*>(row)->setOutputFormat(format);
    row->setCutButtonToolTip(hasVideo ? tr("Trim Video") : tr("Trim Audio"));

    connect(row, &AVConverterListItemWidget::sRemoveItem, this, &AVTrimmerPage::removeItemFromList);
    connect(row, &AVConverterListItemWidget::sItemFinished, this, &AVTrimmerPage::onItemConvertFinished);
}

void AVTrimmerPage::onBtnAddFilesClicked()
{
    const QStringList files = ToolPageChrome::askForFiles(this, tr("Select files"));
    // An empty list means that nothing was chosen, so no batch is started.
    if (!files.isEmpty())
        doAddFileAsync(files);
}

void AVTrimmerPage::onBtnAddFolderClicked()
{
    const QString folder = ToolPageChrome::askForFolder(this, tr("This folder has no supported audio or video."));
    if (!folder.isEmpty())
        doAddFileAsync({ folder });
}

void AVTrimmerPage::onPopupMenuAddFile()
{
    // The handlers are connected to the menu this call returns, so it has to come back before an
    // entry can be picked.
    AddFileMenu* menu = ToolPageChrome::popupAddFileMenu(this, ui->btnAddFiles);
    connect(menu, &AddFileMenu::sMenuAddFile, this, &AVTrimmerPage::onBtnAddFilesClicked);
    connect(menu, &AddFileMenu::sMenuAddFolder, this, &AVTrimmerPage::onBtnAddFolderClicked);
}

// Shared by the empty page, the list and the Finished tab, so a drop on any of them starts the
// same kind of batch.
void AVTrimmerPage::onFileDropped(QDropEvent* event)
{
    doAddFileAsync(ToolPageChrome::droppedPaths(event));
}

// One button serves both tabs. On the Finished tab it clears the history through the chrome; on
// the processing tab it empties the list after a question, which is skipped when there are no
// rows.
void AVTrimmerPage::onBtnClearListClicked()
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
    ui->avconverterListWidget->clearAll();
    updateUI();
}

void AVTrimmerPage::onBtnProcessingClicked()
{
    m_chrome->showProcessingPage();
}

void AVTrimmerPage::onBtnFinishedClicked()
{
    m_chrome->showFinishedPage();
}

void AVTrimmerPage::onBtnSelectOutputFormatClicked()
{
    OutputFormatDialog* dialog = OutputFormatDialog::instance();
    const QPoint position = ui->btnSelectOutputFormat->mapToGlobal(ui->btnSelectOutputFormat->pos());
    dialog->move(position.x() - 120, position.y() - dialog->height() - 10);
    // No single row is the target here. The choice comes back through outputFormatChanged instead
    // and is applied to the page in onOutputFormatChanged.
    dialog->setOutputFormatChangable(nullptr);
    dialog->show();
}

void AVTrimmerPage::onOutputFormatChanged(const AVOutputFormat& fmt)
{
    // The dialog is one shared instance, so its signal also arrives for choices made while this
    // page is hidden; those are ignored.
    if (!isVisible())
        return;
    AVConverterListWidget* list = ui->avconverterListWidget;
    list->setOutputFormatToIdleItems(fmt);
    // The rows show the format they now hold.
    for (int i = 0; i < list->count(); ++i) {
        // An item without a row widget gives null here and is passed over.
        if (auto* row = qobject_cast<AVConverterListItemWidget*>(list->itemWidget(list->item(i))))
            static_cast<IOutputFormatChangable*>(row)->setOutputFormat(fmt);
    }
    ui->btnSelectOutputFormat->setText(fmt.displayName());
}

void AVTrimmerPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Rewrites the form's own texts, so it has to go before the captions set in code. The
        // updateUI call below then restores the right one of "Convert All" and "Cancel All".
        ui->retranslateUi(this);
        ui->btnProcessing->setText(tr("Trimming"));
        m_chrome->retranslate();
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
