/*
 * Runs the page of unfinished downloads. m_rows keeps a record for each download the page knows,
 * in file id order, while m_list holds row widgets for only a window of neighbouring records,
 * because a row is costly to build. Signals from LibraryBackend add, refresh and retire records;
 * clicks on a row or on the button bar go back to LibraryBackend through onOprateBtnClicked and
 * the remove slots. A record has to be in m_rows before its row is built, since adjacentItem picks
 * the next row by walking that map. The count label doubles as the stored count, and the stacked
 * page follows the number of rows, not of records.
 */
#include "downloader/views/downloading/DownloadingWd.h"

#include "common/core/GAnalytics.h"
#include "common/core/Teardown.h"
#include "common/widgets/AutoCloseFailedBox.h"
#include "common/widgets/AutoCloseMessageBox.h"
#include "common/widgets/Button.h"
#include "common/widgets/QuietMoment.h"
#include "common/widgets/StdIconDropdownGray.h"
#include "common/widgets/StdMessageBox.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/ui/FolderRefusal.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/downloading/DownloadingOperateWd.h"
#include "downloader/views/library/DownloadBaseListWidget.h"
#include "downloader/views/library/LibraryBackend.h"
#include "downloader/views/library/NoFilesYet.h"
#include "downloader/views/paste/ParseUrlGuid.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {


// Keeps the hook in a function-local static, built on first use, and hands it out by reference so
// that setConfirmHook can assign it and confirmDelete can read it.
DownloadingWd::ConfirmHook& confirmOverride()
{
    static DownloadingWd::ConfirmHook hook;
    return hook;
}

bool confirmDelete(const QString& text, QWidget* parent)
{
    // With a hook installed no dialog opens, and the hook's answer is taken as the user's.
    if (confirmOverride())
        return confirmOverride()(text, parent);
    return StdMessageBox::question(text, DownloadingWd::tr("Delete"), DownloadingWd::tr("Cancel"), parent);
}

DownloadingWd::FolderHook& folderOverride()
{
    static DownloadingWd::FolderHook hook;
    return hook;
}

// Returns an empty string when the user cancels, which onChangeFolder takes as "leave the location
// alone". An installed hook replaces the dialog altogether.
QString chooseFolder(QWidget* parent, const QString& start)
{
    if (folderOverride())
        return folderOverride()(parent, start);
    return QFileDialog::getExistingDirectory(
        parent, DownloadingWd::tr("Change file location"), start, QFileDialog::ShowDirsOnly);
}

// The records whose failure was reported, once per run.
QSet<qint64>& reportedFailures()
{
    // Belongs to the process, not to a page, so a page made anew does not report the same failures
    // again. loadAllDbLibraryItemVec fills in the failures of earlier runs and onUpdateLibraryItem
    // checks it before sending.
    static QSet<qint64> failures;
    return failures;
}

void sendEvent(const QString& name)
{
    GAnalytics::instance()->sendEvent(name);
}

} // namespace

// The hook applies to the whole process, not to one page; setting an empty one brings the real
// dialog back.
void DownloadingWd::setConfirmHook(ConfirmHook hook)
{
    confirmOverride() = std::move(hook);
}

void DownloadingWd::setFolderHook(FolderHook hook)
{
    folderOverride() = std::move(hook);
}

DownloadingWd::DownloadingWd(QWidget* parent)
    : QWidget(parent)
{
    // Has to come first: the lines below use the widgets it makes.
    buildForm();
    m_noFiles->hide();
    m_noFiles->showDownloadedHint();
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows are 100 pixels high, so a step of 12 pixels moves the list by roughly an eighth of a
    // row.
    m_list->verticalScrollBar()->setSingleStep(12);
    // Appended to the sheet the list already has; setting the new rule alone would drop the list's
    // own styling.
    m_list->setStyleSheet(m_list->styleSheet() + QStringLiteral("QListWidget::item{ margin-right: 20px;}"));
    setTooltips();
    // There is nothing to start, pause or delete yet. onInsertLibraryItem and
    // loadAllDbLibraryItemVec enable the bar once records arrive.
    m_buttonBar->setEnabled(false);

    // Reaching either end of the scroll bar slides the window of rows by one record, which is how
    // records without a row come into view.
    connect(m_list, &DownloadBaseListWidget::sScrollBarMax, this, &DownloadingWd::onScrollBarMax);
    connect(m_list, &DownloadBaseListWidget::sScrollBarMin, this, &DownloadingWd::onScrollBarMin);
    LibraryBackend* queue = LibraryBackend::instance();
    connect(queue, &LibraryBackend::sInsertLibraryItem, this, &DownloadingWd::onInsertLibraryItem);
    connect(queue, &LibraryBackend::sUpdateLibraryItem, this, &DownloadingWd::onUpdateLibraryItem);
    connect(queue, &LibraryBackend::sArchivesLibraryItem, this, &DownloadingWd::onArchivesLibraryItem);
    connect(queue, &LibraryBackend::sBatchNewItemCount, this, &DownloadingWd::onBatchNewItemCount);
    connect(queue, &LibraryBackend::sReparseAllItems, this, &DownloadingWd::startIdleItems);
    connect(queue, &LibraryBackend::sRemoVevirtualLibraryItem, this, &DownloadingWd::onRemoveVirtualLibraryItem);
    // Raised by a timer, not by the user: it waits until the user is not reaching for something.
    connect(this, &DownloadingWd::sTipChangeSavePath, this,
        [this] { QuietMoment::run(this, [this] { onChangeSavePath(); }); });
    connect(m_startAll, &QPushButton::clicked, this, &DownloadingWd::onStartall);
    connect(m_startAll, &Button::sEnter, this, [this] {
        m_startAll->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/start_all_h_%1.png").arg(editionName())));
    });
    connect(m_startAll, &Button::sLeave, this,
        [this] { m_startAll->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/start_all_n.png"))); });
    connect(m_pauseAll, &QPushButton::clicked, this, &DownloadingWd::onPauseAll);
    connect(m_pauseAll, &Button::sEnter, this, [this] {
        m_pauseAll->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/all_pause_h_%1.png").arg(editionName())));
    });
    connect(m_pauseAll, &Button::sLeave, this,
        [this] { m_pauseAll->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/all_pause_n.png"))); });
    connect(m_emptyAll, &QPushButton::clicked, this, &DownloadingWd::onEmptyall);
    connect(m_openFolder, &QPushButton::clicked, this, &DownloadingWd::onOpenfolderClicked);
    // Makes its own connections for the combo and the setting, and also hands the stored limit to
    // the engine, so the limit holds from the start.
    fillMaxTasksCombo();
    // Lowers the title box's minimum from 300 to 260, which frees 40 pixels for the rest of the
    // header. The box is found by the object name given in buildForm, so the two names must stay
    // equal.
    if (TesselTranslatorManage::instance()->language() == QLatin1String("it"))
        findChild<QWidget*>(QStringLiteral("widget_5"))->setMinimumWidth(260);
    // A new user's queue is empty before the library has loaded: the guide shows from the start.
    updateStackPage();
}

DownloadingWd::~DownloadingWd()
{
    Teardown::detach(this);
}

// Builds the header, the button bar, the separator line and the stacked page in code. The texts
// are left to onLanguageChangedNotify at the end, so they are set in one place for both the first
// showing and a language switch.
void DownloadingWd::buildForm()
{
    setObjectName(QStringLiteral("DownloadingWd"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 24, 0, 0);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("widget_3"));
    header->setFixedHeight(30);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setSpacing(8);
    headerLayout->setContentsMargins(36, 0, 43, 0);
    auto* titleBox = new QWidget(header);
    titleBox->setObjectName(QStringLiteral("widget_5"));
    titleBox->setMinimumWidth(300);
    auto* titleLayout = new QHBoxLayout(titleBox);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    // The title is three labels side by side, "Downloading(", the number and ")", so the number
    // can change without translating or laying out the words again.
    m_title = new QLabel(titleBox);
    m_title->setObjectName(QStringLiteral("downloading_title"));
    m_count = new QLabel(QStringLiteral("0"), titleBox);
    m_count->setObjectName(QStringLiteral("downloadingCnt"));
    m_closeParen = new QLabel(QStringLiteral(")"), titleBox);
    m_closeParen->setObjectName(QStringLiteral("label_2"));
    titleLayout->addWidget(m_title);
    titleLayout->addWidget(m_count);
    titleLayout->addWidget(m_closeParen);
    titleLayout->addStretch();
    m_maxTasksLabel = new QLabel(header);
    m_maxTasksLabel->setObjectName(QStringLiteral("downloading_maxTasksLabel"));
    m_maxTasksLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_maxTasksLabel->setStyleSheet(QStringLiteral("font-size: 14px;\nfont-weight:460;\ncolor: rgba(156, 156, 156, 1);"));
    m_tipBtn = new QLabel(header);
    m_tipBtn->setObjectName(QStringLiteral("tipBtn"));
    m_tipBtn->setFixedSize(20, 20);
    m_tipBtn->setCursor(Qt::PointingHandCursor);
    m_tipBtn->setScaledContents(true);
    m_tipBtn->setPixmap(QPixmap(QStringLiteral(":/image/help.png")));
    m_maxTasks = new StdIconDropdownGray(header);
    m_maxTasks->setObjectName(QStringLiteral("maxDownloadTasksCombo"));
    m_maxTasks->setMinimumSize(130, 30);
    m_maxTasks->setMaximumHeight(30);
    m_maxTasks->setMaxVisibleItems(32);
    headerLayout->addWidget(titleBox);
    // The label takes four parts of the spare width to the combo's one, and its right alignment
    // keeps the text next to the help icon.
    headerLayout->addWidget(m_maxTasksLabel, 4);
    headerLayout->addWidget(m_tipBtn);
    headerLayout->addWidget(m_maxTasks, 1);

    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("widget_4"));
    buttons->setFixedHeight(69);
    auto* buttonsLayout = new QVBoxLayout(buttons);
    buttonsLayout->setSpacing(0);
    buttonsLayout->setContentsMargins(0, 17, 0, 0);
    m_buttonBar = new QWidget(buttons);
    m_buttonBar->setObjectName(QStringLiteral("widget"));
    auto* bar = new QHBoxLayout(m_buttonBar);
    bar->setSpacing(0);
    bar->setContentsMargins(36, 0, 43, 0);
    m_startAll = new Button(m_buttonBar);
    m_startAll->setObjectName(QStringLiteral("downloading_startallBtn"));
    m_startAll->setMinimumSize(104, 28);
    m_startAll->setMaximumHeight(28);
    m_startAll->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/start_all_n.png")));
    m_pauseAll = new Button(m_buttonBar);
    m_pauseAll->setObjectName(QStringLiteral("downloading_pausedAllBtn"));
    m_pauseAll->setMinimumSize(122, 28);
    m_pauseAll->setMaximumHeight(28);
    m_pauseAll->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/all_pause_n.png")));
    // The casts give both list entries one type, which the braced list needs for its element type
    // to be deduced.
    for (QPushButton* button : { static_cast<QPushButton*>(m_startAll), static_cast<QPushButton*>(m_pauseAll) }) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(16, 16));
    }
    m_startAll->setCheckable(true);
    m_emptyAll = new QPushButton(m_buttonBar);
    m_emptyAll->setObjectName(QStringLiteral("downloading_emptyAllBtn"));
    m_openFolder = new QPushButton(m_buttonBar);
    m_openFolder->setObjectName(QStringLiteral("openFileBtn"));
    for (QPushButton* button : { m_emptyAll, m_openFolder }) {
        button->setFixedSize(24, 24);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(16, 16));
    }
    bar->addWidget(m_startAll);
    bar->addSpacing(20);
    bar->addWidget(m_pauseAll);
    bar->addSpacing(20);
    bar->addWidget(m_emptyAll);
    bar->addSpacing(20);
    bar->addWidget(m_openFolder);
    bar->addStretch();
    buttonsLayout->addWidget(m_buttonBar);
    buttonsLayout->addSpacing(21);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("downloading_line_frame"));
    line->setFixedHeight(1);
    line->setFrameShape(QFrame::NoFrame);
    auto* lineLayout = new QHBoxLayout(line);
    lineLayout->setSpacing(0);
    lineLayout->setContentsMargins(36, 0, 36, 0);
    auto* separator = new QLabel(line);
    separator->setObjectName(QStringLiteral("label_6"));
    separator->setStyleSheet(QStringLiteral("background:rgba(234, 239, 243, 1)"));
    lineLayout->addWidget(separator);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("downloading_stackedWidget"));
    m_noFiles = new NoFilesYet(m_stack);
    m_noFiles->setObjectName(QStringLiteral("downloading_nofileswd"));
    auto* listPage = new QWidget(m_stack);
    listPage->setObjectName(QStringLiteral("page_downloading_tab"));
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->setSpacing(0);
    listLayout->setContentsMargins(36, 7, 5, 10);
    m_list = new DownloadBaseListWidget(listPage);
    m_list->setObjectName(QStringLiteral("downloading_tab"));
    listLayout->addWidget(m_list);
    m_guide = new ParseUrlGuid(m_stack);
    m_guide->setObjectName(QStringLiteral("parseGuid"));
    // The order of these three calls fixes the page indexes: 0 is the no-files page, 1 the list, 2
    // the guide. updateStackPage relies on 1 and 2.
    m_stack->addWidget(m_noFiles);
    m_stack->addWidget(listPage);
    m_stack->addWidget(m_guide);
    m_stack->setCurrentIndex(1);

    layout->addWidget(header);
    layout->addWidget(buttons);
    layout->addWidget(line);
    layout->addWidget(m_stack);
    // Last, because it sets the text of widgets made above and measures the buttons. The combo is
    // still empty here, so its filling is skipped and left to the constructor.
    onLanguageChangedNotify();
}

// The 50 pixels on top of the text leave room for the 16 pixel icon and the padding: a text 60
// pixels wide gives a button of 110. A fixed width replaces the minimum set in buildForm, and it
// has to be set again whenever the text changes.
void DownloadingWd::fitButtonWidth(QPushButton* button)
{
    button->setFixedWidth(textWidth(button->text(), button->font()) + 50);
}

void DownloadingWd::setTooltips()
{
    m_tipBtn->setToolTip(smallTextHtml(
        tr("For YouTube download: High intensity can improve speed but may lead to a temporary IP block")));
    m_openFolder->setToolTip(smallTextHtml(tr("Open File Location")));
    m_emptyAll->setToolTip(smallTextHtml(tr("Delete All")));
}

// Sets the page's texts again in the current language. It runs from buildForm too, when there are
// no rows yet, so it may not assume that any exist.
void DownloadingWd::onLanguageChangedNotify()
{
    setWindowTitle(tr("DownloadingWd"));
    m_title->setText(tr("Downloading("));
    m_maxTasksLabel->setText(tr("Max download tasks:"));
    m_startAll->setText(tr("Start All"));
    m_pauseAll->setText(tr("Pause All"));
    setTooltips();
    // An error line is built from the item's code, not kept as a key: it is built again.
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        const RowRecordPtr& record = it.value();
        if (!record || !record->row || !record->row->showsError())
            continue;
        // The queue's own record is preferred, as its error is the current one; the page's record
        // serves when the queue no longer has the item.
        const LibraryItemPtr current = LibraryBackend::instance()->findItemByFileId(it.key(), false);
        const LibraryItemPtr item = current ? current : record->item;
        if (item)
            record->row->setStatusText(item->errorText(), true);
    }
    // An empty combo means the constructor has not filled it yet. Later the entries are rebuilt to
    // be translated, and the choice is read back from the settings.
    if (m_maxTasks->count() > 0)
        fillMaxTasksCombo();
    // Only after the new texts are set, since the width is measured from them.
    fitButtonWidth(m_startAll);
    fitButtonWidth(m_pauseAll);
}

// Reads the number back from the label, the only place it is kept. It can be larger than m_rows
// while a batch is still arriving, so the map's size is no substitute.
int DownloadingWd::shownCount() const
{
    return m_count->text().toInt();
}

int DownloadingWd::stackPage() const
{
    return m_stack->currentIndex();
}

// Gives null for a row outside the list as well as for a list item without a widget.
DownloadingOperateWd* DownloadingWd::rowAt(int row) const
{
    QListWidgetItem* item = m_list->item(row);
    return item ? qobject_cast<DownloadingOperateWd*>(m_list->itemWidget(item)) : nullptr;
}

// Gives null both for an unknown download and for one whose record is outside the window and so
// has no row at present.
DownloadingOperateWd* DownloadingWd::rowOf(qint64 fileId) const
{
    const RowRecordPtr record = m_rows.value(fileId);
    return record ? record->row : nullptr;
}

// Finds a record only if both the page and the queue still know the download. An empty result
// therefore does not mean that m_rows lacks it, which is why the removal of a filed item looks in
// the map directly.
DownloadingWd::RowRecordPtr DownloadingWd::findRow(qint64 fileId) const
{
    const RowRecordPtr record = m_rows.value(fileId);
    if (!record)
        return {};
    const LibraryItemPtr current = LibraryBackend::instance()->findItemByFileId(fileId, false);
    if (!current)
        return {};
    // The page and the queue may hold different objects for one download, so a known download id
    // is copied over to the page's record; -1 is never copied.
    if (current->getDownloadId() != -1 && record->item)
        record->item->setDownloadId(current->getDownloadId());
    return record;
}

// Gives the record next to the window in the map's order, after the last row or before the first,
// or null at the end of the queue. With records 11 to 14 and rows for 12 and 13, below gives 14
// and above gives 11.
LibraryItemPtr DownloadingWd::adjacentItem(bool below) const
{
    // Without rows there is no anchor to start from, so the window begins at the first record.
    if (m_list->count() == 0)
        return m_rows.isEmpty() ? LibraryItemPtr() : m_rows.first()->item;
    const DownloadingOperateWd* anchor = rowAt(below ? m_list->count() - 1 : 0);
    if (!anchor)
        return {};
    auto it = m_rows.constFind(anchor->fileId());
    if (it == m_rows.constEnd())
        return {};
    if (below) {
        ++it;
        return it == m_rows.constEnd() ? LibraryItemPtr() : (*it)->item;
    }
    // Checked before stepping back: an iterator at the beginning must not be decremented.
    if (it == m_rows.constBegin())
        return {};
    --it;
    return (*it)->item;
}

// Builds the row for a record and ties the two together. Callers pass what adjacentItem returned,
// so adding below or above keeps the rows in the map's order. An item that is no longer
// downloading is declined without a sign, and the fill loops notice this by the unchanged row
// count.
void DownloadingWd::insertLibraryItem(const LibraryItemPtr& item, bool append, bool scroll)
{
    if (!item || !item->isDownloading())
        return;
    LibraryBackend::instance()->keepItem(item);
    auto* listItem = new QListWidgetItem;
    listItem->setSizeHint(QSize(0, 100));
    if (append)
        m_list->addItem(listItem);
    else
        m_list->insertItem(0, listItem);
    // Made inside the list's viewport, where the list puts it: moved there from elsewhere, the row
    // and every widget in it would be styled anew.
    auto* row = new DownloadingOperateWd(item->fileId, item->getDownloadFlags(), listItem, item, this,
                                         m_list->viewport());
    row->setProgress(item->getPercent());
    row->setTitle(item->title);
    row->setSizeText(item->sizeText());
    row->setFormat(item->format);
    row->setDuration(item->getDuration());
    row->setErrorCode(item->getHttpCode());
    row->setFavicon(item->favicon);
    row->setLink(item->sourceUrl);
    row->setMediaLocation(item->mediaLocation);
    row->setThumbnail(item->snapshot);
    row->setQualityText(item->qualityBadge());
    row->setQualityVisible(!item->qualityBadge().isEmpty());
    row->setSubtitleVisible(item->hasSubtitleBadge());
    if (item->isMusic())
        row->setLyricsBadge();
    m_list->setItemWidget(listItem, row);
    connect(row, &DownloadingOperateWd::oprateBtnClicked, this, &DownloadingWd::onOprateBtnClicked);
    connect(row, &DownloadingOperateWd::sRemoveItem, this, &DownloadingWd::onOperateWdRemoveItem);
    // A record that had a row before is used again, so a download scrolled out and back in keeps
    // one record throughout.
    RowRecordPtr record = m_rows.value(item->fileId);
    if (!record) {
        record = RowRecordPtr::create();
        record->item = item;
    }
    // Set before the update below, which reaches the widget through the record to fill in state,
    // speed and status line.
    record->row = row;
    record->listItem = listItem;
    onUpdateLibraryItem(item);
    m_rows.insert(item->fileId, record);
    updateStackPage();
    renumberRows();
    if (scroll)
        m_list->scrollToItem(listItem);
}

// Takes away the widget and the list item but leaves the record in m_rows. When the window slides
// that is all that is wanted; callers that drop the download also remove the record from the map.
void DownloadingWd::takeRowOut(const RowRecordPtr& record)
{
    // A record outside the window has no row, so there is nothing to take out.
    if (!record->listItem)
        return;
    const int row = m_list->row(record->listItem);
    QListWidgetItem* item = row >= 0 ? m_list->takeItem(row) : record->listItem;
    if (m_list->itemWidget(item))
        m_list->removeItemWidget(item);
    // Deleted later, not at once, because the call can come from a signal of this very row, whose
    // code is still running.
    if (record->row)
        record->row->deleteLater();
    // takeItem gives up the list's ownership, so the item has to be deleted here.
    delete item;
    // Both pointers now lead to deleted objects or ones about to be. Null marks the record as
    // having no row, so it can be given a new one.
    record->row = nullptr;
    record->listItem = nullptr;
}

// Numbers records by their place in the whole queue, those without a row included. When the window
// starts at the 31st record, its first row therefore shows 31, not 1.
void DownloadingWd::renumberRows()
{
    int number = 1;
    for (const RowRecordPtr& record : qAsConst(m_rows)) {
        if (record->item)
            record->item->listRow[0] = number;
        if (record->row)
            record->row->setIndex(number);
        ++number;
    }
}

// Moves the window one record down: the top row goes and the next record is added below. At the
// end of the queue nothing is taken out, so the window does not shrink there.
void DownloadingWd::onScrollBarMax()
{
    const LibraryItemPtr next = adjacentItem(true);
    if (!next)
        return;
    if (m_list->count() >= WindowSize)
        takeRowOut(m_rows.value(rowAt(0)->fileId()));
    insertLibraryItem(next, true, true);
}

// The mirror of onScrollBarMax: the bottom row makes way for the record before the first one.
void DownloadingWd::onScrollBarMin()
{
    const LibraryItemPtr previous = adjacentItem(false);
    if (!previous)
        return;
    if (m_list->count() >= WindowSize)
        takeRowOut(m_rows.value(rowAt(m_list->count() - 1)->fileId()));
    insertLibraryItem(previous, false, true);
}

// Takes a newly queued download into m_rows and gives it a row if the window has room. A download
// already known is ignored, so an insert announced twice is neither listed nor counted twice.
void DownloadingWd::onInsertLibraryItem(LibraryItemPtr item)
{
    if (!item || !item->isDownloading() || m_rows.contains(item->fileId))
        return;
    m_buttonBar->setEnabled(true);
    LibraryBackend::instance()->keepItem(item);
    const QString format = item->format.toLower();
    if (format == QLatin1String("mp3"))
        sendEvent(QStringLiteral("dl_format_mp3"));
    else if (format == QLatin1String("mp4"))
        sendEvent(QStringLiteral("dl_format_mp4"));
    auto record = RowRecordPtr::create();
    record->item = item;
    // Asked of the settings' database once a page, not once a record: a paste queues hundreds.
    if (!m_pathTipGiven) {
        m_pathTipGiven = true;
        // The setting is stored before the tip appears, so the tip is not planned again even if
        // the program closes within the five seconds.
        Config* config = Config::instance();
        if (!config->getPathTip()) {
            config->setPathTip(true);
            QTimer::singleShot(5000, this, &DownloadingWd::sTipChangeSavePath);
        }
    }
    // Before the row is built, because adjacentItem can only find records that are in the map.
    m_rows.insert(item->fileId, record);
    if (item->getCountsInDownloading())
        updateDownloadingCount(Count::Add);
    // The row goes to whichever record follows the last row, which need not be this one. A full
    // window leaves the record without a row until scrolling or a removal reaches it.
    if (m_list->count() < WindowSize) {
        if (!rowBudgetLeft())
            scheduleFill();
        else if (const LibraryItemPtr next = adjacentItem(true))
            insertLibraryItem(next, true, false);
    }
    renumberRows();
}

// Tells whether this turn of the event loop may build more rows. Both onInsertLibraryItem and
// fillWindow ask it, so they share one allowance per turn.
bool DownloadingWd::rowBudgetLeft()
{
    // A paste of many links queues them all in one turn: building every row of the window in it
    // would hold the window up, so a turn builds rows for so long and leaves the rest to the next.
    if (!m_rowTurn.isValid()) {
        m_rowTurn.start();
        // Fires once control is back in the event loop. The next call then finds the stopwatch
        // invalid and starts a new allowance.
        QTimer::singleShot(0, this, [this] { m_rowTurn.invalidate(); });
    }
    return m_rowTurn.elapsed() < RowBudgetMs;
}

// However many inserts ask for it within a turn, one call of fillWindow is pending at most.
void DownloadingWd::scheduleFill()
{
    if (m_fillPending)
        return;
    m_fillPending = true;
    QTimer::singleShot(0, this, &DownloadingWd::fillWindow);
}

void DownloadingWd::fillWindow()
{
    // Cleared first, or scheduleFill below would take this call for the pending one and the
    // filling would stop half-way.
    m_fillPending = false;
    while (m_list->count() < WindowSize) {
        if (!rowBudgetLeft()) {
            scheduleFill();
            return;
        }
        const LibraryItemPtr next = adjacentItem(true);
        const int before = m_list->count();
        if (next)
            insertLibraryItem(next, true, false);
        // No row was added, either because no record follows or because the record was declined.
        // Asking again would give the same record, so the loop would never end.
        if (m_list->count() == before)
            return;
    }
}

// Copies the state of a download into its row and chooses the status line. It runs on each report
// of the queue and also right after a row is built. A download without a row ends at the look-up;
// its row is filled when it is made.
void DownloadingWd::onUpdateLibraryItem(LibraryItemPtr item)
{
    if (!item || !item->isDownloading())
        return;
    // Comes before the search for a row, so a refused download outside the window is created anew
    // too.
    if (item->getHttpCode() == 403 && countHttp403Retry(*item)) {
        recreateItem(item);
        return;
    }
    const RowRecordPtr record = findRow(item->fileId);
    if (!record || !record->row)
        return;
    DownloadingOperateWd* row = record->row;
    row->setLive(item->isLiveStream());
    row->setDuration(item->getDuration());
    row->setTitle(item->title);
    row->setQualityVisible(!item->qualityBadge().isEmpty());
    row->setQualityText(item->qualityBadge());
    row->setSubtitleVisible(item->hasSubtitleBadge());
    row->setSpeedText(item->speedText());
    row->setSizeText(item->sizeText());
    row->setFormat(item->format);
    row->setProgress(item->getPercent());
    row->setState(item->getDownloadFlags());
    row->setLink(item->sourceUrl);
    row->setErrorCode(item->getHttpCode());
    if (item->showSnapshot == 1)
        row->setThumbnail(item->snapshot);
    row->setFavicon(item->favicon);

    // The first matching bit wins, so the order is the priority. Flags 0x48 hold both waiting
    // (0x8) and failed (0x40): the row says "Waiting in queue" and shows no error. Plain
    // downloading (0x1) matches nothing, which hides the status line.
    const int flags = item->getDownloadFlags();
    QString key;
    bool error = false;
    if (flags & PROGRESS_WAITING)
        key = QLatin1String(QT_TR_NOOP("Waiting in queue"));
    else if (flags & PROGRESS_CONVERTING)
        key = QLatin1String(QT_TR_NOOP("Converting music ..."));
    else if (flags & PROGRESS_MERGING)
        key = QLatin1String(QT_TR_NOOP("Merging video ..."));
    else if (flags & PROGRESS_PAUSED)
        key = QLatin1String(QT_TR_NOOP("Paused"));
    else if (flags & PROGRESS_STOPPED)
        key = QLatin1String(QT_TR_NOOP("Stop"));
    else if ((flags & PROGRESS_FAILED) && !item->isSuccess())
        error = true;
    if (!key.isEmpty()) {
        // QT_TR_NOOP above only marks the words for translation; they are translated here. The row
        // keeps the untranslated key so it can translate it again after a language switch.
        row->setStatusText(tr(key.toUtf8().constData()), false);
        row->statusKey = key;
    } else if (error) {
        row->setStatusText(item->errorText(), true);
        // A failure is announced by several updates, so the event is sent only the first time for
        // a file id.
        if (!reportedFailures().contains(item->fileId)) {
            reportedFailures().insert(item->fileId);
            sendEvent(QStringLiteral("dl_downloads_failed"));
        }
    }
    row->setStatusVisible(!key.isEmpty() || error);
}

// Tells whether a refused link may be created anew, and counts the attempt. The key is made of
// address, format and quality instead of the file id, so the count carries over to the record that
// replaces this one.
bool DownloadingWd::countHttp403Retry(const LibraryItem& item)
{
    const QString key = QStringLiteral("%1_%2_%3").arg(item.sourceUrl, item.format, QString::number(item.specQuality));
    // A key not seen before starts at zero. The reference lets the increment below write straight
    // into the map.
    int& count = m_http403Counts[key];
    // A link that used up its re-creations stays failed for this run: a failure is reported by
    // several updates, and starting the count again would re-create the link without end.
    if (count >= Http403Recreations)
        return false;
    // Counted before the attempt is made, so one that yields no new record uses up a try as well.
    ++count;
    return true;
}

// Replaces a refused download with a new record for the same link and has the link parsed again.
// Callers ask countHttp403Retry first, which keeps this from repeating without end.
void DownloadingWd::recreateItem(const LibraryItemPtr& item)
{
    // Addresses are logged by host only: their queries may carry signatures.
    qInfo() << "[Downloading Delete] http 403" << QUrl(item->sourceUrl).host() << QUrl(item->downloadUrl).host();
    // Clears the 403 on the old record, so a further update of it does not start another
    // re-creation.
    item->setHttpCode(200);
    const QString folder = StoragePath::instance()->getNativeLocation();
    const LibraryItemPtr fresh = LibraryBackend::instance()->recreateItem(item, folder);
    if (!fresh)
        return;
    // The new record is announced before the old one goes. Removing the last row also empties the
    // downloading folder and disables the button bar.
    LibraryBackend::instance()->announceInsert(fresh);
    onOperateWdRemoveItem(item->fileId);
    onSelect(fresh->fileId);
    // mp4 is requested as 2 and every other format as 1.
    Spindrel::instance()->parseUrl(item->format == QLatin1String("mp4") ? 2 : 1, item->sourceUrl, item->specQuality,
        QString(), QString(), folder, false, fresh->parseParam());
}

// Retires a download that has been filed: its row and record go, and the next record below moves
// into the window.
void DownloadingWd::onArchivesLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    // The page's own record, not a look-up: the queue has let the filed record go, and the
    // library's file may still hold its write (another program's lock, a full disk).
    const RowRecordPtr record = m_rows.value(item->fileId);
    if (!record)
        return;
    takeRowOut(record);
    m_rows.remove(item->fileId);
    if (const LibraryItemPtr next = adjacentItem(true))
        insertLibraryItem(next, true, false);
    deleteDownloadingDirIfNoItem();
    updateDownloadingCount(Count::Subtract);
    renumberRows();
    // Checked after the gap had its chance to be filled, so an empty list means no further record
    // took the place.
    if (m_list->count() == 0)
        LibraryBackend::instance()->announceAllTaskComplete();
}

// Drops the item from page and queue. It does not refill the window itself, and a record outside
// the window simply has no row to take out.
void DownloadingWd::onRemoveVirtualLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    if (const RowRecordPtr record = m_rows.value(item->fileId)) {
        takeRowOut(record);
        m_rows.remove(item->fileId);
    }
    LibraryBackend::instance()->deleteLibraryItem(item);
    renumberRows();
    updateDownloadingCount(Count::Subtract);
}

// Merges the stored downloads into a page that may already show newer ones. Records enter m_rows
// first and rows are built afterwards, so the order of the list does not matter.
void DownloadingWd::loadAllDbLibraryItemVec(const QList<LibraryItemPtr>& items)
{
    for (const LibraryItemPtr& item : items) {
        // A link pasted while the library was being read is in the read too, as it was stored
        // then: the page keeps the record it was handed, which the queue keeps driving, and its row.
        if (m_rows.contains(item->fileId))
            continue;
        // One queued before this page was made (a link handed over at start) is driven by the
        // queue's own record: its copy in the read would take the record's place and get none of
        // its reports.
        if (const LibraryItemPtr queued = LibraryBackend::instance()->findItemByFileId(item->fileId, true)) {
            // When the queue holds this very object there is nothing to choose between, and it is
            // restored below like any other.
            if (queued != item && queued->isDownloading()) {
                auto record = RowRecordPtr::create();
                record->item = queued;
                m_rows.insert(item->fileId, record);
                continue;
            }
        }
        item->setRestoredFlags();
        // A failure read back with the record was reported in the run that stored it.
        if (item->storedFailCode != 0)
            reportedFailures().insert(item->fileId);
        auto record = RowRecordPtr::create();
        record->item = item;
        m_rows.insert(item->fileId, record);
        LibraryBackend::instance()->keepItem(item);
    }
    // The window is the first run of the queue in its own order, whatever order the records
    // came in (the library reads the newest first): scrolling then slides it one record at a time.
    while (m_list->count() < WindowSize) {
        const LibraryItemPtr next = adjacentItem(true);
        const int before = m_list->count();
        if (next)
            insertLibraryItem(next, true, false);
        if (m_list->count() == before)
            break;
    }
    // Rows shown before the library arrived are newer than the stored records: the window grows
    // upwards to take in the records before them.
    while (m_list->count() < WindowSize) {
        const LibraryItemPtr previous = adjacentItem(false);
        const int before = m_list->count();
        if (previous)
            insertLibraryItem(previous, false, false);
        if (m_list->count() == before)
            break;
    }
    // Many records came in without being counted one by one, so the number is taken from the map.
    updateDownloadingCount(Count::Recount);
    if (!items.isEmpty())
        m_buttonBar->setEnabled(true);
    // A list of exactly 300 gives no tip; 301 does.
    if (items.size() > 300)
        LibraryBackend::instance()->showLargeDownloadTip();
}

// Starts the downloads whose siteLoginRestart is -1, leaving out those already running.
void DownloadingWd::startIdleItems()
{
    // A copy of the records, because starting one may create it anew, which adds to and removes
    // from m_rows during the loop.
    const QList<RowRecordPtr> records = m_rows.values();
    for (const RowRecordPtr& record : records) {
        if (!record->item || record->item->siteLoginRestart != -1)
            continue;
        // Taking the mark away makes a second signal pass over the same download.
        record->item->siteLoginRestart = 0;
        if (!(record->item->getDownloadFlags() & PROGRESS_DOWNLOADING))
            onOprateBtnClicked(record->item->fileId, PROGRESS_DOWNLOADING);
    }
}

// Add and Subtract step the number shown, while Recount takes the map's size. With 3 records and a
// batch of 50 on its way the label says 53; when one finishes it says 52, where a recount would
// drop the links still to come.
void DownloadingWd::updateDownloadingCount(Count how)
{
    int count = m_rows.size();
    if (how == Count::Add)
        count = shownCount() + 1;
    else if (how == Count::Subtract)
        count = qMax(0, shownCount() - 1);
    m_count->setText(QString::number(count));
    updateStackPage();
    emit sDownloadingCountChanged(count);
}

// Shows the links of a batch that are yet to come together with the records already here: 20
// coming and 5 present give 25. A negative count is taken as none.
void DownloadingWd::onBatchNewItemCount(int count)
{
    const int shown = qMax(0, count) + m_rows.size();
    m_count->setText(QString::number(shown));
    updateStackPage();
    emit sDownloadingCountChanged(shown);
}

// Goes by the rows in the list, so it has to be called after rows are added or removed. The
// no-files page at index 0 is not chosen here.
void DownloadingWd::updateStackPage()
{
    m_stack->setCurrentIndex(m_list->count() == 0 ? 2 : 1);
}

// Empties a folder from the bottom up but spares png, json and zip files, whatever the case of
// their suffix. A folder holding a.tmp and b.PNG loses a.tmp and stays, because of b.PNG.
void DownloadingWd::removeDownloadingFiles(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    // Hidden and system entries are listed too, since one left behind would keep the folder from
    // being removed. Without NoDotAndDotDot the recursion would climb into the parent folder.
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        // Tested before isDir, which answers for the target of a link. Only the link itself is
        // removed; the folder it leads to is not entered.
        if (entry.isSymLink()) {
            QFile::remove(entry.absoluteFilePath());
            continue;
        }
        if (entry.isDir()) {
            removeDownloadingFiles(entry.absoluteFilePath());
            continue;
        }
        const QString suffix = entry.suffix().toLower();
        if (suffix != QLatin1String("png") && suffix != QLatin1String("json") && suffix != QLatin1String("zip"))
            QFile::remove(entry.absoluteFilePath());
    }
    // rmdir removes only an empty folder, so one that still holds spared files remains.
    QDir().rmdir(folder);
}

// Does nothing while a row is left, as its download may still have partial files in the folder.
void DownloadingWd::deleteDownloadingDirIfNoItem()
{
    if (m_list->count() != 0)
        return;
    removeDownloadingFiles(StoragePath::getDownloadingPath());
    StoragePath::getDownloadingPath();
    qDebug() << "deleteDownloadingDirIfNoItem()";
}

// Searches only the rows in the window; a download outside it leaves selection and scrolling as
// they are.
void DownloadingWd::onSelect(qint64 fileId)
{
    for (int row = 0; row < m_list->count(); ++row) {
        const DownloadingOperateWd* widget = rowAt(row);
        if (widget && widget->fileId() == fileId) {
            m_list->scrollToItem(m_list->item(row));
            m_list->setCurrentRow(row);
            return;
        }
    }
}

// The type is the PROGRESS_STATE value of what is wanted, not of the present state. The starting
// kinds all lead to startItem and the pausing kinds to pauseItem. Start All, Pause All and the
// restart after a login pass through here as well.
void DownloadingWd::onOprateBtnClicked(qint64 fileId, int type)
{
    const RowRecordPtr record = findRow(fileId);
    if (!record || !record->item)
        return;
    switch (type) {
    case PROGRESS_DOWNLOADING:
    case PROGRESS_WAITING:
    case PROGRESS_CONVERTING:
    case PROGRESS_MERGING:
        // A download refused with 403 is created anew while it has tries left; after that it is
        // started as it stands.
        if (record->item->getHttpCode() == 403 && countHttp403Retry(*record->item))
            recreateItem(record->item);
        else
            LibraryBackend::instance()->startItem(record->item);
        break;
    case PROGRESS_PAUSED:
    case PROGRESS_PAUSED_CONVERTING:
    case PROGRESS_PAUSED_MERGING:
        LibraryBackend::instance()->pauseItem(record->item);
        break;
    default:
        break;
    }
}

void DownloadingWd::onStartall()
{
    LibraryBackend::instance()->setListLoadersPaused(false);
    // Taken as a copy, since a request may replace records in m_rows during the loop.
    const QList<RowRecordPtr> records = m_rows.values();
    for (const RowRecordPtr& record : records) {
        if (!record->item)
            continue;
        const int flags = record->item->getDownloadFlags();
        // Flags 0x100 (paused while converting) ask for converting to go on, and 0x200 does the
        // same for merging. Flags 0x10 or 0x20 alone mean that work is running, so the record is
        // skipped.
        int request = PROGRESS_DOWNLOADING;
        // A record that is converting or merging cannot start; the others still do.
        if (flags & PROGRESS_PAUSED_CONVERTING)
            request = PROGRESS_CONVERTING;
        else if (flags & PROGRESS_CONVERTING)
            continue;
        if (flags & PROGRESS_PAUSED_MERGING)
            request = PROGRESS_MERGING;
        else if (flags & PROGRESS_MERGING)
            continue;
        onOprateBtnClicked(record->item->fileId, request);
    }
}

// Pauses the list loaders before the downloads, so that the loaders are held while the records are
// gone through.
void DownloadingWd::onPauseAll()
{
    LibraryBackend* queue = LibraryBackend::instance();
    queue->setListLoadersPaused(true);
    // While a batch is still being inserted, pausing the records known so far would not cover the
    // rest, so the queue is told as well.
    if (queue->isBatchInserting())
        queue->setAllPaused(true);
    const QList<RowRecordPtr> records = m_rows.values();
    qDebug() << "onPauseAll size:" << records.size();
    for (const RowRecordPtr& record : records) {
        // A failed row has nothing running to pause; it keeps its failure and the reason shown.
        if (record->item && !record->item->hasFailed())
            onOprateBtnClicked(record->item->fileId, PROGRESS_PAUSED);
    }
    Spindrel::instance()->clearBatchParse();
}

void DownloadingWd::onEmptyall()
{
    // With no rows there is nothing to ask about; only the leftovers in the folder are cleared.
    if (m_list->count() == 0) {
        deleteDownloadingDirIfNoItem();
        return;
    }
    // Raised before the question, so it already holds while the dialog is open. clearQueueWork
    // lowers it again whatever the answer.
    LibraryBackend::instance()->setClearingList(true);
    clearQueueWork(confirmDelete(tr("Do you really want to delete the list?"), this));
}

// Carries out the answer to the question. After a yes, the searches, the batch worker and the list
// loaders are stopped before the rows go, because they could add new records to a list just
// emptied.
void DownloadingWd::clearQueueWork(bool ok)
{
    LibraryBackend* queue = LibraryBackend::instance();
    if (ok) {
        queue->setStopRequested(true);
        Spindrel::instance()->clearActiveSearches();
        queue->stopBatchWorker();
        queue->clearBatchQueue();
        queue->stopListLoaders();
        // The rows are cleared 200 ms later, not in this call, so the rest of this method runs
        // while they are still there.
        QTimer::singleShot(200, this, &DownloadingWd::clearAllRows);
    }
    // Done for both answers: after a cancel too, the flag must come down and the worker be woken.
    queue->setClearingList(false);
    queue->wakeWorker();
    Spindrel::instance()->clearBatchParse();
}

void DownloadingWd::clearAllRows()
{
    // The ids are collected before the map is cleared, since the queue needs them to remove its
    // items.
    const QVector<qint64> fileIds = QVector<qint64>::fromList(m_rows.keys());
    // Cleared ahead of the queue and the list, so a look-up for one of these downloads made
    // meanwhile finds no record, and no record is left pointing to a deleted row.
    m_rows.clear();
    LibraryBackend::instance()->removeItems(fileIds);
    m_list->clear();
    updateDownloadingCount(Count::Recount);
    updateStackPage();
    deleteDownloadingDirIfNoItem();
    m_buttonBar->setEnabled(false);
}

// Removes one download for good, from the page and from the queue. The look-up comes first because
// findRow needs the queue to know the download still.
void DownloadingWd::onOperateWdRemoveItem(qint64 fileId)
{
    const RowRecordPtr record = findRow(fileId);
    if (!record)
        return;
    // Gone from the map before the window is refilled, or adjacentItem could offer the same record
    // again.
    m_rows.remove(fileId);
    takeRowOut(record);
    LibraryBackend::instance()->deleteLibraryItem(record->item);
    if (record->item && record->item->mediaLocation == LibraryItem::PlaylistRow)
        LibraryBackend::instance()->stopListLoaderFor(fileId);
    // The gap is filled from below, or from above when the window is at the end of the queue. With
    // records 11 to 14 and rows for 12 to 14, removing 13 brings in 11.
    if (const LibraryItemPtr next = adjacentItem(true))
        insertLibraryItem(next, true, false);
    else if (const LibraryItemPtr previous = adjacentItem(false))
        insertLibraryItem(previous, false, false);
    updateDownloadingCount(Count::Subtract);
    renumberRows();
    deleteDownloadingDirIfNoItem();
    if (m_list->count() == 0)
        m_buttonBar->setEnabled(false);
}

void DownloadingWd::onChangeFolder()
{
    StoragePath* storage = StoragePath::instance();
    const QString folder = chooseFolder(this, storage->getLocation(false));
    // Either a cancelled choice or a refused folder leaves the stored location unchanged.
    if (folder.isEmpty() || FolderRefusal::refuseUnwritable(folder, this))
        return;
    // The location is stored with a slash at its end.
    storage->setLocation(folder + QLatin1Char('/'));
    AutoCloseMessageBox::showMessage(
        tr("Changed successfully."), QRect(mapToGlobal(QPoint(0, 0)), size()), this, 0, 0, false, true);
    sendEvent(QStringLiteral("set_chage_location_Library"));
}

void DownloadingWd::onChangeSavePath()
{
    const QString location = StoragePath::instance()->getNativeLocation();
    // The font the message shows the path in: shown whole where it fits the box's message line,
    // elided in the middle only beyond it.
    QFont font(QStringLiteral("Poppins"));
    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    // The path is shortened first and escaped afterwards, so the cut goes by the characters seen
    // and cannot split an entity such as the one for an ampersand. The three texts go into one arg
    // call, which replaces them in a single pass, so a "%2" in a folder name stays as it is.
    const QString message
        = QStringLiteral("\n        <div style=\"font-size: 16px; font-weight: 400; line-height: 26px; text-align: center; "
                         "color: #101417\">\n            %1 <br>\n            <span style=\"font-size: 16px; font-weight: "
                         "400; line-height: 26px; text-align: center; color: #797979;\">\n                %2 <br>\n       "
                         "     </span>\n            %3\n        </div>\n    ")
              .arg(tr("Your current download location is"), elideMiddle(location, font, StdMessageBox::messageWidth()).toHtmlEscaped(),
                  tr("You can change it in the Settings."));
    if (StdMessageBox::question(message, tr("Change"), tr("Cancel"), this))
        onChangeFolder();
}

void DownloadingWd::onOpenfolderClicked()
{
    // Said as the Downloaded page's Open File Location says it: without it only the log would tell.
    if (!StoragePath::instance()->openMediaFolder(16))
        AutoCloseFailedBox::showMessage(tr("No file manager could be opened to show this file."),
            QRect(mapToGlobal(QPoint(0, 0)), size()), this, false);
}

// Fills the combo anew, at start and after each language switch, and selects the stored limit.
void DownloadingWd::fillMaxTasksCombo()
{
    Config* config = Config::instance();
    // Disconnected while the entries change: adding the first entry to an empty combo selects
    // index 0, and the slot would store a limit of 1 over, say, a stored 4. It also keeps a refill
    // from connecting the slots twice.
    disconnect(config, &Config::sSettingMaxDownloadTasksChange, this, &DownloadingWd::onSettingMaxDownloadTasksChange);
    disconnect(m_maxTasks, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &DownloadingWd::onMaxDownloadTasksIndexChange);
    m_maxTasks->clear();
    m_maxTasks->addItem(tr("1 Task"));
    m_maxTasks->addItem(tr("2 Tasks"));
    m_maxTasks->addItem(tr("3 Tasks"));
    m_maxTasks->addItem(tr("4 Tasks"));
    m_maxTasks->addItem(tr("5 Tasks"));
    m_maxTasks->addItem(tr("6 Tasks"));
    const int stored = config->getSettingsMaxDownloadTasks();
    // Entries count from 0 and tasks from 1, so a stored 3 selects index 2, "3 Tasks".
    m_maxTasks->setCurrentIndex(stored - 1);
    Spindrel::instance()->setDownloadTask(stored);
    connect(config, &Config::sSettingMaxDownloadTasksChange, this, &DownloadingWd::onSettingMaxDownloadTasksChange);
    connect(m_maxTasks, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &DownloadingWd::onMaxDownloadTasksIndexChange);
}

void DownloadingWd::onMaxDownloadTasksIndexChange(int index)
{
    // Indexes 0 to 5 stand for 1 to 6 tasks; an empty combo reports -1.
    if (index < 0 || index > 5)
        return;
    const int count = index + 1;
    Config* config = Config::instance();
    // An index set to match the stored limit ends here, so it is neither stored again nor sent as
    // an event.
    if (count == config->getSettingsMaxDownloadTasks())
        return;
    config->setSettingsMaxDownloadTasks(count);
    Spindrel::instance()->setDownloadTask(count);
    sendEvent(QStringLiteral("set_concurrent_dl_") + QString::number(count));
}

// Follows a change of the setting. Moving the combo calls onMaxDownloadTasksIndexChange, which
// returns at once when the setting already holds this count.
void DownloadingWd::onSettingMaxDownloadTasksChange(int count)
{
    m_maxTasks->setCurrentIndex(count - 1);
    Spindrel::instance()->setDownloadTask(count);
}

// Presses the operate button of the rows that belong to the given address's site. Records outside
// the window have no row and are passed over.
void DownloadingWd::onContinueDownload(const QString& sourceUrl)
{
    const QString host = QUrl(sourceUrl).host(QUrl::FullyDecoded);
    // Only the rows of the site the user signed in to; an address without a host names no site.
    if (host.isEmpty())
        return;
    const QList<RowRecordPtr> records = m_rows.values();
    for (const RowRecordPtr& record : records) {
        if (!record->row || !record->item)
            continue;
        const QString rowHost = QUrl(record->item->sourceUrl).host(QUrl::FullyDecoded);
        if (rowHost == host || rowHost.endsWith(QLatin1Char('.') + host) || host.endsWith(QLatin1Char('.') + rowHost))
            record->row->onOperateBtnClicked();
    }
}
