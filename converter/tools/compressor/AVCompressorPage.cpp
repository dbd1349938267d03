/*
 * Runs the compressor page around one page-wide setting and one list of rows. Files picked or
 * dropped go to doAddFileAsync; each probed file comes back to onFileAdded, which builds a list
 * entry with its row and gives the row the current setting. The slider and the settings dialog
 * both change that setting and pass it on to rows without a job. Job reports and list changes lead
 * to updateUI, which works out the visible page and the main button's text from the list, so the
 * page keeps no running flag of its own.
 */
#include "converter/tools/compressor/AVCompressorPage.h"
#include "ui_AVCompressorPage.h"

#include "common/core/Teardown.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/app/SupportedFormats.h"
#include "converter/app/Utils.h"
#include "converter/app/ui/PathEditElider.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/common/ToolPageSupport.h"
#include "converter/tools/compressor/AVCompressorItemSettingsDialog.h"
#include "converter/tools/compressor/AVCompressorListItemWidget.h"

#include <QButtonGroup>
#include <QFileInfo>

#include <cmath>

namespace {

// List entries are sized by their size hint, not by the widget set on them, so onFileAdded gives
// these values to each entry.
constexpr int RowHeight = 116;
constexpr int RowWidthHint = 600;

} // namespace

AVCompressorPage::AVCompressorPage(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::AVCompressorPage>())
{
    // The form has to exist before its widgets can be connected. Connecting afterwards also keeps
    // the values set while building the form from running the page's slots.
    initUI();
    initConnections();
    initFinishedList();
    m_addFileDialog = new AddFileDialog(window());
}

// The form pointer is released before the QWidget base deletes the child widgets, rows included. A
// job report arriving in that span would run updateUI on a form object that is gone, so the queue
// is detached first.
AVCompressorPage::~AVCompressorPage()
{
    // Rows that go with the page stop their jobs, and the queue reports that: not to a page half
    // taken down.
    Teardown::detach(this, { JobManager::instance() });
}

void AVCompressorPage::initUI()
{
    ui->setupUi(this);
    ui->btnProcessing->setText(tr("Compressing"));
    ui->page_processing_add_file->show();
    ui->page_processing_list->hide();
    // Called directly because setChecked further down does not emit clicked, so the tab's slot
    // would not run at start.
    onBtnProcessingClicked();

    const QPixmap picture(QStringLiteral(":/image/add_file_compressor@2x.png"));
    ui->page_processing_add_file->setPixmap(picture);
    ui->page_processing_add_file->setText(tr("Compressor"));
    ui->page_finished->setEmptyPixmap(picture);
    ui->page_finished->setEmptyText(tr("Compressor"));

    ui->btnChangeFolder->installEventFilter(this);
    ui->btnOpenFolder->installEventFilter(this);
    ui->btnClearList->installEventFilter(this);

    auto* tabs = new QButtonGroup(this);
    // One tab is checked at a time, which lets onBtnClearListClicked tell the open tab from
    // btnProcessing alone.
    tabs->setExclusive(true);
    ui->btnProcessing->setCheckable(true);
    ui->btnFinished->setCheckable(true);
    tabs->addButton(ui->btnProcessing);
    tabs->addButton(ui->btnFinished);
    ui->btnProcessing->setChecked(true);

    PathEditElider::showPath(ui->path_edit, StoragePath::instance()->storagePath());
    ui->btnChangeFolder->setToolTip(toolTipHtml(tr("Change Folder")));
    ui->btnChangeFolder->setStyleSheet(toolTipButtonStyleSheet());
    ui->btnOpenFolder->setToolTip(toolTipHtml(tr("Open Folder")));
    ui->btnOpenFolder->setStyleSheet(toolTipButtonStyleSheet());

    ui->btnConvertAll->setText(tr("Compress All"));
    ui->btnConvertAll->setEnabled(false);

    ui->btnCompressSetting->setStyleSheet(toolTipButtonStyleSheet());
    ui->btnCompressSetting->setNormalPixmap(QPixmap(QStringLiteral(":/image/setting_20x20@2x.png")));
    ui->btnCompressSetting->setHoverPixmap(QPixmap(QStringLiteral(":/image/setting_20x20.hover@2x.png")));
    ui->btnCompressSetting->setPressedPixmap(QPixmap(QStringLiteral(":/image/setting_20x20@2x.png")));
    ui->sliderCompressPercent->setBubbleEnabled(true);
}

void AVCompressorPage::initConnections()
{
    connect(ui->btnAddFiles, &QPushButton::clicked, this, &AVCompressorPage::onBtnAddFilesClicked);
    connect(ui->btnAddFilesMore, &QPushButton::clicked, this, &AVCompressorPage::onPopupMenuAddFile);
    connect(ui->btnClearList, &QPushButton::clicked, this, &AVCompressorPage::onBtnClearListClicked);
    connect(ui->btnConvertAll, &QPushButton::clicked, this, &AVCompressorPage::onBtnConvertAllClicked);
    connect(ui->btnCompressSetting, &QPushButton::clicked, this, &AVCompressorPage::onBtnCompressSettingClicked);
    connect(ui->btnProcessing, &QPushButton::clicked, this, &AVCompressorPage::onBtnProcessingClicked);
    connect(ui->btnFinished, &QPushButton::clicked, this, &AVCompressorPage::onBtnFinishedClicked);
    connect(ui->page_processing_add_file, &AddFileWd::sAddFileClicked, this, &AVCompressorPage::onBtnAddFilesClicked);
    connect(ui->page_processing_add_file, &AddFileWd::sFileDropped, this, &AVCompressorPage::onFileDropped);
    connect(ui->page_finished, &FinishedWd::sAddFileClicked, this, &AVCompressorPage::onBtnAddFilesClicked);
    connect(ui->page_finished, &FinishedWd::sFileDropped, this, &AVCompressorPage::onFileDropped);
    connect(ui->listwidget_compressor, &AVCompressorListWidget::sFileDropped, this, &AVCompressorPage::onFileDropped);
    connect(ui->listwidget_compressor, &AVCompressorListWidget::sItemRemoved, this, &AVCompressorPage::updateUI);
    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, this,
        [this](const QString& folder) { PathEditElider::showPath(ui->path_edit, folder); });
    // The history signal carries a convert type, and only entries of this page's type light the
    // badge. The type is read when the signal arrives, so initFinishedList may set it after this
    // connection is made.
    connect(Database::instance(), &Database::sConvertHistoryItemAdded, this,
        [this](const Database::ConvertHistoryItem& item) {
            if (item.convert_type == ui->page_finished->convertType())
                ToolPageSupport::setFinishedBadge(ui->btnFinished, true);
        });
    // A second slot on the same click: onBtnFinishedClicked switches the page, and this one clears
    // the badge.
    connect(ui->btnFinished, &QPushButton::clicked, this,
        [this] { ToolPageSupport::setFinishedBadge(ui->btnFinished, false); });
    connect(ui->btnChangeFolder, &QPushButton::clicked, this, [this] { ToolPageSupport::chooseOutputFolder(this); });
    connect(ui->btnOpenFolder, &QPushButton::clicked, this,
        [] { openLocalFile(StoragePath::instance()->storagePath()); });
    connect(ui->sliderCompressPercent, &QSlider::valueChanged, this, &AVCompressorPage::onSliderValueChanged);
    // Reports for any job in the queue arrive here, not just this page's. That does no harm to the
    // result, since updateUI ignores the arguments and reads the list afresh.
    connect(JobManager::instance(), &JobManager::jobStateChanged, this, &AVCompressorPage::updateUI);
}

void AVCompressorPage::initFinishedList()
{
    ui->page_finished->setConvertType(Database::Compressor);
}

void AVCompressorPage::doAddFileAsync(const QStringList& fileOrFolderList)
{
    ToolPageSupport::startAddOperation(this, m_addFileDialog, fileOrFolderList, supportedMediaExtensions(),
        [this](AVFileParseWorker* worker) {
            // With the page as receiver, a signal sent from the worker thread is queued to the
            // page's thread, where onFileAdded may create widgets and pixmaps.
            connect(worker, &AVFileParseWorker::sFileAdded, this, &AVCompressorPage::onFileAdded);
        },
        [this] { updateUI(); });
}

void AVCompressorPage::onFileAdded(const AVFileParseWorker::AVFileInfo& avFileInfo)
{
    emit sShowPageRequested();
    // click() rather than setChecked(), because the slot that shows the processing page hangs on
    // the clicked signal.
    ui->btnProcessing->click();

    auto* item = new AVConverterListWidgetItem(Database::Compressor);
    item->setSizeHint(QSize(RowWidthHint, RowHeight));
    item->setFilePath(avFileInfo.filePath);
    item->setThumbnail(QPixmap::fromImage(avFileInfo.thumbnail));
    item->setMediaInfo(avFileInfo.probeResult);
    AVOutputFormat format = item->outputFormat();
    format.mediaType = item->isVideo() ? 1 : 0;
    // The output starts with the source's own format: for "Trip.Part1.MOV" the suffix is the text
    // after the last dot, in lower case, "mov", and mediaType is 1 if the entry is a video,
    // otherwise 0.
    format.suffix = QFileInfo(avFileInfo.filePath).suffix().toLower();
    item->setOutputFormat(format);
    // The list owns the entry from here on. It must be in the list before setItemWidget, which
    // then takes over the parentless row.
    ui->listwidget_compressor->addItem(item);

    auto* row = new AVCompressorListItemWidget;
    // The entry is bound first, since taking a setting uses the rates of the row's file and writes
    // the format to the entry.
    row->setItem(item);
    row->setCompressSetting(m_setting);
    row->updateUI();
    ui->listwidget_compressor->setItemWidget(item, row);

    connect(row, &AVCompressorListItemWidget::sRemoveItem, this, &AVCompressorPage::removeItemFromList);
    connect(row, &AVCompressorListItemWidget::sItemFinished, this, &AVCompressorPage::onItemConvertFinished);
    connect(row, &AVCompressorListItemWidget::sListCompressSettingChanged, this,
        &AVCompressorPage::applyCompressSettingToAll);
    ui->listwidget_compressor->scrollToBottom();
    updateUI();
}

void AVCompressorPage::removeItemFromList(QWidget* itemWidget)
{
    ui->listwidget_compressor->removeItemOfWidget(itemWidget);
    setFocus();
    updateUI();
}

void AVCompressorPage::onItemConvertFinished(AVCompressorListItemWidget* item)
{
    // Reached from the row's own signal, so the row's method is still on the call stack until this
    // returns.
    removeItemFromList(item);
}

void AVCompressorPage::updateUI()
{
    // The add-file page and the list page are complements: exactly one of them is set visible.
    // Call this after any change to the number of rows.
    const bool empty = ui->listwidget_compressor->count() == 0;
    ui->page_processing_add_file->setVisible(empty);
    ui->page_processing_list->setVisible(!empty);
    ui->btnConvertAll->setEnabled(!empty);
    ui->btnConvertAll->setText(hasRunningItem() ? tr("Cancel All") : tr("Compress All"));
}

bool AVCompressorPage::hasRunningItem() const
{
    return ui->listwidget_compressor->hasRunningItem();
}

bool AVCompressorPage::isAllFinishedOrFailed() const
{
    return ui->listwidget_compressor->isAllFinishedOrFailed();
}

void AVCompressorPage::onBtnConvertAllClicked()
{
    // The action follows the rows' state at the moment of the click, not the button's text.
    // Cancelling needs a confirmation; starting does not.
    if (hasRunningItem()) {
        QuestionDialog question(tr("Are you sure you want to cancel conversion?"), window());
        question.setCancelButtonText(tr("No"));
        if (ModalRunner::exec(&question) != QDialog::Accepted)
            return;
        ui->listwidget_compressor->cancelAll();
    } else {
        ui->listwidget_compressor->convertAll();
    }
    updateUI();
}

void AVCompressorPage::onBtnAddFilesClicked()
{
    const QStringList files = ToolPageSupport::chooseMediaFiles(this);
    if (!files.isEmpty())
        doAddFileAsync(files);
}

void AVCompressorPage::onBtnAddFolderClicked()
{
    const QString folder = ToolPageSupport::chooseMediaFolder(this);
    if (!folder.isEmpty())
        doAddFileAsync({ folder });
}

void AVCompressorPage::onPopupMenuAddFile()
{
    ToolPageSupport::popupAddFileMenu(this, ui->btnAddFiles, [this] { onBtnAddFilesClicked(); },
        [this] { onBtnAddFolderClicked(); });
}

void AVCompressorPage::onFileDropped(QDropEvent* event)
{
    doAddFileAsync(ToolPageSupport::droppedPaths(event));
}

void AVCompressorPage::onBtnClearListClicked()
{
    // One button serves both tabs. With the Finished tab open it clears the compressor's history
    // and leaves the processing rows alone.
    if (!ui->btnProcessing->isChecked()) {
        ToolPageSupport::clearFinishedList(window(), ui->page_finished, Database::Compressor);
        return;
    }
    if (ui->listwidget_compressor->count() == 0)
        return;
    QuestionDialog question(tr("Do you really want to delete the list?"), window());
    if (ModalRunner::exec(&question) != QDialog::Accepted)
        return;
    ui->listwidget_compressor->clearAll();
    updateUI();
}

void AVCompressorPage::onBtnProcessingClicked()
{
    ui->page_processing->show();
    ui->page_finished->hide();
}

void AVCompressorPage::onBtnFinishedClicked()
{
    ui->page_processing->hide();
    ui->page_finished->show();
    ui->page_finished->clearSearch();
}

void AVCompressorPage::onSliderValueChanged(int value)
{
    // Only the ratio changes; the rest of the setting stays as last confirmed. A value of 65 gives
    // 0.65, and the divisor has to be floating-point, as 65 / 100 in integers would be 0.
    m_setting.ratio = value / 100.0;
    ui->listwidget_compressor->setCompressSettingToIdleItems(m_setting);
}

void AVCompressorPage::onBtnCompressSettingClicked()
{
    AVCompressorItemSettingsDialog dialog(window());
    dialog.setFormatList(ui->listwidget_compressor->mediaMix());
    dialog.setCompressSetting(m_setting);
    // The dialog's setting is read back only on acceptance, so cancelling leaves the page and its
    // rows as they were.
    if (ModalRunner::exec(&dialog) == QDialog::Accepted)
        applyCompressSettingToAll(dialog.compressSetting());
}

void AVCompressorPage::applyCompressSettingToAll(const CompressSetting& setting)
{
    // Stored first, so that files added later start with it too, not just the idle rows served
    // next.
    m_setting = setting;
    ui->listwidget_compressor->setCompressSettingToIdleItems(m_setting);
    // Rounded, not cut off: 0.29 * 100 in double comes out just below 29, which a plain cast would
    // turn into 28.
    const int position = static_cast<int>(std::lround(m_setting.ratio * 100));
    if (position != ui->sliderCompressPercent->value())
        ui->sliderCompressPercent->setValue(position);
}

bool AVCompressorPage::eventFilter(QObject* watched, QEvent* event)
{
    // Watches the three buttons registered in initUI for hover changes. The event then goes on to
    // the base class, so the buttons still handle it themselves.
    ToolPageSupport::updateButtonHover(watched, event, ui->btnOpenFolder, ui->btnChangeFolder, ui->btnClearList);
    return QWidget::eventFilter(watched, event);
}

void AVCompressorPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Retranslating writes the form's texts anew, so the main button needs its state-dependent
        // text back, such as Cancel All while a job runs.
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
