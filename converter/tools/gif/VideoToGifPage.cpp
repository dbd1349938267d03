/*
 * Turns added paths into list rows and steers those rows as a group. The add buttons, the folder
 * menu and file drops meet in doAddFileAsync, whose callbacks build one list entry with its row
 * widget for a parsed file and then close the batch. A row reports back through removeClicked and
 * finished, and both take it off the list. The page keeps no state of its own about conversions:
 * updateUI reads the list again and sets the button and the visible page from it, so code that
 * changes the list or a job has to lead to updateUI.
 */
#include "converter/tools/gif/VideoToGifPage.h"
#include "ui_VideoToGifPage.h"

#include "common/core/Teardown.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/SupportedFormats.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/AddFileMenu.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/common/ToolPageChrome.h"
#include "converter/tools/format/OutputFormatDialog.h"
#include "converter/tools/gif/VideoToGifListItemWidget.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QTimer>

namespace {

constexpr int RowHeight = 116;
constexpr int RowWidthHint = 600;

} // namespace

// initUI has to come first, because setupUi creates the widgets that the other two init steps
// connect and hand over.
VideoToGifPage::VideoToGifPage(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::VideoToGifPage>())
{
    initUI();
    initConnections();
    initFinishedList();
    m_addFileDialog = new AddFileDialog(window());
}

// The ui pointer is destroyed before the base QWidget destructor deletes the child rows. A job
// report arriving in between would make updateUI read widgets through a dead pointer, hence the
// detach from JobManager first.
VideoToGifPage::~VideoToGifPage()
{
    // Rows going down with the page take their jobs along; the page is past reporting on them.
    Teardown::detach(this, { JobManager::instance() });
}

void VideoToGifPage::initUI()
{
    ui->setupUi(this);
    ui->btnProcessing->setText(tr("Video to GIF"));
    ui->page_processing_stackWidget->setCurrentWidget(ui->page_processing_add_file);
    const QPixmap picture(QStringLiteral(":/image/add_file_togif@2x.png"));
    ui->page_processing_add_file->setPixmap(picture);
    ui->page_processing_add_file->setText(tr("Video to GIF"));
    ui->page_finished->setEmptyPixmap(picture);
    ui->page_finished->setEmptyText(tr("Video to GIF"));
    ui->btnConvertAll->setText(tr("Convert All"));
    // The list starts empty, so there is nothing to convert; updateUI enables the button once a
    // row exists.
    ui->btnConvertAll->setEnabled(false);
}

void VideoToGifPage::initConnections()
{
    connect(ui->btnAddFiles, &QPushButton::clicked, this, &VideoToGifPage::onBtnAddFilesClicked);
    connect(ui->btnAddFilesMore, &QPushButton::clicked, this, &VideoToGifPage::onPopupMenuAddFile);
    connect(ui->btnClearList, &QPushButton::clicked, this, &VideoToGifPage::onBtnClearListClicked);
    connect(ui->btnConvertAll, &QPushButton::clicked, this, &VideoToGifPage::onBtnConvertAllClicked);
    connect(ui->btnProcessing, &QPushButton::clicked, this, &VideoToGifPage::onBtnProcessingClicked);
    connect(ui->btnFinished, &QPushButton::clicked, this, &VideoToGifPage::onBtnFinishedClicked);
    connect(ui->page_processing_add_file, &AddFileWd::sAddFileClicked, this, &VideoToGifPage::onBtnAddFilesClicked);
    connect(ui->page_processing_add_file, &AddFileWd::sFileDropped, this, &VideoToGifPage::onFileDropped);
    connect(ui->page_finished, &FinishedWd::sAddFileClicked, this, &VideoToGifPage::onBtnAddFilesClicked);
    connect(ui->page_finished, &FinishedWd::sFileDropped, this, &VideoToGifPage::onFileDropped);
    connect(ui->avconverterListWidget, &AVConverterListWidget::sFileDropped, this, &VideoToGifPage::onFileDropped);
    connect(ui->avconverterListWidget, &AVConverterListWidget::sItemRemoved, this, &VideoToGifPage::updateUI);
    // The zero timer puts off the first use of the format dialog from here until the event loop
    // runs. With this as context, the call is dropped if the page is deleted before then.
    QTimer::singleShot(0, this, [this] {
        connect(OutputFormatDialog::instance(), &OutputFormatDialog::outputFormatChanged, this,
            &VideoToGifPage::onOutputFormatChanged);
    });
    // The signal's arguments are dropped and no job id is checked, so a state change of a job from
    // elsewhere refreshes this page too. That costs little, as updateUI just reads the list again.
    connect(JobManager::instance(), &JobManager::jobStateChanged, this, &VideoToGifPage::updateUI);
}

void VideoToGifPage::initFinishedList()
{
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
    m_chrome = new ToolPageChrome(widgets, Database::ToGif);
}

// Derives everything from the list, so it can be called at any time and repeatedly. With three
// rows of which one is running, the button is enabled and reads Cancel All; with no rows it is
// disabled and the add-file page shows.
void VideoToGifPage::updateUI()
{
    const bool empty = ui->avconverterListWidget->count() == 0;
    ui->btnConvertAll->setEnabled(!empty);
    ui->btnConvertAll->setText(hasRunningItem() ? tr("Cancel All") : tr("Convert All"));
    ui->page_processing_stackWidget->setCurrentWidget(
        empty ? ui->page_processing_add_file : ui->page_processing_list);
}

bool VideoToGifPage::hasRunningItem() const
{
    return ui->avconverterListWidget->hasRunningItem();
}

void VideoToGifPage::removeItemFromList(QWidget* itemWidget)
{
    ui->avconverterListWidget->removeItemOfWidget(itemWidget);
    setFocus();
    updateUI();
}

void VideoToGifPage::onItemConvertFinished(VideoToGifListItemWidget* item)
{
    removeItemFromList(item);
}

// The running state is asked again at the click, not taken from the button's label. Any answer but
// Accepted leaves the jobs as they are.
void VideoToGifPage::onBtnConvertAllClicked()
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

void VideoToGifPage::doAddFileAsync(const QStringList& fileOrFolderList)
{
    ToolPageChrome::addFilesAsync(this, m_addFileDialog, fileOrFolderList, supportedVideoExtensions(),
        [this](const AVFileParseWorker::AVFileInfo& info) { onFileAdded(info); }, [this] { onAddFinished(); },
        [this] { emit sShowPageRequested(); }, true);
}

// The counter covers one batch, not the whole list: one video added to a list of five gives 1 and
// opens trimming, two added together give 2 and do not. It is reset here so that the next batch
// counts from zero.
void VideoToGifPage::onAddFinished()
{
    // A single added video goes straight to trimming.
    if (m_addedFileCount == 1)
        ui->avconverterListWidget->cutLastItem();
    m_addedFileCount = 0;
}

// The entry needs its size hint, because the list lays rows out by the hint and not by the widget,
// and it must be in the list before createItemWidget attaches a widget to it. The closing
// processEvents lets the row appear while a long batch is still loading, but it also lets clicks
// run, so the list may have changed on return and item must not be used after it.
void VideoToGifPage::onFileAdded(const AVFileParseWorker::AVFileInfo& avFileInfo)
{
    ++m_addedFileCount;
    emit sShowPageRequested();
    ui->btnProcessing->click();
    auto* item = new AVConverterListWidgetItem(Database::ToGif);
    item->setSizeHint(QSize(RowWidthHint, RowHeight));
    item->setFilePath(avFileInfo.filePath);
    item->setThumbnail(QPixmap::fromImage(avFileInfo.thumbnail));
    item->setMediaInfo(avFileInfo.probeResult);
    ui->avconverterListWidget->addItem(item);
    createItemWidget(item);
    ui->avconverterListWidget->scrollToBottom();
    updateUI();
    QCoreApplication::processEvents();
}

// The row is made without a parent; setItemWidget places it in the list.
void VideoToGifPage::createItemWidget(AVConverterListWidgetItem* item)
{
    auto* row = new VideoToGifListItemWidget(item);
    row->updateUI();
    ui->avconverterListWidget->setItemWidget(item, row);
    connect(row, &VideoToGifListItemWidget::removeClicked, this, &VideoToGifPage::removeItemFromList);
    connect(row, &VideoToGifListItemWidget::finished, this, &VideoToGifPage::onItemConvertFinished);
}

void VideoToGifPage::onBtnAddFilesClicked()
{
    const QStringList files = ToolPageChrome::askForFiles(this, tr("Select files"), videoFileFilter());
    if (!files.isEmpty())
        doAddFileAsync(files);
}

// The folder travels as a single path, yet the batch counter goes up per accepted file, so a
// folder with one usable video opens trimming as well.
void VideoToGifPage::onBtnAddFolderClicked()
{
    const QString folder = ToolPageChrome::askForFolder(this, tr("This folder has no supported audio or video."));
    if (!folder.isEmpty())
        doAddFileAsync({ folder });
}

void VideoToGifPage::onPopupMenuAddFile()
{
    AddFileMenu* menu = ToolPageChrome::popupAddFileMenu(this, ui->btnAddFiles);
    connect(menu, &AddFileMenu::sMenuAddFile, this, &VideoToGifPage::onBtnAddFilesClicked);
    connect(menu, &AddFileMenu::sMenuAddFolder, this, &VideoToGifPage::onBtnAddFolderClicked);
}

void VideoToGifPage::onFileDropped(QDropEvent* event)
{
    doAddFileAsync(ToolPageChrome::droppedPaths(event));
}

void VideoToGifPage::onBtnClearListClicked()
{
    AVConverterListWidget* list = ui->avconverterListWidget;
    m_chrome->clearShownTab(list->count(), [list] { list->clearAll(); });
    updateUI();
}

void VideoToGifPage::onBtnProcessingClicked()
{
    m_chrome->showProcessingPage();
}

void VideoToGifPage::onBtnFinishedClicked()
{
    m_chrome->showFinishedPage();
}

// The format dialog is one shared instance, so its signal also arrives for choices made while this
// page is hidden. Without the visibility check those would change the idle rows here.
void VideoToGifPage::onOutputFormatChanged(const AVOutputFormat& fmt)
{
    if (!isVisible())
        return;
    ui->avconverterListWidget->setOutputFormatToIdleItems(fmt);
}

// retranslateUi puts back the texts of the form, so updateUI must follow it to restore Cancel All
// when a conversion is running.
void VideoToGifPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        m_chrome->retranslate();
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
