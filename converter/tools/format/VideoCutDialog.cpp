/*
 * Lets the user choose a time range and a crop against a playing preview, and hands the result to
 * the source row and to listeners as an AVCutInfo. setFile() probes the file and load() derives
 * the duration, picture size and crop layer from the probe; setCutInfo() relies on these, so it
 * has to come after them. The crop is held in m_sourceCrop in the video's own pixels, with the
 * frame and the four edits as views of it. The range lives in the two time edits and both sliders,
 * which the handlers clamp and keep in step.
 */
#include "converter/tools/format/VideoCutDialog.h"

#include "common/core/GAnalytics.h"
#include "common/core/Teardown.h"
#include "common/widgets/DialogPlacement.h"
#include "common/widgets/KitServices.h"
#include "converter/app/Utils.h"
#include "converter/media/FFProbe.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/format/MpvCutPreviewPlayer.h"
#include "converter/tools/format/ResizableWidgetContainer.h"
#include "converter/tools/format/VideoCutRules.h"
#include "ui_VideoCutDialog.h"

#include <QDebug>
#include <QIntValidator>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>

namespace {

constexpr int ProbeTimeoutMs = 3000;
constexpr int GifRowKind = 3;
// Also marks an end time that has not been set: onVideoDurationChanged() fills in the full length
// only while the end edit shows this text.
const QString ZeroTime = QStringLiteral("00:00:00.000");

// Every digit of the time edits' mask typed. The mask's digits are optional, so a time half
// typed over a selection reads as acceptable input too.
bool isWholeTime(const QString& text)
{
    // Built once, since it runs for each typed character. "00:01:02.500" matches; "00:01:0.500",
    // one digit short, does not.
    static const QRegularExpression whole(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d$"));
    return whole.match(text).hasMatch();
}

} // namespace

VideoCutDialog* VideoCutDialog::instance()
{
    // The dialog belongs to the main window and dies with it. The QPointer then turns null, so a
    // later call builds a new dialog instead of returning a dangling pointer.
    static QPointer<VideoCutDialog> s_instance;
    if (!s_instance)
        s_instance = new VideoCutDialog(KitServices::mainWindow());
    return s_instance;
}

VideoCutDialog::VideoCutDialog(QWidget* parent, CutPreviewPlayer* player)
    : QDialog(parent)
    , ui(std::make_unique<Ui::VideoCutDialog>())
{
    qRegisterMetaType<AVCutInfo>("AVCutInfo");
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    DialogPlacement::centreWhenShown(this);

    // A player passed in changes owner here: it becomes a child of the dialog and is deleted with
    // it. Its picture widget goes into the play area.
    m_player = player ? player : new MpvCutPreviewPlayer(ui->wdPlay);
    m_player->setParent(this);
    QWidget* picture = m_player->widget();
    picture->setParent(ui->wdPlay);
    picture->setGeometry(ui->wdPlay->rect());
    connect(m_player, &CutPreviewPlayer::sStateChanged, this, &VideoCutDialog::onVideoStateChanged);
    connect(m_player, &CutPreviewPlayer::sPositionChanged, this, &VideoCutDialog::onVideoPositionChanged);
    ui->wdPlay->setMouseTracking(true);
    connect(this, &VideoCutDialog::sSetSliderPosition, this, &VideoCutDialog::onSetSliderPosition);
    connect(this, &VideoCutDialog::sSetVideoPosition, this, &VideoCutDialog::onSetVideoPosition);
    setGifOutputSizeVisible(false);

    ui->btnClose->setToolTip(toolTipHtml(tr("Close")));
    ui->btnClose->setStyleSheet(toolTipButtonStyleSheet());
    connect(ui->btnClose, &QPushButton::clicked, this, &VideoCutDialog::onQuit);
    connect(ui->btnCancel, &QPushButton::clicked, this, &VideoCutDialog::onQuit);
    connect(ui->btnSave, &QPushButton::clicked, this, &VideoCutDialog::onSave);

    ui->btnPlay->setCheckable(true);
    setPlayIcon();
    connect(ui->btnPlay, &QPushButton::clicked, this, &VideoCutDialog::onPlayButtonClicked);

    // These admit any integer, negative ones included; the limits that depend on the video are
    // applied in onCropValueEdit().
    auto* horizontal = new QIntValidator(this);
    auto* vertical = new QIntValidator(this);
    ui->editX->setValidator(horizontal);
    ui->editWidth->setValidator(horizontal);
    ui->editY->setValidator(vertical);
    ui->editHeight->setValidator(vertical);

    connect(ui->btnSelectStartTime, &QPushButton::clicked, this, &VideoCutDialog::onSelectStartTime);
    connect(ui->btnSelectEndTime, &QPushButton::clicked, this, &VideoCutDialog::onSelectEndTime);
    // textEdited reports typing but not setText(), so the handlers can write corrected text back
    // without calling themselves.
    connect(ui->editStartTime, &QLineEdit::textEdited, this, &VideoCutDialog::onEditStartTimeChanged);
    connect(ui->editEndTime, &QLineEdit::textEdited, this, &VideoCutDialog::onEditEndTimeChanged);
    for (QLineEdit* edit : { ui->editX, ui->editY, ui->editWidth, ui->editHeight }) {
        connect(edit, &QLineEdit::textEdited, this, &VideoCutDialog::onCropValueEdit);
        connect(edit, &QLineEdit::editingFinished, this, &VideoCutDialog::showCropInEdits);
    }
    // An edit left with unfinished text reports no editingFinished; its focus-out still comes.
    for (QLineEdit* edit : { ui->editStartTime, ui->editEndTime, ui->editX, ui->editY, ui->editWidth,
             ui->editHeight })
        edit->installEventFilter(this);

    // Created after the picture widget and in the same parent, so it stacks above the picture and
    // receives the mouse.
    m_cropContainer = new ResizableWidgetContainer(ui->wdPlay);
    m_cropContainer->setGeometry(ui->wdPlay->rect());
    m_cropContainer->show();
    m_cropContainer->setMaximumSize(ui->wdPlay->size());
    connect(
        m_cropContainer, &ResizableWidgetContainer::newGeometry, this, &VideoCutDialog::onCropSizeChanged);

    connect(
        ui->videoProgressSlider, &VideoSlider::sliderPressed, this, &VideoCutDialog::onVideoSliderPressed);
    connect(
        ui->videoProgressSlider, &VideoSlider::sliderReleased, this, &VideoCutDialog::onVideoSliderReleased);
    connect(
        ui->videoProgressSlider, &VideoSlider::sig_valueChanged, this, &VideoCutDialog::onVideoSliderMoved);
    connect(ui->videoRangeSlider, &RangeSlider::lowerValueMoved, this,
        &VideoCutDialog::onRangeSliderLowerValueChanged);
    connect(ui->videoRangeSlider, &RangeSlider::upperValueMoved, this,
        &VideoCutDialog::onRangeSliderUpperValueChanged);
    connect(ui->videoRangeSlider, &RangeSlider::mousePressed, this, &VideoCutDialog::pause);
    connect(ui->videoRangeSlider, &RangeSlider::mouseReleased, this, &VideoCutDialog::resume);

    // The state without a file: an empty range and no trimming. resetCrop() reads the size of the
    // crop layer while no source size is known, so it has to follow the layer's creation.
    resetRange();
    setTrimmingEnabled(false);
    resetCrop();
}

VideoCutDialog::~VideoCutDialog()
{
    Teardown::detach(this);
}

void VideoCutDialog::setFile(const QString& path)
{
    // Cleared first, so a probe that fails leaves no data of the previous file and load() takes
    // its branch without a probe.
    m_probe.reset();
    {
        FFProbe probe;
        if (probe.probeAndWait(path, ProbeTimeoutMs))
            m_probe = probe.probeResult();
    }
    load(path);
}

// Also called by play() to restart the same file, in which case the stored probe is used again and
// no new probe is run.
void VideoCutDialog::load(const QString& path)
{
    if (m_probe) {
        // The probe gives seconds and the dialog works in milliseconds: 12.5 becomes 12500.
        const qint64 duration = static_cast<qint64>(m_probe->duration * 1000);
        const ProbeVideoInfo& video = m_probe->video;
        // A file without a picture can still be trimmed; its empty source size turns only the
        // cropping off.
        m_sourceSize = video.present ? QSize(video.width, video.height) : QSize();
        setTrimmingEnabled(duration >= 1);
        onVideoDurationChanged(duration);
        if (video.height != 0)
            m_player->setVideoAspect(static_cast<double>(video.width) / video.height);
    } else {
        // Without a length and a picture size no range or crop can be right; both wait for a file
        // that probes.
        m_sourceSize = QSize();
        resetRange();
        setTrimmingEnabled(false);
    }
    // Has to follow the change of m_sourceSize, which decides whether the crop is kept or reset.
    placeCropContainer();

    m_filePath = path;
    if (isVisible()) {
        m_player->setMedia(path);
        m_player->setLoop(true);
    } else {
        // While the dialog is hidden the media is set on the next turn of the event loop, and so
        // after the pause() below. With this as context, the call is dropped if the dialog is
        // destroyed first.
        QTimer::singleShot(0, this, [this, path] { m_player->setMedia(path); });
    }
    m_player->pause();
    setPlayIcon();
    // onPlayButtonClicked() takes position 0 as the sign to load the file again before playing.
    m_currentPosition = 0;
}

void VideoCutDialog::setCutInfo(const AVCutInfo& info)
{
    // A negative x or y means that no crop was stored, and the present one stays.
    if (info.x >= 0 && info.y >= 0 && m_cropContainer->isEnabled()) {
        const QRect stored(info.x, info.y, info.width, info.height);
        const QSize frame(info.frameWidth, info.frameHeight);
        // A crop stored for this very size, or with no frame size noted, is taken as source pixels
        // and just clipped to the picture. One stored against another frame size is converted
        // first.
        m_sourceCrop = frame == m_sourceSize || frame.isEmpty()
            ? stored.intersected(QRect(QPoint(0, 0), m_sourceSize))
            : VideoCutRules::cropToSource(stored, frame, m_sourceSize);
        m_cropContainer->setCropGeometry(shownCrop());
        showCropInEdits();
    }

    if (m_trimmingEnabled) {
        // An empty start means the beginning, while an empty end leaves the end that load() has
        // set.
        const qint64 start = info.startTime.isEmpty() ? 0 : timeTextToMsecs(info.startTime);
        ui->editStartTime->setText(info.startTime.isEmpty() ? ZeroTime : info.startTime);
        ui->videoRangeSlider->setLowerValue(start);
        ui->videoProgressSlider->setLowerValue(start);
        if (!info.endTime.isEmpty()) {
            const qint64 end = timeTextToMsecs(info.endTime);
            ui->editEndTime->setText(info.endTime);
            ui->videoRangeSlider->setUpperValue(end);
            ui->videoProgressSlider->setUpperValue(end);
        }
    }
    qDebug() << ui->videoRangeSlider->toString();
    qDebug() << ui->videoProgressSlider->toString();

    const int width = info.sourceVideoWidth > 0 ? info.sourceVideoWidth : m_sourceSize.width();
    // Tests the width as well, so that both sides come from the same place and a stored width is
    // never paired with the height of the probe.
    const int height = info.sourceVideoWidth > 0 ? info.sourceVideoHeight : m_sourceSize.height();
    const QStringList sizes = VideoCutRules::gifOutputSizes(width, height);
    // Clearing and refilling the list would otherwise be reported as choices of the user.
    const QSignalBlocker blocker(ui->comboBoxGifResolution);
    ui->comboBoxGifResolution->clear();
    ui->comboBoxGifResolution->addItems(sizes);
    ui->comboBoxGifResolution->setCurrentIndex(VideoCutRules::gifSizeIndex(sizes, info.outputSize.width()));
}

// Reads the current state without changing it. Crop and times are filled in only while cropping or
// trimming is possible; otherwise those fields keep the defaults of AVCutInfo.
AVCutInfo VideoCutDialog::cutInfo() const
{
    AVCutInfo cut;
    if (m_cropContainer->isEnabled() && !m_sourceSize.isEmpty()) {
        // Stored in source pixels, so the conversion's scaling keeps it exact.
        cut.x = m_sourceCrop.x();
        cut.y = m_sourceCrop.y();
        cut.width = m_sourceCrop.width();
        cut.height = m_sourceCrop.height();
        cut.frameWidth = m_sourceSize.width();
        cut.frameHeight = m_sourceSize.height();
    }
    if (m_trimmingEnabled) {
        cut.startTime = ui->editStartTime->text();
        cut.endTime = ui->editEndTime->text();
    }
    const QString size = ui->comboBoxGifResolution->currentText();
    if (!size.isEmpty())
        cut.outputSize = VideoCutRules::sizeFromText(size);
    // An unset QSize is -1 by -1. It is stored as 0, which setCutInfo() reads as unknown and
    // replaces by the size of the loaded video.
    cut.sourceVideoWidth = m_sourceSize.width() > 0 ? m_sourceSize.width() : 0;
    cut.sourceVideoHeight = m_sourceSize.height() > 0 ? m_sourceSize.height() : 0;
    qDebug() << cut.toString();
    return cut;
}

void VideoCutDialog::setGifOutputSizeVisible(bool visible)
{
    ui->widget_gifOutputSize->setVisible(visible);
}

void VideoCutDialog::setSourceItem(AVConverterListWidgetItem* item)
{
    m_sourceItem = item;
}

void VideoCutDialog::resetCrop()
{
    // Notes which picture size this crop belongs to, so placeCropContainer() can tell a new video
    // from a reload.
    m_cropSourceSize = m_sourceSize;
    m_sourceCrop = QRect(QPoint(0, 0), m_sourceSize.isEmpty() ? m_cropContainer->size() : m_sourceSize);
    showCropInEdits();
}

void VideoCutDialog::showCropInEdits()
{
    setTextIfChanged(ui->editX, QString::number(m_sourceCrop.x()));
    setTextIfChanged(ui->editY, QString::number(m_sourceCrop.y()));
    setTextIfChanged(ui->editWidth, QString::number(m_sourceCrop.width()));
    setTextIfChanged(ui->editHeight, QString::number(m_sourceCrop.height()));
}

QRect VideoCutDialog::shownCrop() const
{
    // The way back from source pixels to layer pixels, the opposite of onCropSizeChanged(). It
    // depends on the layer's present size, so the layer has to be placed before this is called.
    return VideoCutRules::cropFromFrame(m_sourceCrop, m_sourceSize, m_cropContainer->size());
}

QRect VideoCutDialog::pictureRect() const
{
    return VideoCutRules::pictureRect(ui->wdPlay->size(), m_sourceSize);
}

void VideoCutDialog::placeCropContainer()
{
    const QRect area = pictureRect();
    const bool cropping = !m_sourceSize.isEmpty();
    m_cropContainer->setEnabled(cropping);
    m_cropContainer->setVisible(cropping);
    for (QLineEdit* edit : { ui->editX, ui->editY, ui->editWidth, ui->editHeight })
        edit->setEnabled(cropping);
    // With the same area and the same source size the crop stays, which lets play() reload a file
    // without losing it. The size is compared too because 1280x720 and 1920x1080 have the same
    // shape and can cover the same area, yet their pixels differ.
    if (m_cropContainer->geometry() != area || m_cropSourceSize != m_sourceSize) {
        m_cropContainer->setGeometry(area);
        m_cropContainer->setCropGeometry(QRect(QPoint(0, 0), area.size()));
        resetCrop();
    }
}

void VideoCutDialog::setTrimmingEnabled(bool enabled)
{
    // Also decides whether cutInfo() writes the times, so the flag and the enabled state of the
    // controls have to change together.
    m_trimmingEnabled = enabled;
    ui->timeArea->setEnabled(enabled);
    ui->videoRangeSlider->setEnabled(enabled);
    ui->videoProgressSlider->setEnabled(enabled);
}

void VideoCutDialog::resetRange()
{
    m_videoDuration = 0;
    ui->videoRangeSlider->setRange(0, 0);
    ui->videoRangeSlider->setLowerValue(0);
    ui->videoRangeSlider->setUpperValue(0);
    ui->videoProgressSlider->setRange(0, 0);
    ui->videoProgressSlider->setValue(0);
    ui->videoProgressSlider->setLowerValue(0);
    ui->videoProgressSlider->setUpperValue(0);
    ui->duration->setText(formatHms(0));
    ui->editStartTime->setText(ZeroTime);
    // Back to the mark for an unset end, so that the next file's length is filled in.
    ui->editEndTime->setText(ZeroTime);
    showCurrentTime(0);
}

void VideoCutDialog::setTextIfChanged(QLineEdit* edit, const QString& text)
{
    // setText() moves the cursor to the end, which would disturb someone typing in the middle of a
    // text that is already right.
    if (edit->text() != text)
        edit->setText(text);
}

void VideoCutDialog::setPlayIcon()
{
    // Remembered so that changeEvent() can rebuild the matching tooltip in the new language.
    m_playLook = true;
    ui->btnPlay->setIcon(QIcon(QStringLiteral(":/image/dialog.play.png")));
    ui->btnPlay->setToolTip(toolTipHtml(tr("play")));
}

void VideoCutDialog::setPauseIcon()
{
    m_playLook = false;
    ui->btnPlay->setIcon(QIcon(QStringLiteral(":/image/dialog.pause.png")));
    ui->btnPlay->setToolTip(toolTipHtml(tr("pause")));
}

void VideoCutDialog::showCurrentTime(qint64 ms)
{
    // Whole seconds, rounded down: 61999 ms shows as 61 seconds.
    ui->lblCurrentTime->setText(ms > 0 ? formatHms(ms / 1000) : QStringLiteral("00:00:00"));
}

void VideoCutDialog::onSelectStartTime()
{
    pause();
    // The position is held to the present end of the range. The range slider does not signal
    // values set by code, so the edit and both sliders are set here one by one.
    const qint64 v = VideoCutRules::clampStart(m_currentPosition, ui->videoRangeSlider->upperValue());
    ui->editStartTime->setText(formatHmsMs(v));
    ui->videoRangeSlider->setLowerValue(v);
    ui->videoProgressSlider->setLowerValue(v);
}

void VideoCutDialog::onSelectEndTime()
{
    pause();
    const qint64 v
        = VideoCutRules::clampEnd(m_currentPosition, ui->videoRangeSlider->lowerValue(), m_videoDuration);
    ui->editEndTime->setText(formatHmsMs(v));
    ui->videoRangeSlider->setUpperValue(v);
    ui->videoProgressSlider->setUpperValue(v);
}

void VideoCutDialog::onQuit()
{
    m_player->setLoop(false);
    m_player->stopPlay();
    hide();
    m_cropContainer->setCropGeometry(m_cropContainer->rect());
    resetCrop();
    // With the times back at zero, the next load fills in the end of its own file. The source row
    // is not touched, so leaving this way keeps its earlier cut.
    ui->editStartTime->setText(ZeroTime);
    ui->editEndTime->setText(ZeroTime);
}

void VideoCutDialog::onSave()
{
    // A GIF row whose range is the whole video keeps only its first ten seconds.
    if (m_sourceItem && m_sourceItem->kind() == GifRowKind && m_trimmingEnabled
        && cutInfo().durationSeconds() == m_sourceItem->duration()) {
        ui->editStartTime->setText(ZeroTime);
        ui->editEndTime->setText(QStringLiteral("00:00:10.000"));
    }
    // Has to come before onQuit(), which resets the crop and the times that cutInfo() reads.
    emitVideoCutInfoChanged();
    onQuit();
}

void VideoCutDialog::emitVideoCutInfoChanged()
{
    const AVCutInfo cut = cutInfo();
    // The row is updated before the signal goes out, so a listener that looks at the row finds the
    // new cut.
    if (m_sourceItem)
        m_sourceItem->setCutInfo(cut);
    emit videoCutInfoChanged(cut);
}

void VideoCutDialog::onEditStartTimeChanged(const QString& text)
{
    // A time half typed over a selection is not a time yet; correcting it now would lose the rest
    // of the typing.
    if (!isWholeTime(text))
        return;
    // Takes the same path as a dragged handle, so a typed time is clamped, shown on both sliders
    // and sought in the preview.
    onRangeSliderLowerValueChanged(timeTextToMsecs(text));
    GAnalytics::instance()->sendEvent(QStringLiteral("Trimmer_video_trimm"));
}

void VideoCutDialog::onEditEndTimeChanged(const QString& text)
{
    if (!isWholeTime(text))
        return;
    onRangeSliderUpperValueChanged(timeTextToMsecs(text));
    GAnalytics::instance()->sendEvent(QStringLiteral("Trimmer_video_trimm"));
}

void VideoCutDialog::onTimeEditFinished()
{
    // A time left unfinished shows the range's own end again.
    if (!isWholeTime(ui->editStartTime->text()))
        ui->editStartTime->setText(formatHmsMs(ui->videoRangeSlider->lowerValue()));
    if (!isWholeTime(ui->editEndTime->text()))
        ui->editEndTime->setText(formatHmsMs(ui->videoRangeSlider->upperValue()));
}

void VideoCutDialog::onCropValueEdit(const QString& text)
{
    // The field is told from the sender, so this works only as a slot of the four crop edits; a
    // direct call has no sender and returns below.
    VideoCutRules::CropField field = VideoCutRules::CropField::X;
    if (sender() == ui->editY)
        field = VideoCutRules::CropField::Y;
    else if (sender() == ui->editWidth)
        field = VideoCutRules::CropField::Width;
    else if (sender() == ui->editHeight)
        field = VideoCutRules::CropField::Height;
    else if (sender() != ui->editX)
        return;

    if (m_sourceSize.isEmpty())
        return;
    // The edits speak the video's own pixels; the frame's smallest side is in screen pixels.
    const QSize shown = m_cropContainer->size();
    // Source pixels per layer pixel, the larger of the two directions. A 1920x1080 video on a
    // 640x360 layer gives 3, so the smallest side of 20 becomes 60. Rounding up keeps the side
    // from falling under the minimum: 1280 on 600 gives 42.7, taken as 43.
    const double scale = shown.isEmpty() ? 1.0
                                         : qMax(double(m_sourceSize.width()) / shown.width(),
                                             double(m_sourceSize.height()) / shown.height());
    const int minimum = static_cast<int>(std::ceil(m_cropContainer->minimumCropSize() * scale));
    // Text that is not a number yet, such as an empty edit or a lone minus, counts as 0.
    const int value = text.toInt();
    m_sourceCrop = VideoCutRules::editedCrop(m_sourceCrop, field, value, m_sourceSize, minimum);
    m_cropContainer->setCropGeometry(shownCrop());
    // A side below the smallest may still grow with the next key; it is corrected when the edit
    // is left. Anything else is corrected at once.
    const bool growing = (field == VideoCutRules::CropField::Width || field == VideoCutRules::CropField::Height)
        && value < minimum;
    showCropInEdits();
    // Puts back what showCropInEdits() has just replaced. With a minimum of 60, the 6 that begins
    // 640 stays in the edit while m_sourceCrop already holds a valid width.
    if (growing)
        qobject_cast<QLineEdit*>(sender())->setText(text);
    GAnalytics::instance()->sendEvent(QStringLiteral("Trimmer_video_crop"));
}

void VideoCutDialog::onCropSizeChanged(const QRect& rect)
{
    // The frame itself is not written back, so rounding between layer and source pixels cannot
    // shift it under the user's hand.
    m_sourceCrop = VideoCutRules::cropToSource(rect, m_cropContainer->size(), m_sourceSize);
    showCropInEdits();
}

void VideoCutDialog::onVideoSliderPressed()
{
    m_sliderHeld = true;
    // Kept to tell a seek forward from a seek backward in onVideoPositionChanged().
    m_pressPosition = m_currentPosition;
}

void VideoCutDialog::onVideoSliderReleased()
{
    m_sliderHeld = false;
    m_seekAllowed = true;
    // Seeks to where the drag ended. The target stays set until a reported position shows that the
    // player has got there.
    if (m_seekPending && m_pendingSeekTarget != -1) {
        m_player->seek(m_pendingSeekTarget);
        m_seekPending = false;
    }
}

void VideoCutDialog::onVideoSliderMoved(int val)
{
    if (!isVisible())
        return;
    showCurrentTime(val);
    // onSetVideoPosition() lets one seek through and then blocks until the slider is released.
    // After an earlier release, a drag over 1000, 2500 and 4000 thus seeks to 1000 at once and to
    // 4000 on release.
    emit sSetVideoPosition(val);
    m_seekPending = true;
    m_pendingSeekTarget = val;
}

void VideoCutDialog::onRangeSliderLowerValueChanged(qint64 val)
{
    const qint64 v = VideoCutRules::clampStart(val, ui->videoProgressSlider->upperValue());
    setTextIfChanged(ui->editStartTime, formatHmsMs(v));
    if (ui->videoProgressSlider->lowerValue() != v)
        ui->videoProgressSlider->setLowerValue(v);
    // The range slider may have sent a value beyond the limit; this brings its handle back to the
    // clamped one.
    if (ui->videoRangeSlider->lowerValue() != v)
        ui->videoRangeSlider->setLowerValue(v);
    // Put off to the next turn of the event loop, so the slider's mouse handling is finished
    // before the player is asked to seek.
    QTimer::singleShot(0, this, [this, v] { m_player->seek(v); });
}

void VideoCutDialog::onRangeSliderUpperValueChanged(qint64 val)
{
    // Mirrors the lower handle: the end is held between the present start and the length of the
    // video, and the preview jumps to it.
    const qint64 v = VideoCutRules::clampEnd(val, ui->videoProgressSlider->lowerValue(), m_videoDuration);
    setTextIfChanged(ui->editEndTime, formatHmsMs(v));
    if (ui->videoProgressSlider->upperValue() != v)
        ui->videoProgressSlider->setUpperValue(v);
    if (ui->videoRangeSlider->upperValue() != v)
        ui->videoRangeSlider->setUpperValue(v);
    QTimer::singleShot(0, this, [this, v] { m_player->seek(v); });
}

void VideoCutDialog::pause()
{
    m_player->pause();
    setPlayIcon();
}

void VideoCutDialog::resume()
{
    m_player->resume();
    setPauseIcon();
}

void VideoCutDialog::play()
{
    m_player->widget()->update();
    // Loads the file from the start, which leaves the player paused and shows the play icon, so
    // the icon is set afterwards. The callers follow with resume() to get it running.
    load(m_filePath);
    setPauseIcon();
}

void VideoCutDialog::onPlayButtonClicked(bool checked)
{
    if (checked) {
        if (m_currentPosition == 0)
            play();
        resume();
    } else {
        pause();
    }
}

void VideoCutDialog::onVideoDurationChanged(qint64 msec)
{
    if (msec < 1)
        return;
    ui->videoProgressSlider->setValue(0);
    // The progress slider counts in int. INT_MAX milliseconds are about 24.8 days; anything longer
    // is cut there instead of overflowing.
    ui->videoProgressSlider->setMaximum(static_cast<int>(qMin<qint64>(msec, INT_MAX)));
    m_videoDuration = msec;
    ui->videoRangeSlider->setRange(0, msec);
    ui->videoProgressSlider->setRange(0, static_cast<int>(qMin<qint64>(msec, INT_MAX)));
    ui->duration->setText(formatHms(msec / 1000));
    // A reload through play() finds the chosen end in the edit and leaves it alone.
    if (ui->editEndTime->text() == ZeroTime) {
        ui->editEndTime->setText(formatHmsMs(msec));
        ui->videoRangeSlider->setUpperValue(msec);
        ui->videoProgressSlider->setUpperValue(msec);
    }
}

void VideoCutDialog::onVideoStateChanged(MPVPlayer::PlayState state)
{
    if (!isVisible())
        return;
    // Starts the video again from the beginning by loading it anew.
    if (state == MPVPlayer::EndReached) {
        showCurrentTime(0);
        ui->videoProgressSlider->setValue(0);
        play();
        resume();
    }
    if (state == MPVPlayer::Playing || state == MPVPlayer::Stopped)
        setPauseIcon();
    else
        setPlayIcon();
}

void VideoCutDialog::onVideoPositionChanged(qint64 pos)
{
    if (!isVisible())
        return;
    if (!m_sliderHeld) {
        // After a seek the player may still report older positions, which would make the handle
        // jump back, so the slider waits for the target. Forward, from 1000 to 5000, a report of
        // 1200 is passed over and 5040 is taken. Backward, from 5000 to 1000, 4980 also lies past
        // the target, so a report counts only 50 to 200 ms beyond it: 1080 is taken.
        const qint64 target = m_pendingSeekTarget;
        const qint64 past = pos - target;
        if (target != -1 && pos >= target && target >= m_pressPosition) {
            emit sSetSliderPosition(pos);
            m_pendingSeekTarget = -1;
        } else if (target != -1 && past >= 50 && past <= 200 && m_pressPosition >= target) {
            emit sSetSliderPosition(pos);
            m_pendingSeekTarget = -1;
        } else if (target == -1) {
            emit sSetSliderPosition(pos);
        }
    }
    // Recorded even while the slider is held or waiting, since the start and end buttons use the
    // player's position and not the handle's.
    m_currentPosition = pos;
}

void VideoCutDialog::onSetSliderPosition(qint64 pos)
{
    ui->videoProgressSlider->setValue(static_cast<int>(pos));
    showCurrentTime(pos);
}

void VideoCutDialog::onSetVideoPosition(qint64 pos)
{
    if (m_seekAllowed) {
        m_player->seek(pos);
        m_seekAllowed = false;
    }
}

bool VideoCutDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // The filter sits on the two time edits and the four crop edits, so any other object here
        // is a crop edit. The event is not consumed, and the edit still handles its own loss of
        // focus.
        if (watched == ui->editStartTime || watched == ui->editEndTime)
            onTimeEditFinished();
        else
            showCropInEdits();
    }
    return QDialog::eventFilter(watched, event);
}

void VideoCutDialog::mousePressEvent(QMouseEvent* event)
{
    m_dragOffset = event->pos();
    // The window has no system frame, so the title area stands in for it, and a press lower down
    // does not drag.
    m_dragging = event->pos().y() < ui->widgetTitle->height();
}

void VideoCutDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
}

void VideoCutDialog::mouseMoveEvent(QMouseEvent* event)
{
    // Positions are relative to the dialog, so the difference from the press point is the step
    // still to go: pressed at x 40 and now at 45, the dialog moves 5 to the right.
    if (m_dragging)
        move(pos() + event->pos() - m_dragOffset);
}

void VideoCutDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter would press a button the user did not choose; Escape leaves as Cancel does, so the
    // row keeps its cut and the preview stops.
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return;
    case Qt::Key_Escape:
        onQuit();
        return;
    default:
        // Goes past QDialog's handler, which has its own treatment of Enter and Escape.
        QWidget::keyPressEvent(event);
    }
}

void VideoCutDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QWidget* picture = m_player->widget();
    picture->setParent(ui->wdPlay);
    picture->setGeometry(ui->wdPlay->rect());
    picture->show();
    if (m_cropContainer->isEnabled()) {
        m_cropContainer->show();
        m_cropContainer->setGeometry(pictureRect());
        // Resizing the layer lays the frame over the whole of it, so the crop is put back
        // afterwards from m_sourceCrop, at the layer's new size.
        m_cropContainer->setCropGeometry(shownCrop());
        m_cropContainer->raise();
    }
}

void VideoCutDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // The GIF size row has to be asked for again each time the dialog is opened.
    setGifOutputSizeVisible(false);
    m_player->stopPlay();
}

void VideoCutDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi() restores the texts of the form only; tooltips built in code have to be
        // made again.
        ui->btnClose->setToolTip(toolTipHtml(tr("Close")));
        if (m_playLook)
            setPlayIcon();
        else
            setPauseIcon();
        return;
    }
    QDialog::changeEvent(event);
}
