/*
 * Lets the user choose size share, quality and format for a compression, and shows what the choice
 * leads to. The controls themselves hold the state: setCompressSetting writes a setting into them
 * and compressSetting reads one back, bounded to the item when there is one. A preview runs as its
 * own ffmpeg job, which writes a short clip to the temporary folder; its signals drive the
 * progress button and, on success, queue the window that plays the clip. The job and the clip
 * belong to the dialog and are cleared before the next preview and on destruction.
 */
#include "converter/tools/compressor/AVCompressorItemSettingsDialog.h"
#include "ui_AVCompressorItemSettingsDialog.h"

#include "common/core/Teardown.h"
#include "common/widgets/AutoCloseFailedBox.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/DialogPlacement.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/StoragePath.h"
#include "converter/app/Utils.h"
#include "converter/media/ConvertArgs.h"
#include "converter/media/FfmpegJob.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/VideoPreviewDialog.h"
#include "converter/tools/compressor/CompressRules.h"
#include "converter/tools/converter/ConverterUsageEvents.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace {

// Registered under the nested name as well, because queued connections look a parameter type up by
// the name written in the signal.
const int registeredSetting
    = qRegisterMetaType<AVCompressorItemSettingsDialog::CompressSetting>("AVCompressorItemSettingsDialog::CompressSetting");

// Slider position, in percent of the source size, that a new dialog starts with and Reset returns
// to.
constexpr int DefaultPercent = 70;
constexpr int FrameMargin = 10;

} // namespace

AVCompressorItemSettingsDialog::AVCompressorItemSettingsDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::AVCompressorItemSettingsDialog>())
{
    Q_UNUSED(registeredSetting)
    ui->setupUi(this);

    ui->btnApplyTip->setNormalPixmap(QPixmap(QStringLiteral(":/image/question_tip@2x.png")));
    ui->btnApplyTip->setHoverPixmap(QPixmap(QStringLiteral(":/image/question_tip.hover@2x.png")));
    ui->btnApplyTip->setPressedPixmap(QPixmap(QStringLiteral(":/image/question_tip@2x.png")));
    ui->btnApplyTip->setTipText(tr("All files in the list will apply the same as the settings you set just now."));

    // Starts with the video formats; setItem or setFormatList replaces them with those that suit
    // the files.
    fillFormats(videoFormatList());
    ui->radioButton_high->setChecked(true);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    DialogPlacement::centreWhenShown(this);
    setAttribute(Qt::WA_TranslucentBackground);
    CompositorWatch::followWithLayoutMargins(this);
    // Without the band the card fills the window; its rounded corners would show black.
    CompositorWatch::followWithShape(this, CompositorWatch::roundedRect(QRect(QPoint(0, 0), ui->frame->maximumSize()), 12));

    connect(ui->btnOK, &QPushButton::clicked, this, &AVCompressorItemSettingsDialog::onBtnOKClicked);
    connect(ui->btnReset, &QPushButton::clicked, this, &AVCompressorItemSettingsDialog::onBtnResetClicked);
    connect(ui->btnPreview, &QPushButton::clicked, this, &AVCompressorItemSettingsDialog::onBtnPreviewClicked);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->horizontalSlider, &QSlider::valueChanged, this, &AVCompressorItemSettingsDialog::updateEstimatedSize);
    connect(ui->checkBox_applyAllToList, &QCheckBox::stateChanged, this, [](int state) {
        if (state == Qt::Checked)
            ConverterUsageEvents::send(QStringLiteral("Compressor_setting_apply_all"));
    });

    // Reset, not OK, is the default button and has the focus at the start.
    ui->btnReset->setAutoDefault(true);
    ui->btnReset->setDefault(true);
    ui->btnReset->setFocus();

    ui->comboBox_outputformat->setBorderRadius(12);
    ui->btnPreviewProgress->hide();

    ui->horizontalSlider->setBubbleEnabled(true);
    // Set after valueChanged has been connected, so the estimate label is filled in the same way
    // as for a later move of the slider.
    ui->horizontalSlider->setValue(DefaultPercent);
    ui->btnClose->setStyleSheet(toolTipButtonStyleSheet());
}

AVCompressorItemSettingsDialog::~AVCompressorItemSettingsDialog()
{
    Teardown::detach(this);
    // The child ffmpeg ends with its job, before the file it was writing goes.
    m_previewJob.reset();
    removePreviewFile();
}

// "Original" has to stay first: fillFormats, Reset and the fallback in setCompressSetting all
// select index 0 to mean it. The other entries serve both as labels and as the format names that
// compressSetting hands out.
QStringList AVCompressorItemSettingsDialog::videoFormatList()
{
    return { tr("Original"), QStringLiteral("MP4"), QStringLiteral("MKV"), QStringLiteral("MOV"),
        QStringLiteral("WMV"), QStringLiteral("AVI"), QStringLiteral("WEBM"), QStringLiteral("3GP"),
        QStringLiteral("FLV") };
}

QStringList AVCompressorItemSettingsDialog::audioFormatList()
{
    return QStringList { tr("Original") } + bareAudioFormatList();
}

// Leaves out "Original", so that it can be appended to the video list for a mixed page without
// that entry appearing twice.
QStringList AVCompressorItemSettingsDialog::bareAudioFormatList()
{
    return { QStringLiteral("MP3"), QStringLiteral("WMA") };
}

void AVCompressorItemSettingsDialog::setPreviewExecutable(const QString& path)
{
    m_previewExecutable = path;
}

// Refilling drops whatever format was selected and goes back to the first entry, which is why a
// setting has to be shown after the list is filled and not before.
void AVCompressorItemSettingsDialog::fillFormats(const QStringList& formats)
{
    ui->comboBox_outputformat->clear();
    ui->comboBox_outputformat->addItems(formats);
    ui->comboBox_outputformat->setCurrentIndex(0);
}

void AVCompressorItemSettingsDialog::setItem(AVConverterListWidgetItem* item)
{
    // The item and its size are stored first, since updateEstimatedSize reads both. A null item
    // counts as size 0 and gets the audio formats.
    m_item = item;
    m_sourceSize = item ? QFileInfo(item->filePath()).size() : 0;
    updateEstimatedSize();
    const QSlider* slider = ui->horizontalSlider;
    // The lower end of what can be reached is the slider's own minimum as a share of its maximum:
    // a slider from 20 to 100 would give 0.2 of the source. The upper end is the source size
    // itself.
    const double smallest = double(slider->minimum()) / slider->maximum();
    ui->lblSizeMin->setText(formatFileSize(CompressRules::estimatedBytes(m_sourceSize, smallest)));
    ui->lblSizeMax->setText(formatFileSize(m_sourceSize));
    fillFormats(item && item->isVideo() ? videoFormatList() : audioFormatList());
}

void AVCompressorItemSettingsDialog::setFormatList(int mediaKind)
{
    // With no single file behind the dialog there is nothing to preview and no size to show, and
    // the choice already concerns the whole page.
    ui->btnPreview->hide();
    ui->widget_apply_all->hide();
    ui->widget_file_size_2->hide();
    ui->lblOutputFileSize->hide();
    if (mediaKind == 0)
        fillFormats(videoFormatList());
    else if (mediaKind == 1)
        fillFormats(audioFormatList());
    else
        fillFormats(videoFormatList() + bareAudioFormatList());
}

void AVCompressorItemSettingsDialog::updateEstimatedSize()
{
    const double ratio = double(ui->horizontalSlider->value()) / ui->horizontalSlider->maximum();
    // Without an item there is no bit rate to ask about, so this check is skipped and the size
    // follows from the ratio alone.
    if (m_item && !CompressRules::canEstimate(compressSetting(), m_item->outputFormat().mediaType == 1)) {
        ui->lblOutputFileSize->setText(tr("Can't estimate"));
        ui->lblOutputFileSize->setToolTip(
            tr("The file does not tell its bit rate: it is compressed at the chosen quality instead."));
        return;
    }
    ui->lblOutputFileSize->setText(formatFileSize(CompressRules::estimatedBytes(m_sourceSize, ratio)));
    // Clears the explanation that an earlier call may have left behind.
    ui->lblOutputFileSize->setToolTip(QString());
}

void AVCompressorItemSettingsDialog::setCompressSetting(const CompressSetting& setting)
{
    // Rounded rather than cut off, because a ratio such as 0.29 times 100 comes out just below 29
    // in floating point and would otherwise move the slider to 28.
    ui->horizontalSlider->setValue(static_cast<int>(std::lround(setting.ratio * 100)));

    // The comparison is case-sensitive. A format found in neither list, such as the lower-case
    // "mp4" that compressSetting returns for "Original", selects index 0, which is "Original"
    // again. A known format that the current list does not offer gives -1 and leaves the selection
    // alone.
    const bool known = videoFormatList().contains(setting.format) || audioFormatList().contains(setting.format);
    const int index = known ? ui->comboBox_outputformat->findText(setting.format) : 0;
    if (index >= 0)
        ui->comboBox_outputformat->setCurrentIndex(index);

    if (setting.quality == CompressSetting::HighQuality) {
        ui->radioButton_high->setChecked(true);
        ConverterUsageEvents::send(QStringLiteral("Compressor_setting_quality_high"));
    } else if (setting.quality == CompressSetting::MediumQuality) {
        ui->radioButton_medium->setChecked(true);
        ConverterUsageEvents::send(QStringLiteral("Compressor_setting_quality_medium"));
    } else {
        ui->radioButton_low->setChecked(true);
        ConverterUsageEvents::send(QStringLiteral("Compressor_setting_quality_low"));
    }
}

// Resolves "Original" to the source's own suffix, without the dot and in the case the file name
// uses. In page-wide mode there is no source, so "Original" comes back as an empty string.
QString AVCompressorItemSettingsDialog::outputFormatText() const
{
    const QString text = ui->comboBox_outputformat->currentText();
    if (text != tr("Original"))
        return text;
    return m_item ? QFileInfo(m_item->filePath()).suffix() : QString();
}

AVCompressorItemSettingsDialog::CompressSetting AVCompressorItemSettingsDialog::compressSetting() const
{
    CompressSetting setting;
    setting.format = outputFormatText();
    setting.ratio = ui->horizontalSlider->value() / 100.0;
    if (ui->radioButton_low->isChecked())
        setting.quality = CompressSetting::LowQuality;
    else if (ui->radioButton_medium->isChecked())
        setting.quality = CompressSetting::MediumQuality;
    else
        setting.quality = CompressSetting::HighQuality;
    // The bounds depend on the file, so a page-wide setting is returned as chosen; a row bounds it
    // to its own item when it takes it over.
    return m_item ? CompressRules::boundTo(setting, *m_item) : setting;
}

bool AVCompressorItemSettingsDialog::isApplyToAllChecked() const
{
    return ui->checkBox_applyAllToList->isChecked();
}

void AVCompressorItemSettingsDialog::onBtnOKClicked()
{
    removePreviewFile();
    accept();
}

void AVCompressorItemSettingsDialog::onBtnResetClicked()
{
    ui->horizontalSlider->setValue(DefaultPercent);
    ui->comboBox_outputformat->setCurrentIndex(0);
    ui->radioButton_high->setChecked(true);
}

// The path is kept after the file is gone. Calling this again does no harm, because it looks for
// the file first.
void AVCompressorItemSettingsDialog::removePreviewFile()
{
    if (!m_previewFilePath.isEmpty() && QFile::exists(m_previewFilePath))
        QFile::remove(m_previewFilePath);
}

// The preview button and the progress button take turns: exactly one of the two is set visible.
void AVCompressorItemSettingsDialog::showPreviewRunning(bool running)
{
    ui->btnPreview->setVisible(!running);
    ui->btnPreviewProgress->setVisible(running);
    if (running)
        ui->btnPreviewProgress->startLoading();
    else
        ui->btnPreviewProgress->stopLoading();
}

void AVCompressorItemSettingsDialog::onBtnPreviewClicked()
{
    // One preview at a time; a further request while the job runs is dropped rather than
    // restarting it.
    if (!m_item || (m_previewJob && m_previewJob->state() == AbstractJob::Running))
        return;
    showPreviewRunning(true);
    ui->btnPreviewProgress->setText(QStringLiteral("0%"));

    // Format and cut are copies, so the 20-second limit and the changes below stay with the
    // preview and never reach the item that is compressed later.
    AVOutputFormat format = m_item->outputFormat();
    AVCutInfo cut = m_item->cutInfo();
    cut.startTime = QStringLiteral("00:00:00");
    cut.endTime = formatHms(PreviewSeconds);
    const CompressSetting setting = compressSetting();
    // 3GP output gets its own fixed frame size in place of the item's.
    if (setting.format.toLower() == QLatin1String("3gp")) {
        const QSize frame = AVConverterListWidgetItem::frameSize3gp();
        format.video.width = frame.width();
        format.video.height = frame.height();
    }
    // An empty format, as from "Original" on a file without a suffix, keeps the suffix the item
    // already has.
    if (!setting.format.isEmpty())
        format.suffix = setting.format;

    // A new job for each preview; the previous one, and its file, go first.
    m_previewJob.reset();
    removePreviewFile();
    // The name differs only by format, so two MP4 previews in a row use the same path; the earlier
    // clip has to be gone by now.
    m_previewFilePath = StoragePath::instance()->tempDir() + QStringLiteral("compress_preview.") + format.suffix;

    m_previewJob = std::make_unique<FfmpegJob>();
    m_previewJob->setExecutable(m_previewExecutable);
    m_previewJob->setArguments(buildConvertArgs(m_item->filePath(), m_previewFilePath, format, cut, &setting));
    connect(m_previewJob.get(), &AbstractJob::progressUpdated, this,
        &AVCompressorItemSettingsDialog::onPreviewProgressUpdated);
    connect(m_previewJob.get(), &AbstractJob::jobStateChanged, this,
        &AVCompressorItemSettingsDialog::onCompressJobStateChanged);
    // Started only after both signals are connected, so that no early state change or progress
    // report is missed.
    m_previewJob->start();
}

void AVCompressorItemSettingsDialog::onPreviewProgressUpdated(double percent)
{
    // ffmpeg measures against the whole input, while only the first seconds are written.
    const double duration = m_item ? m_item->mediaInfo().duration : 0;
    if (duration > PreviewSeconds)
        percent = percent * duration / PreviewSeconds;
    // Caps reports that run past the end of the clip: 25 % of a 100-second file would otherwise
    // show as 125 %.
    percent = qMin(percent, 99.99);
    // Rounded to hundredths first, so that 19.9 % of 100 s reads as the 99.5 it is, and shows 100.
    const long shown = std::lround(std::round(percent * 100.0) / 100.0);
    ui->btnPreviewProgress->setText(QStringLiteral("%1%").arg(shown));
}

void AVCompressorItemSettingsDialog::onCompressJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    Q_UNUSED(jobId)
    switch (jobState) {
    case AbstractJob::Running:
        showPreviewRunning(true);
        break;
    case AbstractJob::Failed:
        showPreviewRunning(false);
        AutoCloseFailedBox::showMessage(tr("The preview could not be made."), rect(), this, false);
        break;
    case AbstractJob::Completed:
        showPreviewRunning(false);
        // Shown once this state change has been delivered: the job must not be inside its own
        // signal when the preview window's loop runs.
        QMetaObject::invokeMethod(this, &AVCompressorItemSettingsDialog::showPreview, Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

void AVCompressorItemSettingsDialog::showPreview()
{
    // This runs from the event loop, later than the job's report, so item and file are checked
    // again here. A missing file has size 0 and is refused just like an empty one.
    if (!m_item || m_previewFilePath.isEmpty() || !QFileInfo(m_previewFilePath).size()) {
        AutoCloseFailedBox::showMessage(tr("The preview could not be made."), rect(), this, false);
        return;
    }
    VideoPreviewDialog preview(window());
    preview.setFile(m_previewFilePath);
    const QFileInfo source(m_item->filePath());
    // Titled after the source, since the clip's own name is the same for every file.
    preview.setTitle(source.completeBaseName() + QLatin1Char('.') + source.suffix());
    preview.setProperty("DontEffectMaskLayer", true);
    ModalRunner::exec(&preview);
}

void AVCompressorItemSettingsDialog::mousePressEvent(QMouseEvent* event)
{
    m_pressPosition = event->pos();
    // Only a left press in the strip at the top starts a drag: with a title 40 pixels high, that
    // is any y below 50.
    if (!m_dragging && event->button() == Qt::LeftButton
        && event->pos().y() < ui->widgetTitle->height() + FrameMargin)
        m_dragging = true;
}

void AVCompressorItemSettingsDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // Positions are relative to the window, which moves along with the pointer. After a drag of 5
    // pixels and the matching move, the pointer is back at m_pressPosition, so that point stays
    // valid for the whole drag and must not be updated here.
    const QPoint offset = event->pos() - m_pressPosition;
    move(pos() + offset);
    // The slider's bubble is shifted by the same offset to keep its place over the slider.
    ui->horizontalSlider->moveBubbleBy(offset);
}

void AVCompressorItemSettingsDialog::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    m_dragging = false;
}

void AVCompressorItemSettingsDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would answer Enter by clicking the default button, which is Reset here, and the
    // user's choices would be lost. Other keys go on, so Escape still closes the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void AVCompressorItemSettingsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QDialog::changeEvent(event);
}
