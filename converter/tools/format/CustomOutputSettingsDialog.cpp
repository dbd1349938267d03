/*
 * Takes a width and height typed by the user, turns them into a bounded VideoFormat, and stores
 * such sizes in an ini file, one array per suffix. The dialog itself writes nothing: the caller
 * runs it, reads videoFormat() after acceptance and passes its whole list to the static save
 * function. The static load function reads the same keys back, so the two must change together.
 * The window has no frame, so the mouse handlers move it.
 */
#include "converter/tools/format/CustomOutputSettingsDialog.h"
#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/DialogPlacement.h"
#include "converter/app/StoragePath.h"
#include "ui_CustomOutputSettingsDialog.h"
#include <QDebug>
#include <QGraphicsDropShadowEffect>
#include <QIntValidator>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSettings>
#include "common/core/PrivateFiles.h"



namespace {

const QString CustomKey = QStringLiteral("custom");
const QString WidthKey = QStringLiteral("width");
const QString HeightKey = QStringLiteral("height");
const QString DescriptionKey = QStringLiteral("description");

} // namespace

CustomOutputSettingsDialog::CustomOutputSettingsDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CustomOutputSettingsDialog>())
{
    ui->setupUi(this);

    auto* shadow = new QGraphicsDropShadowEffect(ui->frame);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(10);
    ui->frame->setGraphicsEffect(shadow);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    DialogPlacement::centreWhenShown(this);
    setAttribute(Qt::WA_TranslucentBackground);
    CompositorWatch::followWithLayoutMargins(this);

    connect(ui->btnClose, &QPushButton::clicked, this, &CustomOutputSettingsDialog::onCancelClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &CustomOutputSettingsDialog::onCancelClicked);
    connect(ui->btnYes, &QPushButton::clicked, this, &CustomOutputSettingsDialog::onYesClicked);

    // A validator still lets an unfinished number such as 5 stand in the edit, so the bounds are
    // applied again in videoFormat().
    ui->lineEdit_width->setValidator(new QIntValidator(MinimumWidth, MaximumWidth, this));
    ui->lineEdit_height->setValidator(new QIntValidator(MinimumHeight, MaximumHeight, this));
}

CustomOutputSettingsDialog::~CustomOutputSettingsDialog()
{
    // Runs while ui and the child widgets still exist; both go only after this body ends.
    Teardown::detach(this);
}

void CustomOutputSettingsDialog::setFormatText(const QString& text)
{
    ui->label_format->setText(text);
}

// An empty width reads as 0 and comes out as 176. A typed 1920 and 1080 give the description
// "1920*1080", built from the clamped numbers so that text and size agree.
VideoFormat CustomOutputSettingsDialog::videoFormat() const
{
    const int width = qBound(MinimumWidth, widthValue(), MaximumWidth);
    const int height = qBound(MinimumHeight, heightValue(), MaximumHeight);
    return VideoFormat(width, height, QStringLiteral("%1*%2").arg(width).arg(height), true);
}

int CustomOutputSettingsDialog::widthValue() const
{
    return ui->lineEdit_width->text().toInt();
}

int CustomOutputSettingsDialog::heightValue() const
{
    return ui->lineEdit_height->text().toInt();
}

QString CustomOutputSettingsDialog::customFormatsFilePath()
{
    return StoragePath::instance()->settingsFile(QStringLiteral("custom_outputformat.ini"));
}

void CustomOutputSettingsDialog::saveCustomVideoFormats(
    const QString& suffix, const QList<VideoFormat>& formats)
{
    const QString path = customFormatsFilePath();
    PrivateFiles::ensureFile(path);
    QSettings settings(path, QSettings::IniFormat);
    // The old array goes first, because writing one entry over three would leave the keys of the
    // second and third in the file.
    settings.remove(suffix);
    settings.beginWriteArray(suffix);
    int index = 0;
    for (const VideoFormat& format : formats) {
        if (!format.custom)
            continue;
        // The index moves on only for sizes that are written, so skipped presets leave no gaps in
        // the stored array.
        settings.setArrayIndex(index++);
        settings.setValue(CustomKey, true);
        settings.setValue(WidthKey, format.width);
        settings.setValue(HeightKey, format.height);
        settings.setValue(DescriptionKey, format.description());
    }
    settings.endArray();
    // Writes now rather than at destruction, so that the status checked next covers the write
    // itself.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning() << "[Custom sizes] could not write" << settings.fileName();
}

QList<VideoFormat> CustomOutputSettingsDialog::loadCustomVideoFormats(const QString& suffix)
{
    QList<VideoFormat> formats;
    QSettings settings(customFormatsFilePath(), QSettings::IniFormat);
    // A suffix that was never saved has a count of 0 and yields an empty list.
    const int count = settings.beginReadArray(suffix);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        formats.append(VideoFormat(settings.value(WidthKey).toInt(), settings.value(HeightKey).toInt(),
            settings.value(DescriptionKey).toString(), settings.value(CustomKey).toBool()));
    }
    settings.endArray();
    return formats;
}

void CustomOutputSettingsDialog::mousePressEvent(QMouseEvent* event)
{
    m_dragOrigin = event->pos();
    m_dragging = true;
}

void CustomOutputSettingsDialog::mouseMoveEvent(QMouseEvent* event)
{
    // Positions are relative to the window, so the origin stays fixed during a drag. Pressed at x
    // 10 and moved to x 15, the window shifts by 5, which puts the cursor back at x 10 within it.
    if (m_dragging)
        move(pos() + event->pos() - m_dragOrigin);
}

void CustomOutputSettingsDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
}

void CustomOutputSettingsDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter in an edit must neither confirm nor close: the user is still typing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void CustomOutputSettingsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

// Accepts whatever is typed, even empty edits; the numbers are bounded when the caller reads
// videoFormat().
void CustomOutputSettingsDialog::onYesClicked()
{
    accept();
}

void CustomOutputSettingsDialog::onCancelClicked()
{
    reject();
}
