/*
 * Builds the image converter's page and joins its parts. Paths from a chooser or a drop go to
 * doAddFileAsync, a worker reads them on its own thread, and onFileAdded turns each accepted image
 * into a list item, a job and a row. m_outputFormat is the shared choice: the combo box and the
 * format dialog both set it, and new rows start from it. updateUI derives the shown widget and the
 * Convert All button from the list, so it has to follow changes to the rows.
 */
#include "converter/tools/image/ImageConverterPage.h"
#include "ui_ImageConverterPage.h"

#include "common/core/Teardown.h"
#include "common/widgets/BaseDialog.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/Config.h"
#include "converter/app/Database.h"
#include "converter/app/SupportedFormats.h"
#include "converter/media/ImageConvertJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/AddFileMenu.h"
#include "converter/tools/common/ImageConverterListWidgetItem.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/common/ToolPageChrome.h"
#include "converter/tools/image/IImageOutputFormatChangable.h"
#include "converter/tools/image/ImageConverterListItemWidget.h"
#include "converter/tools/image/ImageOutputFormatDialog.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QThread>
#include <QTimer>

namespace {

constexpr int RowHeight = 116;
constexpr int RowWidthHint = 600;

} // namespace

ImageConverterPage::ImageConverterPage(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ImageConverterPage>())
{
    // The order counts. Filling the combo box in initUI makes its first entry current; with the
    // signals already connected, onOutputFormatSelected would store that entry over the remembered
    // suffix. initData follows initConnections so that moving to the remembered suffix does run
    // that slot and sets m_outputFormat.
    initUI();
    initConnections();
    initData();
    addFileDialog = new AddFileDialog(window());
}

ImageConverterPage::~ImageConverterPage()
{
    // Rows going down with the page take their jobs along; the page is past reporting on them.
    Teardown::detach(this, { JobManager::instance() });
}

void ImageConverterPage::initUI()
{
    ui->setupUi(this);
    // doAddFileAsync accepts inputs by this same list, so skipping JPEG and PSD here only keeps
    // them from being offered as output.
    for (const QString& suffix : supportedImageExtensions()) {
        const QString entry = suffix.toUpper();
        if (entry != QLatin1String("JPEG") && entry != QLatin1String("PSD"))
            ui->comboBox_outputformat->addItem(entry, QString());
    }
    ui->btnSelectOutputFormat->hide();
    ui->btnProcessing->setText(tr("Converting"));
    ui->page_processing_stackWidget->setCurrentWidget(ui->page_processing_add_file);
    const QPixmap picture(QStringLiteral(":/image/add_file_image_converter@2x.png"));
    ui->page_processing_add_file->setPixmap(picture);
    ui->page_processing_add_file->setText(tr("Image Converter"));
    ui->page_finished->setEmptyPixmap(picture);
    ui->page_finished->setEmptyText(tr("Image Converter"));
    ui->btnSelectOutputFormat->setText(ImageOutputFormat().description());
    ui->btnConvertAll->setText(tr("Convert All"));
    ui->btnConvertAll->setEnabled(false);
    ui->comboBox_outputformat->setBorderRadius(12);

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
    m_chrome = new ToolPageChrome(widgets, Database::ImageConverter);
}

void ImageConverterPage::initConnections()
{
    connect(ui->btnAddFiles, &QPushButton::clicked, this, &ImageConverterPage::onBtnAddFilesClicked);
    connect(ui->btnAddFilesMore, &QPushButton::clicked, this, &ImageConverterPage::onPopupMenuAddFile);
    connect(ui->btnClearList, &QPushButton::clicked, this, &ImageConverterPage::onBtnClearListClicked);
    connect(ui->btnConvertAll, &QPushButton::clicked, this, &ImageConverterPage::onBtnConvertAllClicked);
    connect(ui->btnSelectOutputFormat, &QPushButton::clicked, this,
        &ImageConverterPage::onBtnSelectOutputFormatClicked);
    connect(ui->btnProcessing, &QPushButton::clicked, this, &ImageConverterPage::onBtnProcessingClicked);
    connect(ui->btnFinished, &QPushButton::clicked, this, &ImageConverterPage::onBtnFinishedClicked);
    connect(ui->page_processing_add_file, &AddFileWd::sAddFileClicked, this,
        &ImageConverterPage::onBtnAddFilesClicked);
    connect(ui->page_processing_add_file, &AddFileWd::sFileDropped, this, &ImageConverterPage::onFileDropped);
    connect(ui->page_finished, &FinishedWd::sAddFileClicked, this, &ImageConverterPage::onBtnAddFilesClicked);
    connect(ui->page_finished, &FinishedWd::sFileDropped, this, &ImageConverterPage::onFileDropped);
    connect(ui->page_processing_list, &AVConverterListWidget::sFileDropped, this, &ImageConverterPage::onFileDropped);
    connect(ui->page_processing_list, &AVConverterListWidget::sItemRemoved, this, &ImageConverterPage::updateUI);
    // instance() builds the shared dialog on first use, with the main window as parent, so this
    // waits for the event loop instead of running inside the page's constructor. With the page as
    // context, the call is dropped if the page is gone by then.
    QTimer::singleShot(0, this, [this] {
        connect(ImageOutputFormatDialog::instance(), &ImageOutputFormatDialog::outputFormatChanged, this,
            &ImageConverterPage::onImageOutputFormatChanged);
    });
    connect(ui->comboBox_outputformat, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &ImageConverterPage::onOutputFormatSelected);
    connect(JobManager::instance(), &JobManager::jobStateChanged, this, &ImageConverterPage::updateUI);
}

void ImageConverterPage::initData()
{
    // findText gives -1 for a suffix that is not offered, and the first entry then stays current.
    // The match is exact, which works because the stored text is the combo box's own, in upper
    // case.
    const int index = ui->comboBox_outputformat->findText(Config::instance()->imageConvertLastSuffix());
    if (index >= 0)
        ui->comboBox_outputformat->setCurrentIndex(index);
}

void ImageConverterPage::updateUI()
{
    ImageConverterListWidget* list = ui->page_processing_list;
    const bool empty = list->count() == 0;
    // The cast gives both branches of the conditional one common type; the two widgets are of
    // different classes.
    ui->page_processing_stackWidget->setCurrentWidget(
        empty ? static_cast<QWidget*>(ui->page_processing_add_file) : list);
    ui->btnConvertAll->setEnabled(!empty);
    ui->btnConvertAll->setText(hasRunningItem() ? tr("Cancel All") : tr("Convert All"));
}

bool ImageConverterPage::hasRunningItem()
{
    return ui->page_processing_list->hasRunningItem();
}

bool ImageConverterPage::isAllFinishedOrFailed()
{
    return ui->page_processing_list->isAllFinishedOrFailed();
}

// When the last row goes, updateUI brings back the add-file widget and disables Convert All.
void ImageConverterPage::removeItemFromList(QWidget* itemWidget)
{
    ui->page_processing_list->removeItemOfWidget(itemWidget);
    setFocus();
    updateUI();
}

void ImageConverterPage::onItemConvertFinished(ImageConverterListItemWidget* item)
{
    removeItemFromList(item);
    updateUI();
}

void ImageConverterPage::onBtnConvertAllClicked()
{
    // The same button starts and cancels; the list is asked at the click which of the two applies,
    // not the label.
    if (hasRunningItem()) {
        QuestionDialog question(tr("Are you sure you want to cancel conversion?"), window());
        question.setCancelButtonText(tr("No"));
        // Any result but Accepted leaves the jobs running.
        if (ModalRunner::exec(&question) != QDialog::Accepted)
            return;
        ui->page_processing_list->cancelAll();
    } else {
        ui->page_processing_list->convertAll();
    }
    updateUI();
}

void ImageConverterPage::doAddFileAsync(const QStringList& fileOrFolderList)
{
    // The worker gets no parent, because createThread moves it to another thread and Qt refuses to
    // move an object that has one.
    auto* worker = new ImageFileParseWorker;
    QThread* thread = worker->createThread();
    // The worker emits on its own thread while the page lives on this one, so the signals are
    // queued: the slots run here, in the order of sending, and may touch widgets.
    connect(worker, &ImageFileParseWorker::sFileAdded, this, &ImageConverterPage::onFileAdded);
    addFileDialog->runStarted(nullptr, false);

    addFileDialog->setModal(true);
    BaseDialog::moveToCenter(addFileDialog, false);
    addFileDialog->show();
    addFileDialog->setCancelDelegate(worker);
    connect(worker, &ImageFileParseWorker::sProgressUpdated, addFileDialog, &AddFileDialog::setFileNameAndProgress);
    connect(worker, &ImageFileParseWorker::sFinished, this,
        [this](const QStringList& unsupported, const QStringList& cantParse, const QString& missingTool) {
            ToolPageChrome::finishAdd(
                this, addFileDialog, unsupported, cantParse, [this] { emit sShowPageRequested(); },
                missingTool);
        });
    // process() reads these plain members on the other thread, so they are filled before start()
    // and left alone afterwards.
    worker->setSupportedSuffixes(supportedImageExtensions());
    worker->setFiles(fileOrFolderList);
    thread->start();
}

// Runs on the page's thread for each accepted image. The item must be in the list before
// setItemWidget can attach a row to it, and the job must be with the manager before the row is
// made, since the row is given only the job's id.
void ImageConverterPage::onFileAdded(const ImageFileParseWorker::ImageFileInfo& fileInfo)
{
    emit sShowPageRequested();
    ui->btnProcessing->click();

    auto* item = new ImageConverterListWidgetItem;
    item->setSizeHint(QSize(RowWidthHint, RowHeight));
    item->setFilePath(fileInfo.filePath);
    item->setThumbnail(QPixmap::fromImage(fileInfo.thumbnail));
    item->setImageSize(fileInfo.probeResult.size);
    item->setSourceRaster(fileInfo.sourceRaster);
    ImageConverterListWidget* list = ui->page_processing_list;
    list->addItem(item);

    AbstractJob* job = JobManager::instance()->addJob(new ImageConvertJob);
    auto* row = new ImageConverterListItemWidget(job->jobId());
    row->setItem(item);
    row->updateUI();
    list->setItemWidget(item, row);
    // Without this the row would miss a format chosen before it was added.
    static_cast<IImageOutputFormatChangable*>(row)->setOutputFormat(m_outputFormat);
    connect(row, &ImageConverterListItemWidget::sRemoveItem, this, &ImageConverterPage::removeItemFromList);
    connect(row, &ImageConverterListItemWidget::sItemFinished, this, &ImageConverterPage::onItemConvertFinished);

    list->scrollToBottom();
    updateUI();
    // Lets the new row paint while more images come in. Queued signals are delivered too, so
    // another onFileAdded can run inside this call; it therefore stays last, when this row is
    // complete.
    QCoreApplication::processEvents();
}

void ImageConverterPage::onBtnAddFilesClicked()
{
    const QStringList files = ToolPageChrome::askForFiles(this, tr("Select files"), imageFileFilter());
    if (!files.isEmpty())
        doAddFileAsync(files);
}

void ImageConverterPage::onBtnAddFolderClicked()
{
    // The folder goes on as a single path and is walked on the worker's thread, so a large tree
    // does not hold up the page.
    const QString folder = ToolPageChrome::askForFolder(this, tr("This folder has no supported image."));
    if (!folder.isEmpty())
        doAddFileAsync({ folder });
}

void ImageConverterPage::onPopupMenuAddFile()
{
    AddFileMenu* menu = ToolPageChrome::popupAddFileMenu(this, ui->btnAddFiles);
    connect(menu, &AddFileMenu::sMenuAddFile, this, &ImageConverterPage::onBtnAddFilesClicked);
    connect(menu, &AddFileMenu::sMenuAddFolder, this, &ImageConverterPage::onBtnAddFolderClicked);
}

void ImageConverterPage::onFileDropped(QDropEvent* event)
{
    // The paths are taken out at once: a drop event lives only as long as its delivery, while the
    // worker goes on afterwards.
    doAddFileAsync(ToolPageChrome::droppedPaths(event));
}

void ImageConverterPage::onBtnClearListClicked()
{
    ImageConverterListWidget* list = ui->page_processing_list;
    if (m_chrome->clearShownTab(list->count(), [list] { list->clearAll(); }))
        updateUI();
}

void ImageConverterPage::onBtnProcessingClicked()
{
    m_chrome->showProcessingPage();
}

void ImageConverterPage::onBtnFinishedClicked()
{
    m_chrome->showFinishedPage();
}

void ImageConverterPage::onBtnSelectOutputFormatClicked()
{
    ImageOutputFormatDialog* dialog = ImageOutputFormatDialog::instance();
    const QPoint position = ui->btnSelectOutputFormat->mapToGlobal(ui->btnSelectOutputFormat->pos());
    dialog->move(position.x() - 115, position.y() - 475);
    // The shared dialog may still hold a target from an earlier use. Clearing it makes the choice
    // come out as outputFormatChanged, which the page listens to.
    dialog->setOutputFormatChangable(nullptr);
    dialog->show();
}

void ImageConverterPage::onImageOutputFormatChanged(const ImageOutputFormat& fmt)
{
    // The dialog's signal arrives even while the page is hidden; its rows and format then stay as
    // they are.
    if (!isVisible())
        return;
    ui->page_processing_list->setOutputFormatToIdleItems(fmt);
    ui->btnSelectOutputFormat->setText(fmt.description());
    m_outputFormat = fmt;
}

// Takes the text, not the index, and stores it so that initData can find it at the next start. The
// new format is given only a suffix, so a size chosen earlier is not carried over to idle or new
// rows.
void ImageConverterPage::onOutputFormatSelected(int)
{
    const QString suffix = ui->comboBox_outputformat->currentText();
    Config::instance()->setImageConvertLastSuffix(suffix);
    ImageOutputFormat fmt;
    fmt.setFormat(suffix);
    ui->page_processing_list->setOutputFormatToIdleItems(fmt);
    m_outputFormat = fmt;
}

void ImageConverterPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This puts the form's own texts back, so labels set in code are applied again after it;
        // updateUI chooses anew between Convert All and Cancel All.
        ui->retranslateUi(this);
        ui->btnProcessing->setText(tr("Converting"));
        m_chrome->retranslate();
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
