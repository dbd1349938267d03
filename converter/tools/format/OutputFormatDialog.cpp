/*
 * Offers output formats on five pages (recent, video, audio, device, web video) and hands the
 * chosen one to a single target or broadcasts it. On the last four, the current row of a key list
 * decides which presets fill the table beside it, and a click on a table row builds an
 * AVOutputFormat, applies it and hides the dialog. Video rows carry their VideoFormat in the first
 * cell, while audio rows are tied to m_audioQualities by row number. A caller names the target
 * first and the marked format second, because naming a target drops the mark.
 */
#include "converter/tools/format/OutputFormatDialog.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/KitServices.h"
#include "converter/tools/format/CustomOutputSettingsDialog.h"
#include "converter/tools/format/IOutputFormatChangable.h"
#include "converter/tools/format/OutputFormatPresets.h"
#include "converter/tools/format/OutputFormatRecently.h"
#include "converter/widgets/TableRowHoverDelegate.h"
#include "ui_OutputFormatDialog.h"

#include <QButtonGroup>
#include <QDebug>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

constexpr int RowHeight = 48;
// The first item of a row carries the row's whole value: a VideoFormat under VideoRole in the
// preset tables, an AVOutputFormat under RecentRole in the recent table. Choosing and removing
// read it back from there.
constexpr int VideoRole = Qt::UserRole;
constexpr int RecentRole = Qt::UserRole + 1;
constexpr int RecentDeleteColumn = 4;
constexpr int VideoDeleteColumn = 3;

const QString VideoIcon = QStringLiteral(":/image/dialog.outputformat.video.png");
const QString AudioIcon = QStringLiteral(":/image/dialog.outputformat.audio.png");
const QString VideoRowIcon = QStringLiteral(":/image/dialog.outputformat.videoformat.png");
const QString AudioRowIcon = QStringLiteral(":/image/dialog.outputformat.audioformat.png");

QTableWidgetItem* iconItem(const QString& icon)
{
    return new QTableWidgetItem(QIcon(icon), QString());
}

QTableWidgetItem* textItem(const QString& text)
{
    return new QTableWidgetItem(text);
}

// The number of widths sets the number of columns, so a table with a delete column needs a width
// for it too. With stretchLast the last width is overruled by the space left.
void prepareTable(QTableWidget* table, const QList<int>& columnWidths, bool stretchLast)
{
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(stretchLast);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setDefaultSectionSize(RowHeight);
    table->setIconSize(QSize(24, 24));
    table->setColumnCount(columnWidths.size());
    for (int column = 0; column < columnWidths.size(); ++column)
        table->setColumnWidth(column, columnWidths.at(column));
    table->setItemDelegate(new TableRowHoverDelegate(table, table));
}

} // namespace

// The QPointer becomes null when the main window deletes the dialog as its child, so a later call
// builds a new one instead of returning a dangling pointer.
OutputFormatDialog* OutputFormatDialog::instance()
{
    static QPointer<OutputFormatDialog> s_instance;
    if (!s_instance)
        s_instance = new OutputFormatDialog(KitServices::mainWindow());
    return s_instance;
}

// The order matters: the preset maps are built before initUI() fills tables from them, and the
// widgets are connected only after that, so filling the lists triggers none of the slots.
OutputFormatDialog::OutputFormatDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::OutputFormatDialog>())
    , m_currentAudioSuffix(QStringLiteral("MP3"))
    , m_currentVideoSuffix(QStringLiteral("MP4"))
    , m_currentGroup(tr("Apple"))
{
    qRegisterMetaType<AVOutputFormat>("AVOutputFormat");
    qRegisterMetaType<VideoFormat>("VideoFormat");

    buildVideoFormats();
    buildAudioFormats();
    buildDeviceFormats();
    buildWebVideoFormats();
    initUI();
    initConnections();
    connect(OutputFormatRecently::instance(), &OutputFormatRecently::dataChanged, this,
        &OutputFormatDialog::loadRecentlyFormats);
}

OutputFormatDialog::~OutputFormatDialog()
{
    Teardown::detach(this);
}

// Forgets the mark of the previous target before taking the new one. A null target is allowed and
// means that choices go out through the outputFormatChanged signal.
void OutputFormatDialog::setOutputFormatChangable(IOutputFormatChangable* target)
{
    m_marked.reset();
    clearMarks();
    m_target = target;
    // The interface does not derive from QObject, so this is a cast across to the other base of
    // the target's real class; it gives null when there is none.
    m_targetObject = dynamic_cast<QObject*>(target);
    if (target && !m_targetObject) {
        qWarning() << "[Output format] a target must be a QObject; choices will be broadcast";
        m_target = nullptr;
    }
}

// The format is kept as well as shown, because showEvent() marks it again on opening.
void OutputFormatDialog::setMarkedFormat(const AVOutputFormat& format)
{
    m_marked = format;
    showMarkedFormat();
}

// Only the highlight goes. Choices are made by cellClicked, which neither clearing nor selecting
// rows in code emits, so marking can't apply a format by accident.
void OutputFormatDialog::clearMarks()
{
    for (QTableWidget* table :
        { ui->tableRecently, ui->tableVideoFormat, ui->tableAudioFormat, ui->tableDeviceFormat, ui->tableWebVideo })
        table->clearSelection();
}

// Makes the key current in its list, then selects and centres the first table row that matches.
// Returns false when the key is negative or no row matches; in the second case the key stays
// current.
bool OutputFormatDialog::markIn(
    QListWidget* list, int key, QTableWidget* table, const std::function<bool(int row)>& matches)
{
    if (key < 0)
        return false;
    // This must come before the scan: a change of current row runs the connected slot at once,
    // which refills the table with this key's rows. If the key was already current, no signal
    // comes and the rows are there already.
    list->setCurrentRow(key);
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!matches(row))
            continue;
        table->selectRow(row);
        table->scrollToItem(table->item(row, 0), QAbstractItemView::PositionAtCenter);
        return true;
    }
    return false;
}

void OutputFormatDialog::showMarkedFormat()
{
    clearMarks();
    if (!m_marked)
        return;
    const AVOutputFormat& format = *m_marked;
    // Ignores case, so a format stored as "mp4" finds the key "MP4". The -1 for an unknown text
    // makes markIn() give up without touching the list.
    const auto keyOf = [](const QListWidget* list, const QString& text) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().compare(text, Qt::CaseInsensitive) == 0)
                return row;
        }
        return -1;
    };
    const auto videoAt = [](const QTableWidget* table, int row) {
        const QTableWidgetItem* item = table->item(row, 0);
        return item ? item->data(VideoRole).value<VideoFormat>() : VideoFormat();
    };
    // A device or web-video preset is found under the key whose rows hold it.
    const auto groupOf = [](const QListWidget* list, const QMap<QString, QList<VideoFormat>>& groups,
                             const VideoFormat& video) {
        // The first group that holds the preset wins, so one listed under two groups is marked
        // under the earlier.
        for (int row = 0; row < list->count(); ++row) {
            if (groups.value(list->item(row)->text()).contains(video))
                return row;
        }
        return -1;
    };

    // The tests run from the specific to the general: a video with a nonzero kind goes to the
    // device page even if it also has a group, and one with neither falls through to the plain
    // video page. Other media types stay unmarked. The click on the tab button switches the page
    // as a user's click would.
    if (format.mediaType == 0) {
        ui->btnAudio->click();
        // Qualities are told apart by their level; their labels follow the language.
        markIn(ui->listAudio, keyOf(ui->listAudio, format.suffix), ui->tableAudioFormat, [&](int row) {
            // The table can hold more rows than there are qualities, so the row is checked before
            // it is used as an index.
            return row < m_audioQualities.size() && m_audioQualities.at(row).quality == format.audio.quality;
        });
    } else if (format.mediaType == 1 && format.video.kind != 0) {
        ui->btnDevice->click();
        markIn(ui->listDevice, groupOf(ui->listDevice, m_deviceFormats, format.video), ui->tableDeviceFormat,
            [&](int row) { return videoAt(ui->tableDeviceFormat, row) == format.video; });
    } else if (format.mediaType == 1 && !format.video.group.isEmpty()) {
        ui->btnWebVideo->click();
        markIn(ui->listWebVideo, groupOf(ui->listWebVideo, m_webVideoFormats, format.video), ui->tableWebVideo,
            [&](int row) { return videoAt(ui->tableWebVideo, row) == format.video; });
    } else if (format.mediaType == 1) {
        ui->btnVideo->click();
        markIn(ui->listVideo, keyOf(ui->listVideo, format.suffix), ui->tableVideoFormat,
            [&](int row) { return videoAt(ui->tableVideoFormat, row) == format.video; });
    }
}

// Takes the same path as a click on the first audio row, so it also applies the format and hides
// the dialog. The suffix is the current one, not necessarily the first in the list, and nothing
// happens while the table is empty.
void OutputFormatDialog::selectFirstAudioFormat()
{
    ui->btnAudio->click();
    onSelectAudioFormat(0, 0);
}

// Swallows Enter in the four search edits. Passed on, it would reach QDialog, which answers it by
// pressing its default button.
bool OutputFormatDialog::eventFilter(QObject* obj, QEvent* event)
{
    if (event->type() == QEvent::KeyPress
        && (obj == ui->lineEditSearchAudio || obj == ui->lineEditSearchDevice
            || obj == ui->lineEditSearchVideo || obj == ui->lineEditSearchWebVideo)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(obj, event);
}

void OutputFormatDialog::mousePressEvent(QMouseEvent* event)
{
    // The plain widget handling closes a popup when the press lies outside it.
    QWidget::mousePressEvent(event);
}

void OutputFormatDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // An edit that was already empty emits nothing, so its page keeps the key chosen last; one
    // that held text runs its filter again, which shows all keys.
    ui->lineEditSearchAudio->clear();
    ui->lineEditSearchDevice->clear();
    ui->lineEditSearchVideo->clear();
    ui->lineEditSearchWebVideo->clear();
    // Clearing a search makes its first key current again.
    showMarkedFormat();
}

void OutputFormatDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The preset rows hold texts translated when they were filled; the dialog lives as long as
        // the window, so fill the shown suffixes again in the new language.
        buildAudioFormats();
        // The slots are called directly because setting the same current row again would emit no
        // signal. A row of -1, left by a search without a match, has nothing to refill. The video
        // slot rebuilds its own presets, so only the audio ones are rebuilt above.
        if (ui->listAudio->currentRow() >= 0)
            onAudioSuffixChanged(ui->listAudio->currentRow());
        if (ui->listVideo->currentRow() >= 0)
            onVideoSuffixChanged(ui->listVideo->currentRow());
        return;
    }
    QDialog::changeEvent(event);
}

void OutputFormatDialog::initUI()
{
    ui->setupUi(this);

    auto* shadow = new QGraphicsDropShadowEffect(ui->centerWidget);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 0);
    ui->centerWidget->setGraphicsEffect(shadow);

    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // The press that closes the popup is not passed on to the widget under it, so clicking away
    // does not also press a button there.
    setAttribute(Qt::WA_NoMouseReplay);
    setAttribute(Qt::WA_TranslucentBackground);
    CompositorWatch::followWithLayoutMargins(this);
    // Without the band the window is the card, whose rounded corners would show black.
    CompositorWatch::followWithRoundedCorners(this, CardRadius);

    // The init calls below read the preset maps, so those must have been built by now.
    initRecentlyTable();
    initVideoList();
    initAudioList();
    initDeviceList();
    initWebVideoList();
    initTabButtons();

    ui->lineEditSearchAudio->installEventFilter(this);
    ui->lineEditSearchDevice->installEventFilter(this);
    ui->lineEditSearchVideo->installEventFilter(this);
    ui->lineEditSearchWebVideo->installEventFilter(this);
}

void OutputFormatDialog::initConnections()
{
    connect(ui->lineEditSearchAudio, &QLineEdit::textChanged, this, &OutputFormatDialog::onFilterAudio);
    connect(ui->listAudio, &QListWidget::currentRowChanged, this, &OutputFormatDialog::onAudioSuffixChanged);
    connect(ui->tableAudioFormat, &QTableWidget::cellClicked, this, &OutputFormatDialog::onSelectAudioFormat);

    connect(ui->lineEditSearchVideo, &QLineEdit::textChanged, this, &OutputFormatDialog::onFilterVideo);
    connect(ui->listVideo, &QListWidget::currentRowChanged, this, &OutputFormatDialog::onVideoSuffixChanged);
    connect(ui->tableVideoFormat, &QTableWidget::cellClicked, this, &OutputFormatDialog::onSelectVideoFormat);

    connect(ui->lineEditSearchDevice, &QLineEdit::textChanged, this, &OutputFormatDialog::onFilterDevice);
    connect(
        ui->listDevice, &QListWidget::currentRowChanged, this, &OutputFormatDialog::onDeviceSuffixChanged);
    connect(
        ui->tableDeviceFormat, &QTableWidget::cellClicked, this, &OutputFormatDialog::onSelectDeviceFormat);

    connect(ui->lineEditSearchWebVideo, &QLineEdit::textChanged, this, &OutputFormatDialog::onFilterWebVideo);
    connect(ui->listWebVideo, &QListWidget::currentRowChanged, this,
        &OutputFormatDialog::onWebVideoSuffixChanged);
    connect(ui->tableWebVideo, &QTableWidget::cellClicked, this, &OutputFormatDialog::onSelectWebVideoFormat);

    connect(ui->tableRecently, &QTableWidget::cellClicked, this, &OutputFormatDialog::onSelectRecentlyFormat);
    connect(ui->btnAddVideoCustomSettings, &QPushButton::clicked, this,
        &OutputFormatDialog::onVideoCustomSettingClicked);

    const QList<QPair<QPushButton*, QWidget*>> tabs {
        { ui->btnRecent, ui->stackedWidgetRecently },
        { ui->btnVideo, ui->stackedWidgetVideo },
        { ui->btnAudio, ui->stackedWidgetAudio },
        { ui->btnDevice, ui->stackedWidgetDevice },
        { ui->btnWebVideo, ui->stackedWidgetWebVideo },
    };
    for (const auto& tab : tabs) {
        // The lambda captures this copy of the pointer by value; a reference into the local list
        // would dangle once the function returns.
        QWidget* page = tab.second;
        connect(tab.first, &QPushButton::clicked, this,
            [this, page] { ui->stackedWidget->setCurrentWidget(page); });
    }
}

void OutputFormatDialog::initRecentlyTable()
{
    QTableWidget* table = ui->tableRecently;
    // The fifth column, 64 wide, is RecentDeleteColumn and holds the remove button.
    prepareTable(table, { 56, 100, 160, 160, 64 }, false);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalScrollBar()->setEnabled(false);
    loadRecentlyFormats();
}

// Rebuilds the whole table from the store, at start and again on the store's dataChanged. Entries
// that are neither audio (0) nor video (1) are left out, so a row number is not an index into the
// store's list.
void OutputFormatDialog::loadRecentlyFormats()
{
    QTableWidget* table = ui->tableRecently;
    table->setRowCount(0);

    OutputFormatRecently* store = OutputFormatRecently::instance();
    store->load();
    const QList<AVOutputFormat> formats = store->list();
    for (const AVOutputFormat& format : formats) {
        if (format.mediaType != 0 && format.mediaType != 1)
            continue;
        const bool video = format.mediaType == 1;
        const int row = table->rowCount();
        table->insertRow(row);
        QTableWidgetItem* first = iconItem(video ? VideoRowIcon : AudioRowIcon);
        first->setData(RecentRole, QVariant::fromValue(format));
        table->setItem(row, 0, first);
        if (video) {
            // A video's quality text fills two columns, and when it is empty only the second of
            // them says "Auto". Audio rows put the suffix first and the display name in the next
            // column.
            const QString quality = format.qualityText();
            table->setItem(row, 1, textItem(format.displayName()));
            table->setItem(row, 2, textItem(quality));
            table->setItem(row, 3, textItem(quality.isEmpty() ? tr("Auto") : quality));
        } else {
            table->setItem(row, 1, textItem(format.suffix));
            table->setItem(row, 2, textItem(format.displayName()));
            table->setItem(row, 3, textItem(format.qualityText()));
        }
        table->setItem(row, RecentDeleteColumn, textItem(QString()));
        QPushButton* remove
            = addDeleteButton(table, row, RecentDeleteColumn, QStringLiteral("btnDeleteRecently"));
        if (video)
            remove->setCursor(Qt::PointingHandCursor);
        connect(remove, &QPushButton::clicked, this, &OutputFormatDialog::onRemoveRecentRow);
        table->setRowHeight(row, RowHeight);
    }
}

void OutputFormatDialog::initVideoList()
{
    // The fourth width belongs to VideoDeleteColumn, which the other preset tables do not have.
    initPresetList(ui->listVideo, OutputFormatPresets::videoSuffixes(), VideoIcon, ui->tableVideoFormat,
        { 56, 159, 100, 50 });
    // The list's signal is not connected yet, so the table for the first key is filled by hand.
    // The other three lists do the same.
    onVideoSuffixChanged(0);
}

void OutputFormatDialog::initAudioList()
{
    initPresetList(
        ui->listAudio, OutputFormatPresets::audioSuffixes(), AudioIcon, ui->tableAudioFormat, { 56, 159, 0 });
    onAudioSuffixChanged(0);
}

void OutputFormatDialog::initDeviceList()
{
    // The last width can be 0 because initPresetList() has the last column stretch.
    initPresetList(ui->listDevice, OutputFormatPresets::deviceGroups(), VideoIcon, ui->tableDeviceFormat,
        { 56, 159, 0 });
    onDeviceSuffixChanged(0);
}

void OutputFormatDialog::initWebVideoList()
{
    initPresetList(
        ui->listWebVideo, OutputFormatPresets::webVideoSites(), VideoIcon, ui->tableWebVideo, { 56, 159, 0 });
    onWebVideoSuffixChanged(0);
}

void OutputFormatDialog::initPresetList(QListWidget* list, const QStringList& entries, const QString& icon,
    QTableWidget* table, const QList<int>& columnWidths)
{
    list->setIconSize(QSize(32, 32));
    for (const QString& entry : entries)
        list->addItem(new QListWidgetItem(QIcon(icon), entry));
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->updateGeometry();

    prepareTable(table, columnWidths, true);
    list->setCurrentRow(0);
}

void OutputFormatDialog::initTabButtons()
{
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QPushButton* button :
        { ui->btnRecent, ui->btnVideo, ui->btnAudio, ui->btnDevice, ui->btnWebVideo }) {
        button->setCheckable(true);
        group->addButton(button);
    }
    // During initUI() the button is not yet connected to its page, so this click only checks it
    // and the page is set separately.
    ui->btnVideo->click();
    ui->stackedWidget->setCurrentWidget(ui->stackedWidgetVideo);
}

// A choice takes one route only: the target when both its interface and its QObject pointer are
// set, otherwise the signal. Listeners of the signal therefore hear nothing while a target is in
// place.
void OutputFormatDialog::applyOutputFormat(const AVOutputFormat& format)
{
    if (m_target && m_targetObject)
        m_target->setOutputFormat(format);
    else
        emit outputFormatChanged(format);
}

// Replaces the whole map, which also discards user sizes added to it. onVideoSuffixChanged()
// depends on that to load them afresh without doubling them.
void OutputFormatDialog::buildVideoFormats()
{
    m_videoFormats = OutputFormatPresets::videoFormats();
}

// A clicked audio row serves as an index into m_audioQualities, so the formats of a suffix must
// come in the same order as the qualities.
void OutputFormatDialog::buildAudioFormats()
{
    m_audioQualities = OutputFormatPresets::audioQualities();
    m_audioFormats = OutputFormatPresets::audioFormats();
}

void OutputFormatDialog::buildDeviceFormats()
{
    m_deviceFormats = OutputFormatPresets::deviceFormats();
}

void OutputFormatDialog::buildWebVideoFormats()
{
    m_webVideoFormats = OutputFormatPresets::webVideoFormats();
}

// Fills columns 0 to 2 and stores the format itself in the first item, so a later choice needs no
// lookup in the maps. A delete column is left to the caller.
void OutputFormatDialog::fillPresetTable(QTableWidget* table, const QList<VideoFormat>& formats)
{
    table->setRowCount(0);
    for (const VideoFormat& format : formats) {
        const int row = table->rowCount();
        table->insertRow(row);
        QTableWidgetItem* first = iconItem(VideoRowIcon);
        first->setData(VideoRole, QVariant::fromValue(format));
        table->setItem(row, 0, first);
        table->setItem(row, 1, textItem(format.description()));
        table->setItem(row, 2, textItem(format.resolutionText()));
        table->setRowHeight(row, RowHeight);
    }
}

QPushButton* OutputFormatDialog::addDeleteButton(
    QTableWidget* table, int row, int column, const QString& objectName)
{
    // The holder centres the button in its cell; the style sheet sizes it by its object name.
    auto* holder = new QWidget;
    // Column rules of the Video page would otherwise draw a border on the holder.
    holder->setStyleSheet(QStringLiteral("border: none;"));
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* button = new QPushButton(holder);
    button->setObjectName(objectName);
    button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(button, 0, Qt::AlignCenter);
    // The table takes ownership of the holder, and the button goes with it when the row is
    // removed. The cell's widget is the holder and not the button, which is why rowOfCellWidget()
    // also looks at ancestors.
    table->setCellWidget(row, column, holder);
    return button;
}

// The row is searched for at the time of the click, since a number remembered from creation goes
// stale: once row 1 is removed, the button made for row 3 sits in row 2. Returns -1 when no cell
// holds the widget.
int OutputFormatDialog::rowOfCellWidget(QTableWidget* table, int column, QWidget* widget)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        QWidget* cell = table->cellWidget(row, column);
        if (cell && (cell == widget || cell->isAncestorOf(widget)))
            return row;
    }
    return -1;
}

// Keys are hidden rather than removed, so row numbers stay valid. The first match becomes current
// even if the former choice still matches: with MP4 and MKV in that order, typing "mk" hides row 0
// and makes row 1 current.
void OutputFormatDialog::filterList(QListWidget* list, const QString& text)
{
    int firstVisible = -1;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const bool visible = item->text().contains(text, Qt::CaseInsensitive);
        item->setHidden(!visible);
        if (visible && firstVisible < 0)
            firstVisible = row;
    }
    // With no match nothing is chosen, so the presets of the last choice leave the table too.
    list->setCurrentRow(firstVisible);
}

// Works only as a slot of the button's signal, because sender() is null in a direct call and the
// function then returns.
void OutputFormatDialog::onRemoveRecentRow()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    const int row = rowOfCellWidget(ui->tableRecently, RecentDeleteColumn, button);
    if (row < 0)
        return;
    // Copied out first, because removing the row deletes the item that holds it.
    const AVOutputFormat shown = ui->tableRecently->item(row, 0)->data(RecentRole).value<AVOutputFormat>();
    ui->tableRecently->removeRow(row);

    // The entry is found by what the row shows, not by its place: rows skip entries of other kinds.
    OutputFormatRecently* store = OutputFormatRecently::instance();
    store->removeAt(store->list().indexOf(shown));
    store->save();
}

// Table rows and the suffix's list run in step, presets first and user sizes after them, so the
// row doubles as the list index. That holds because onVideoSuffixChanged() fills the table
// straight from this list.
void OutputFormatDialog::onRemoveVideoRow()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    const int row = rowOfCellWidget(ui->tableVideoFormat, VideoDeleteColumn, button);
    if (row < 0)
        return;
    const VideoFormat shown = ui->tableVideoFormat->item(row, 0)->data(VideoRole).value<VideoFormat>();
    ui->tableVideoFormat->removeRow(row);

    QList<VideoFormat> formats = m_videoFormats.value(m_currentVideoSuffix);
    // The entry goes only if it is a user size and equals what the row showed, so a preset can't
    // be dropped by a row that is out of step.
    if (row < formats.size() && formats.at(row).custom && formats.at(row) == shown)
        formats.removeAt(row);
    m_videoFormats.insert(m_currentVideoSuffix, formats);
    // Rewrites the stored array for the suffix from the shortened list; the presets still in it
    // are skipped there.
    CustomOutputSettingsDialog::saveCustomVideoFormats(m_currentVideoSuffix, formats);
}

void OutputFormatDialog::onFilterAudio(const QString& text)
{
    filterList(ui->listAudio, text);
}

// The table is emptied before the key is looked up, so row -1 from a search without a match leaves
// it empty. The current suffix then keeps its last value.
void OutputFormatDialog::onAudioSuffixChanged(int rowIndex)
{
    QTableWidget* table = ui->tableAudioFormat;
    table->setRowCount(0);
    QListWidgetItem* item = ui->listAudio->item(rowIndex);
    if (!item)
        return;
    m_currentAudioSuffix = item->text();
    const QList<AVAudioFormat> formats = m_audioFormats.value(m_currentAudioSuffix);
    for (const AVAudioFormat& format : formats) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, iconItem(AudioRowIcon));
        table->setItem(row, 1, textItem(format.description));
        table->setItem(
            row, 2, textItem(OutputFormatPresets::audioRowQualityText(m_currentAudioSuffix, format.quality)));
        table->setRowHeight(row, RowHeight);
    }
}

void OutputFormatDialog::onSelectAudioFormat(int row, int col)
{
    // The check against the table's own row count covers the direct call from
    // selectFirstAudioFormat() while a search has emptied the table.
    if (row < 0 || row >= m_audioQualities.size() || row >= ui->tableAudioFormat->rowCount())
        return;
    AVOutputFormat format;
    format.mediaType = 0;
    format.suffix = m_currentAudioSuffix;
    format.audio = m_audioQualities.at(row);
    applyOutputFormat(format);
    hide();
}

void OutputFormatDialog::onFilterVideo(const QString& text)
{
    filterList(ui->listVideo, text);
}

// Shows the built-in presets of the suffix followed by the user's stored sizes. The file is read
// again on each change of key, so the table reflects what was last saved.
void OutputFormatDialog::onVideoSuffixChanged(int rowIndex)
{
    ui->tableVideoFormat->setRowCount(0);
    QListWidgetItem* item = ui->listVideo->item(rowIndex);
    if (!item)
        return;
    m_currentVideoSuffix = item->text();
    buildVideoFormats();
    // The operator adds an empty entry for a suffix without presets, so user sizes can be appended
    // there too. The reference stays valid below because the map itself is not changed again.
    QList<VideoFormat>& formats = m_videoFormats[m_currentVideoSuffix];
    formats.append(CustomOutputSettingsDialog::loadCustomVideoFormats(m_currentVideoSuffix));

    fillPresetTable(ui->tableVideoFormat, formats);
    for (int row = 0; row < formats.size(); ++row) {
        ui->tableVideoFormat->setItem(row, VideoDeleteColumn, textItem(QString()));
        if (!formats.at(row).custom)
            continue;
        QPushButton* remove = addDeleteButton(
            ui->tableVideoFormat, row, VideoDeleteColumn, QStringLiteral("btnDeleteVideoFormat"));
        remove->setToolTip(tr("Remove"));
        remove->setCursor(Qt::PointingHandCursor);
        connect(remove, &QPushButton::clicked, this, &OutputFormatDialog::onRemoveVideoRow);
    }
}

// The video, device and web video pages all choose through here. The format comes from the row's
// first item; a row without one changes nothing and leaves the dialog open.
void OutputFormatDialog::chooseVideoPreset(const QTableWidget* table, int row, const QString& suffix)
{
    const QTableWidgetItem* item = table->item(row, 0);
    if (!item)
        return;
    AVOutputFormat format;
    format.mediaType = 1;
    format.suffix = suffix;
    format.video = item->data(VideoRole).value<VideoFormat>();
    applyOutputFormat(format);
    hide();
}

void OutputFormatDialog::onSelectVideoFormat(int row, int col)
{
    Q_UNUSED(col)
    chooseVideoPreset(ui->tableVideoFormat, row, m_currentVideoSuffix);
}

void OutputFormatDialog::onFilterDevice(const QString& text)
{
    filterList(ui->listDevice, text);
}

void OutputFormatDialog::onDeviceSuffixChanged(int rowIndex)
{
    QListWidgetItem* item = ui->listDevice->item(rowIndex);
    // m_currentGroup is shared with the web video page, which is harmless here because each slot
    // sets it just before reading it. Without an item it keeps its old value and the table gets an
    // empty list.
    if (item)
        m_currentGroup = item->text();
    fillPresetTable(ui->tableDeviceFormat, item ? m_deviceFormats.value(m_currentGroup) : QList<VideoFormat>());
}

// The key of this page names a device group rather than a file suffix, so the choice goes out as
// MP4. The web video page does likewise for its sites.
void OutputFormatDialog::onSelectDeviceFormat(int row, int col)
{
    Q_UNUSED(col)
    chooseVideoPreset(ui->tableDeviceFormat, row, QStringLiteral("MP4"));
}

void OutputFormatDialog::onFilterWebVideo(const QString& text)
{
    filterList(ui->listWebVideo, text);
}

void OutputFormatDialog::onWebVideoSuffixChanged(int rowIndex)
{
    QListWidgetItem* item = ui->listWebVideo->item(rowIndex);
    if (item)
        m_currentGroup = item->text();
    fillPresetTable(ui->tableWebVideo, item ? m_webVideoFormats.value(m_currentGroup) : QList<VideoFormat>());
}

void OutputFormatDialog::onSelectWebVideoFormat(int row, int col)
{
    Q_UNUSED(col)
    chooseVideoPreset(ui->tableWebVideo, row, QStringLiteral("MP4"));
}

// A click that lands in the delete column beside the button must not choose the format. The stored
// format is applied whole, for audio and video alike.
void OutputFormatDialog::onSelectRecentlyFormat(int row, int col)
{
    if (col == RecentDeleteColumn)
        return;
    const QTableWidgetItem* item = ui->tableRecently->item(row, 0);
    if (!item)
        return;
    applyOutputFormat(item->data(RecentRole).value<AVOutputFormat>());
    hide();
}

// The list already holds the sizes loaded for this suffix, so saving it with the new one appended
// keeps the earlier ones. Cancelling saves nothing, but the dialog is shown and refilled either
// way.
void OutputFormatDialog::onVideoCustomSettingClicked()
{
    CustomOutputSettingsDialog dialog(window());
    dialog.setModal(true);
    dialog.setFormatText(m_currentVideoSuffix);
    if (dialog.exec() == QDialog::Accepted) {
        QList<VideoFormat>& formats = m_videoFormats[m_currentVideoSuffix];
        formats.append(dialog.videoFormat());
        CustomOutputSettingsDialog::saveCustomVideoFormats(m_currentVideoSuffix, formats);
    }
    show();
    // The current row is read after show(), whose event may clear a search and so change it.
    // Refilling rebuilds the presets and loads the saved sizes, so the new one appears once and
    // with its delete button.
    onVideoSuffixChanged(ui->listVideo->currentRow());
}
