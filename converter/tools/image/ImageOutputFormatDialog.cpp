/*
 * Offers image formats in a popup and passes on the clicked one. The single instance is reused, so
 * a caller sets the target, or null, before showing it. Choosing a suffix rebuilds the format
 * table from the built-in formats plus the custom ones in an ini file; m_formats matches that
 * table row by row for the current suffix, and removal depends on it. The recent table is filled
 * from ImageOutputFormatRecently and refilled when that reports a change.
 */
#include "converter/tools/image/ImageOutputFormatDialog.h"
#include "common/core/Teardown.h"
#include "common/widgets/KitServices.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/StoragePath.h"
#include "converter/tools/format/CustomOutputSettingsDialog.h"
#include "converter/tools/image/IImageOutputFormatChangable.h"
#include "converter/tools/image/ImageOutputFormatRecently.h"
#include "converter/widgets/TableRowHoverDelegate.h"
#include "ui_ImageOutputFormatDialog.h"
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include "common/core/PrivateFiles.h"



namespace {

// These names serve as texts in the suffix list, keys of m_formats and array names in the ini
// file. Changing one cuts off the custom formats stored under the old name.
const QStringList OfferedSuffixes { QStringLiteral("PNG"), QStringLiteral("JPG") };
const QString CustomKey = QStringLiteral("custom");
const QString WidthKey = QStringLiteral("width");
const QString HeightKey = QStringLiteral("height");
const QString SuffixKey = QStringLiteral("suffix");
constexpr int RowHeight = 48;

// The dialog is a child of the main window and is deleted with it. QPointer turns null then, so
// instance() builds a new one and forgetOutputFormatChangable finds none.
QPointer<ImageOutputFormatDialog>& dialogInstance()
{
    static QPointer<ImageOutputFormatDialog> s_instance;
    return s_instance;
}

ImageOutputFormat builtIn(const QString& suffix, int width, int height)
{
    ImageOutputFormat value;
    value.setFormat(suffix);
    value.setWidth(width);
    value.setHeight(height);
    return value;
}

// Column 0 carries the whole format beside its icon. The click slots read it back from there, so
// the texts in the other columns are for display only.
QTableWidgetItem* valueItem(const QString& icon, const ImageOutputFormat& value)
{
    auto* item = new QTableWidgetItem(QIcon(icon), QString());
    item->setData(ImageOutputFormatDialog::FormatRole, QVariant::fromValue(value));
    return item;
}

QPushButton* removeButton(const QString& name)
{
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(20, 20);
    return button;
}

} // namespace

ImageOutputFormatDialog* ImageOutputFormatDialog::instance()
{
    QPointer<ImageOutputFormatDialog>& dialog = dialogInstance();
    if (!dialog)
        dialog = new ImageOutputFormatDialog(KitServices::mainWindow());
    return dialog;
}

// Looks at the pointer directly, since instance() would build a dialog just to clear it. The
// comparison keeps a different target that was set in the meantime.
void ImageOutputFormatDialog::forgetOutputFormatChangable(IImageOutputFormatChangable* target)
{
    ImageOutputFormatDialog* dialog = dialogInstance();
    if (dialog && dialog->m_target == target)
        dialog->m_target = nullptr;
}

QString ImageOutputFormatDialog::customFormatsFilePath()
{
    return StoragePath::instance()->settingsFile(QStringLiteral("custom_image_outputformat.ini"));
}

ImageOutputFormatDialog::ImageOutputFormatDialog(QWidget* parent)
    : BaseDialog(parent, false)
    , ui(std::make_unique<Ui::ImageOutputFormatDialog>())
    , m_currentSuffix(QStringLiteral("PNG"))
{
    buildImageFormats();
    initUI();
    initConnections();
    connect(ImageOutputFormatRecently::instance(), &ImageOutputFormatRecently::dataChanged, this,
        &ImageOutputFormatDialog::loadRecentRows);
}

ImageOutputFormatDialog::~ImageOutputFormatDialog()
{
    Teardown::detach(this);
}

void ImageOutputFormatDialog::initUI()
{
    ui->setupUi(contentFrame());
    fitToContent();
    setBorderRadius(4);
    setCaptionHeight(0);
    setMovable(false);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // A click outside closes a popup. Without this attribute Qt may replay that click to the
    // widget underneath, for example the button that opened the dialog.
    setAttribute(Qt::WA_NoMouseReplay);
    initRecentTable();
    initImageTable();
}

void ImageOutputFormatDialog::initRecentTable()
{
    QTableWidget* table = ui->tableWidget_recently;
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    const QList<int> widths { 56, 100, 160, 160, 64 };
    table->setColumnCount(widths.size());
    for (int column = 0; column < widths.size(); ++column)
        table->setColumnWidth(column, widths.at(column));
    table->setItemDelegate(new TableRowHoverDelegate(table, this));
    loadRecentRows();
}

void ImageOutputFormatDialog::initImageTable()
{
    QListWidget* suffixes = ui->listWidget_image_suffix;
    suffixes->setIconSize(QSize(32, 32));
    for (const QString& suffix : OfferedSuffixes)
        suffixes->addItem(new QListWidgetItem(QIcon(QStringLiteral(":/image/image.png")), suffix));
    suffixes->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Nothing is connected until initConnections, so this does not fill the format table; the
    // direct call of onImageSuffixChanged below does.
    suffixes->setCurrentRow(0);

    QTableWidget* table = ui->tableWidget_image_format;
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    const QList<int> widths { 56, 159, 100, 50 };
    table->setColumnCount(widths.size());
    for (int column = 0; column < widths.size(); ++column)
        table->setColumnWidth(column, widths.at(column));
    table->setItemDelegate(new TableRowHoverDelegate(table, this));
    onImageSuffixChanged(0);
}

void ImageOutputFormatDialog::initConnections()
{
    connect(ui->lineEdit_search, &QLineEdit::textChanged, this, &ImageOutputFormatDialog::onFilterImage);
    connect(ui->listWidget_image_suffix, &QListWidget::currentRowChanged, this,
        &ImageOutputFormatDialog::onImageSuffixChanged);
    connect(ui->tableWidget_image_format, &QTableWidget::cellClicked, this,
        &ImageOutputFormatDialog::onSelectImageFormat);
    connect(ui->pushButton_add_custom_settings, &QPushButton::clicked, this,
        &ImageOutputFormatDialog::onBtnAddCustomSettingsClicked);
    connect(ui->tableWidget_recently, &QTableWidget::cellClicked, this,
        &ImageOutputFormatDialog::onSelectRecentlyFormat);
}

void ImageOutputFormatDialog::setOutputFormatChangable(IImageOutputFormatChangable* target)
{
    m_target = target;
}

// Just one side is told: with a target set, listeners to the signal hear nothing.
void ImageOutputFormatDialog::applyFormat(const ImageOutputFormat& value)
{
    if (m_target)
        m_target->setOutputFormat(value);
    else
        emit outputFormatChanged(value);
}

void ImageOutputFormatDialog::buildImageFormats()
{
    // Assigns instead of appending, which also drops custom formats read earlier, so
    // onImageSuffixChanged can load them again without doubling them. Each suffix is left with two
    // entries, 0 x 0 and 1920 x 1080.
    for (const QString& suffix : OfferedSuffixes)
        m_formats[suffix] = { builtIn(suffix, 0, 0), builtIn(suffix, 1920, 1080) };
}

void ImageOutputFormatDialog::loadCustomFormats(const QString& suffix)
{
    QSettings settings(customFormatsFilePath(), QSettings::IniFormat);
    const int count = settings.beginReadArray(suffix);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        ImageOutputFormat value;
        value.setCustom(settings.value(CustomKey).toBool());
        value.setWidth(settings.value(WidthKey).toInt());
        value.setHeight(settings.value(HeightKey).toInt());
        value.setFormat(settings.value(SuffixKey).toString());
        // Filed under the format the entry names, not under the array it was read from, and placed
        // after the built-ins.
        m_formats[value.format()].append(value);
    }
    settings.endArray();
    settings.sync();
}

// Rewrites the suffix's whole array from m_formats. Call it for the current suffix: a switch
// resets the others to their built-ins in memory, so saving one of those would erase its stored
// custom formats.
void ImageOutputFormatDialog::saveCustomFormats(const QString& suffix)
{
    const QString path = customFormatsFilePath();
    PrivateFiles::ensureFile(path);
    QSettings settings(path, QSettings::IniFormat);
    // Going from three entries to two would otherwise leave the third one's keys in the file.
    settings.remove(suffix);
    settings.beginWriteArray(suffix);
    int index = 0;
    for (const ImageOutputFormat& value : m_formats.value(suffix)) {
        if (!value.isCustom())
            continue;
        // index counts custom entries alone, so they are stored without gaps: those at positions 2
        // and 3 of the list become entries 0 and 1.
        settings.setArrayIndex(index++);
        settings.setValue(CustomKey, true);
        settings.setValue(WidthKey, value.width());
        settings.setValue(HeightKey, value.height());
        settings.setValue(SuffixKey, value.format());
    }
    settings.endArray();
    settings.sync();
}

void ImageOutputFormatDialog::onImageSuffixChanged(int rowIndex)
{
    // Row -1, sent when no suffix is current, has no item and leaves the table as it is.
    QListWidgetItem* entry = ui->listWidget_image_suffix->item(rowIndex);
    if (!entry)
        return;
    m_currentSuffix = entry->text();
    QTableWidget* table = ui->tableWidget_image_format;
    table->setRowCount(0);
    buildImageFormats();
    loadCustomFormats(m_currentSuffix);
    const QVector<ImageOutputFormat> values = m_formats.value(m_currentSuffix);
    // Rows are added in list order, so a row number is also the index in m_formats, which
    // onRemoveImageRow counts on. The built-ins take rows 0 and 1; custom formats start at row 2.
    for (const ImageOutputFormat& value : values) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, valueItem(QStringLiteral(":/image/image.png"), value));
        table->setItem(row, 1, new QTableWidgetItem(value.description()));
        table->setItem(row, 2, new QTableWidgetItem(value.resolutionText()));
        table->setItem(row, 3, new QTableWidgetItem);
        if (value.isCustom()) {
            QPushButton* remove = removeButton(QStringLiteral("btnDeleteVideoFormat"));
            remove->setToolTip(tr("Remove"));
            connect(remove, &QPushButton::clicked, this, &ImageOutputFormatDialog::onRemoveImageRow);
            table->setCellWidget(row, 3, remove);
        }
        table->setRowHeight(row, RowHeight);
    }
}

// Filters the suffixes, not the formats. Typing "pn" hides JPG and selects PNG, which rebuilds the
// format table if PNG was not current. With no match all suffixes are hidden, but the table keeps
// its rows.
void ImageOutputFormatDialog::onFilterImage(const QString& text)
{
    QListWidget* suffixes = ui->listWidget_image_suffix;
    int first = -1;
    for (int row = 0; row < suffixes->count(); ++row) {
        const bool match = suffixes->item(row)->text().contains(text, Qt::CaseInsensitive);
        suffixes->item(row)->setHidden(!match);
        if (match && first < 0)
            first = row;
    }
    if (first >= 0)
        suffixes->setCurrentRow(first);
}

void ImageOutputFormatDialog::onSelectImageFormat(int row, int)
{
    hide();
    if (QTableWidgetItem* item = ui->tableWidget_image_format->item(row, 0))
        applyFormat(ImageOutputFormat::fromVariant(item->data(FormatRole)));
}

void ImageOutputFormatDialog::onSelectRecentlyFormat(int row, int col)
{
    hide();
    // Column 4 holds the remove button, so a click beside the button must not pick the format.
    // Keep the number in step with the columns set in loadRecentRows.
    if (col == 4)
        return;
    if (QTableWidgetItem* item = ui->tableWidget_recently->item(row, 0))
        applyFormat(ImageOutputFormat::fromVariant(item->data(FormatRole)));
}

void ImageOutputFormatDialog::onBtnAddCustomSettingsClicked()
{
    CustomOutputSettingsDialog custom(this);
    custom.setModal(true);
    custom.setFormatText(m_currentSuffix);
    if (ModalRunner::exec(&custom) == QDialog::Accepted) {
        ImageOutputFormat value;
        value.setFormat(m_currentSuffix);
        value.setWidth(custom.widthValue());
        value.setHeight(custom.heightValue());
        value.setCustom(true);
        m_formats[m_currentSuffix].append(value);
        // Saving has to come before the reload below, which starts from the built-ins and the file
        // and would lose an entry held only in memory.
        saveCustomFormats(m_currentSuffix);
    }
    // Opening another window can close a popup, so this one is shown again whether or not the
    // settings were accepted.
    show();
    onImageSuffixChanged(ui->listWidget_image_suffix->currentRow());
}

// Finds the row from where the clicked button sits; a number stored with the button would go stale
// once a row above it was removed. sender() is valid only in a slot run by a signal, so call this
// from such slots. -1 means no button or no row there.
int ImageOutputFormatDialog::senderRow(QTableWidget* table) const
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return -1;
    const QPoint corner = button->frameGeometry().topLeft();
    const QModelIndex index = table->indexAt(button->parentWidget() == table->viewport()
            ? corner
            : table->viewport()->mapFrom(button->parentWidget(), corner));
    return index.isValid() ? index.row() : -1;
}

void ImageOutputFormatDialog::onRemoveImageRow()
{
    QTableWidget* table = ui->tableWidget_image_format;
    const int row = senderRow(table);
    if (row < 0)
        return;
    table->removeRow(row);
    QVector<ImageOutputFormat>& values = m_formats[m_currentSuffix];
    // The list has not changed yet, so row still points at the removed entry. With one custom
    // format, at row 2, the list shrinks from three entries to two and is saved without it.
    // Built-ins are not removed.
    if (row < values.size() && values.at(row).isCustom()) {
        values.removeAt(row);
        saveCustomFormats(m_currentSuffix);
    }
}

void ImageOutputFormatDialog::onRemoveRecentRow()
{
    QTableWidget* table = ui->tableWidget_recently;
    // The row is looked up before removeRow, while the button still has its place. It also serves
    // as the index in the recent list, whose order loadRecentRows keeps.
    const int row = senderRow(table);
    if (row < 0)
        return;
    table->removeRow(row);
    ImageOutputFormatRecently* recent = ImageOutputFormatRecently::instance();
    recent->removeAt(row);
    recent->save();
}

void ImageOutputFormatDialog::loadRecentRows()
{
    QTableWidget* table = ui->tableWidget_recently;
    table->setRowCount(0);
    ImageOutputFormatRecently* recent = ImageOutputFormatRecently::instance();
    // Loading afresh brings table rows and list positions back in step; here each row gets a
    // remove button, not just custom formats.
    recent->load();
    const QList<ImageOutputFormat> values = recent->formats();
    for (const ImageOutputFormat& value : values) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, valueItem(QStringLiteral(":/image/dialog.outputformat.videoformat.png"), value));
        table->setItem(row, 1, new QTableWidgetItem(value.format()));
        table->setItem(row, 2, new QTableWidgetItem(value.description()));
        table->setItem(row, 3, new QTableWidgetItem(value.resolutionText()));
        table->setItem(row, 4, new QTableWidgetItem);
        QPushButton* remove = removeButton(QStringLiteral("btnDeleteRecently"));
        connect(remove, &QPushButton::clicked, this, &ImageOutputFormatDialog::onRemoveRecentRow);
        table->setCellWidget(row, 4, remove);
        table->setRowHeight(row, RowHeight);
    }
}
