/*
 * Shows one file of the compressor list and takes it through compression. setItem fills the labels
 * from the file, setCompressSetting bounds a setting to it and refreshes the output side, and the
 * convert button turns both into a job that is handed to the JobManager. From then on the
 * manager's signals, filtered by m_jobId, move m_state, and updateUI derives the visible controls
 * from that state. The row uses its item without owning it: releaseItem cuts the tie, and the
 * methods that can still be reached afterwards check for null.
 */
#include "converter/tools/compressor/AVCompressorListItemWidget.h"
#include "ui_AVCompressorListItemWidget.h"

#include "common/core/Teardown.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/Utils.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/JobFailureNotice.h"
#include "converter/tools/common/SharedIcons.h"
#include "converter/tools/compressor/CompressRules.h"
#include "converter/tools/converter/ConvertJobFactory.h"
#include "converter/tools/converter/ConverterUsageEvents.h"

#include <QEvent>
#include <QFileInfo>
#include <QPointer>

namespace {

const QString VideoIcon = QStringLiteral(":/image/center.list.video.png");
const QString MusicIcon = QStringLiteral(":/image/audio_tool/music.png");
const QString EventPrefix = QStringLiteral("Compressor");
const QString SizeEventPrefix = QStringLiteral("compressor");
// Shares of the source size that give the first estimate as a span, shown until a setting is
// applied.
constexpr double LowestShare = 0.35;
constexpr double DefaultShare = 0.7;

} // namespace

AVCompressorListItemWidget::AVCompressorListItemWidget(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::AVCompressorListItemWidget>())
    , m_progressBand(new QWidget(this))
{
    m_progressBand->setStyleSheet(QStringLiteral("background-color: #F2E5FF"));
    m_progressBand->hide();
    // The progress band was created before the form's own children, so it is stacked beneath them
    // and the labels stay readable over it.
    ui->setupUi(this);
    SharedIcons::set(ui->btnPlayVideo, QStringLiteral(":/image/center.list.playvideo.png"));
    SharedIcons::set(ui->btnRename, QStringLiteral(":/image/rename@2x.png"));
    SharedIcons::set(ui->btnRemoveItem, QStringLiteral(":/image/nav_close@2x.png"));
    SharedIcons::set(ui->btnCancelConvert, QStringLiteral(":/image/center.list.reomoveitem.png"));
    SharedIcons::set(ui->btnSettings, QStringLiteral(":/image/center.list.outputformat.png"));

    ui->lineEditRename->hide();
    ui->btnPlayVideo->hide();
    ui->widget_converting->hide();
    ui->widget_failed->hide();
    ui->iconFinished->hide();
    ui->btnRemoveItem->hide();
    ui->contactSupportTeam->hide();
    ui->widget_right->setFixedWidth(106);

    // The manager reports on the jobs of all rows, so both slots compare the id with m_jobId
    // before acting.
    connect(JobManager::instance(), &JobManager::jobProgressUpdated, this,
        &AVCompressorListItemWidget::onProgressUpdated);
    connect(JobManager::instance(), &JobManager::jobStateChanged, this,
        &AVCompressorListItemWidget::onJobStateChanged);
    connect(ui->btnCancelConvert, &QPushButton::clicked, this,
        &AVCompressorListItemWidget::onBtnCancelConvertClicked);
    connect(ui->btnConvert, &QPushButton::clicked, this, &AVCompressorListItemWidget::onBtnConvertClicked);
    connect(ui->btnSettings, &QPushButton::clicked, this,
        &AVCompressorListItemWidget::onBtnCompressSettingsClicked);
    connect(
        ui->btnRemoveItem, &QPushButton::clicked, this, &AVCompressorListItemWidget::onBtnRemoveItemClicked);
    connect(ui->contactSupportTeam, &StdLabel::sClicked, this,
        &AVCompressorListItemWidget::onContactSupportTeamClicked);
    connect(ui->btnPlayVideo, &QPushButton::clicked, this, &AVCompressorListItemWidget::onBtnPlayVideoClicked);
    connect(ui->lineEditRename, &QLineEdit::editingFinished, this,
        &AVCompressorListItemWidget::onRenameOutputFile);
    connect(ui->btnRename, &QPushButton::clicked, this, &AVCompressorListItemWidget::onBtnRenameClicked);

    // The hover picture of this button is swapped in eventFilter, which sees its enter and leave
    // events.
    ui->btnRename->installEventFilter(this);
}

AVCompressorListItemWidget::~AVCompressorListItemWidget()
{
    Teardown::detach(this, { JobManager::instance() });
    // The job goes together with its row, so that none is left working for a widget that is gone.
    JobManager::instance()->removeJob(m_jobId);
}

// Read from the file system at each call; 0 without an item or when the file is missing.
qint64 AVCompressorListItemWidget::sourceSize() const
{
    return m_item ? QFileInfo(m_item->filePath()).size() : 0;
}

// Called for a new item and again by onBtnConvertClicked to refresh the row. It writes the output
// labels as if nothing had been chosen yet, so a setting has to be applied after it. A null item
// only clears the pointer and leaves the labels as they are.
void AVCompressorListItemWidget::setItem(AVConverterListWidgetItem* item)
{
    m_item = item;
    if (!m_item)
        return;
    // Comes before the labels are filled, because the output resolution is read from the item
    // further down.
    m_item->limitOutputResolution();

    const QString durationText = formatHms(m_item->duration());
    ui->duration->setText(durationText);
    ui->lblOutputDuration->setText(durationText);

    const QFileInfo source(m_item->filePath());
    const qint64 size = source.size();
    ui->lblFileSize->setText(formatFileSize(size));
    ui->lblOutputFileSize->setText(formatFileSize(CompressRules::estimatedBytes(size, LowestShare))
        + QLatin1Char('-') + formatFileSize(CompressRules::estimatedBytes(size, DefaultShare)));

    const QString outputName = m_item->outputFileName();
    // A name the user has given wins over the source's base name.
    setElidedFileName(outputName.isEmpty() ? source.completeBaseName() : outputName);
    ui->lblFormat->setText(source.suffix().toUpper());
    ui->lblOutputFormat->setText(source.suffix().toUpper());
    ui->thumbnail->setPixmap(m_item->thumbnail());

    // Records the source frame size in the item's cut; the rest of the cut is written back
    // unchanged.
    AVCutInfo cut = m_item->cutInfo();
    cut.sourceVideoWidth = m_item->videoWidth();
    cut.sourceVideoHeight = m_item->videoHeight();
    m_item->setCutInfo(cut);

    // A width below 1 means there is no picture, so the resolution labels show the audio bit rate
    // instead.
    if (m_item->videoWidth() < 1) {
        ui->lblResolution->setText(m_item->audioBitrateText());
        ui->lblOutputResolution->setText(m_item->audioBitrateText());
    } else {
        ui->lblResolution->setText(m_item->sourceResolutionText());
        ui->lblOutputResolution->setText(m_item->outputResolutionText());
    }

    // The setting may have been stored while there was no item, or for other media, so it is
    // bounded again to this one.
    m_setting = CompressRules::boundTo(m_setting, *m_item);

    const ProbeResult media = m_item->mediaInfo();
    ui->label_7->setScaledContents(true);
    ui->label_3->setScaledContents(true);
    // The source gets the music icon only if it has sound and no picture; a file in which neither
    // was found gets the video icon. The output icon follows the media type of the chosen format,
    // so the two can differ.
    ui->label_7->setPixmap(QPixmap(media.audio.present && !media.video.present ? MusicIcon : VideoIcon));
    ui->label_3->setPixmap(QPixmap(m_item->outputFormat().mediaType == 1 ? VideoIcon : MusicIcon));
}

// Lets go of the item and of the manager's signals, so later job reports no longer change this
// row.
void AVCompressorListItemWidget::releaseItem()
{
    m_item = nullptr;
    disconnect(JobManager::instance(), nullptr, this, nullptr);
}

// The label may hold a shortened text, so the full name is kept in m_fileName, where renaming
// picks it up, and in the tooltip.
void AVCompressorListItemWidget::setElidedFileName(const QString& name)
{
    ui->fileName->setText(elideRight(name, ui->fileName->font(), ui->fileName->width()));
    ui->fileName->setToolTip(name);
    m_fileName = name;
}

void AVCompressorListItemWidget::setCompressSetting(const CompressSetting& setting)
{
    // Without an item the setting is stored as given, and setItem bounds it later.
    m_setting = m_item ? CompressRules::boundTo(setting, *m_item) : setting;
    if (!m_item)
        return;
    updateOutputSizeEstimate();

    const QString sourceSuffix = QFileInfo(m_item->filePath()).suffix().toUpper();
    // Compared in upper case, so a file ending in "mp4" matches the setting "MP4".
    if (m_setting.format.toUpper() == sourceSuffix) {
        ui->lblOutputFormat->setText(sourceSuffix);
    } else {
        const QString format = CompressRules::outputFormatFor(sourceSuffix, m_setting.format);
        // An empty answer leaves both the item's format and the label untouched.
        if (!format.isEmpty()) {
            AVOutputFormat output = m_item->outputFormat();
            output.suffix = format;
            m_item->setOutputFormat(output);
            ui->lblOutputFormat->setText(format.toUpper());
        }
    }
    // For audio the label holds a bit rate, which depends on the setting and so has to be worked
    // out anew.
    if (!m_item->isVideo())
        showOutputRate();
}

// Needs an item; setCompressSetting calls it only after its own null check.
void AVCompressorListItemWidget::updateOutputSizeEstimate()
{
    if (!CompressRules::canEstimate(m_setting, m_item->outputFormat().mediaType == 1)) {
        ui->lblOutputFileSize->setText(tr("Can't estimate"));
        ui->lblOutputFileSize->setToolTip(
            tr("The file does not tell its bit rate: it is compressed at the chosen quality instead."));
        return;
    }
    ui->lblOutputFileSize->setText(formatFileSize(CompressRules::estimatedBytes(sourceSize(), m_setting.ratio)));
    ui->lblOutputFileSize->setToolTip(QString());
}

// A rate of 0 or below means that none can be named, and the label shows dashes.
void AVCompressorListItemWidget::showOutputRate()
{
    const int rate = CompressRules::outputAudioRate(m_setting);
    ui->lblOutputResolution->setText(rate > 0 ? AVConverterListWidgetItem::bitrateText(rate) : QStringLiteral("--"));
}

// Derives what is shown from m_state alone, so m_state has to be set before the call. It can be
// repeated for the same state, though on a running row it empties the progress band until the next
// report.
void AVCompressorListItemWidget::updateUI()
{
    ui->contactSupportTeam->hide();
    ui->iconFinished->hide();
    ui->btnRename->show();

    // Completed and Failed are neither idle nor busy: they hide both the convert and the
    // converting controls and show their own icon or notice.
    const bool idle = m_state == AbstractJob::New || m_state == AbstractJob::Stopped;
    const bool busy = m_state == AbstractJob::Queued || m_state == AbstractJob::Running;

    if (m_state == AbstractJob::Running) {
        // Emptied first, so that the width left from an earlier run does not flash up before the
        // first report.
        m_progressBand->setGeometry(QRect());
        m_progressBand->show();
    } else {
        m_progressBand->hide();
    }
    // Passing the row's own id gets through the filter in onProgressUpdated and resets the text to
    // 0%. A running row is left out, so "Waiting" stays until the first real report.
    if (m_state == AbstractJob::Queued)
        ui->progressText->setText(tr("Waiting"));
    else if (m_state != AbstractJob::Running)
        onProgressUpdated(m_jobId, 0);

    ui->btnRename->setVisible(idle);
    ui->widget_convert->setVisible(idle);
    ui->widget_converting->setVisible(busy);
    if (m_state == AbstractJob::Completed)
        ui->iconFinished->show();
    if (m_state == AbstractJob::Failed) {
        ui->widget_failed->show();
        JobFailureNotice::showOn(ui->contactSupportTeam, JobFailureNotice::reason(m_jobId));
        ui->contactSupportTeam->show();
    } else {
        ui->widget_failed->hide();
    }
}

void AVCompressorListItemWidget::setHover(bool hover)
{
    ui->btnRemoveItem->setVisible(hover);
    ui->btnPlayVideo->setVisible(hover);
}

void AVCompressorListItemWidget::onProgressUpdated(int jobId, double progress)
{
    if (jobId != m_jobId)
        return;
    if (progress <= 0) {
        ui->progressText->setText(QStringLiteral("0%"));
    } else {
        ui->progressText->setText(QStringLiteral("%1%").arg(progress, 0, 'f', 2));
        const QRect thumbnail = ui->thumbnail->geometry();
        // The band grows over the space right of the thumbnail: with a row 832 wide and a
        // thumbnail of 100, 700 pixels remain, and 50 % covers 350 of them.
        const int bandWidth = static_cast<int>((width() - 32 - thumbnail.width()) * progress / 100);
        // right() is the last pixel inside the thumbnail, so adding 2 leaves a gap of one pixel.
        // The band keeps 14 pixels clear above and below.
        m_progressBand->setGeometry(thumbnail.right() + 2, 14, bandWidth, height() - 28);
    }
    update();
}

void AVCompressorListItemWidget::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    // A repeated report of the same state is dropped, so the usage events and sItemFinished are
    // not sent twice for one ending.
    if (jobId != m_jobId || jobState == m_state)
        return;
    m_state = jobState;
    updateUI();
    if (jobState == AbstractJob::Completed) {
        ConverterUsageEvents::send(QStringLiteral("Compress_success"));
        sendFinishEvents();
        emit sItemFinished(this);
    } else if (jobState == AbstractJob::Failed) {
        ConverterUsageEvents::send(QStringLiteral("Compress_failed"));
        sendFinishEvents();
    }
}

void AVCompressorListItemWidget::sendFinishEvents()
{
    ConverterUsageEvents::sendRunEnded(m_jobId, sourceSize(), EventPrefix, SizeEventPrefix);
}

void AVCompressorListItemWidget::onBtnConvertClicked()
{
    // A queued or running row keeps its job; an ended one is not compressed again.
    if (m_state != AbstractJob::New && m_state != AbstractJob::Stopped)
        return;
    if (!m_item)
        return;
    ConverterUsageEvents::send(QStringLiteral("Compressing"));

    AVOutputFormat format = m_item->outputFormat();
    // The frame is set afresh for each run: the fixed size for 3GP, the source's own size for
    // everything else. setItem then limits it again, which is why the format is stored before that
    // call.
    const QSize frame = format.suffix.toLower() == QLatin1String("3gp")
        ? AVConverterListWidgetItem::frameSize3gp()
        : QSize(m_item->videoWidth(), m_item->videoHeight());
    format.video.width = frame.width();
    format.video.height = frame.height();
    m_item->setOutputFormat(format);
    // Caps the size of large sources and refreshes every label.
    setItem(m_item);
    // Has to follow setItem, which has just put the source's format and the default size span back
    // into the output labels.
    setCompressSetting(m_setting);

    JobManager* manager = JobManager::instance();
    // Drops the job of an earlier, stopped run before m_jobId is overwritten and its id is lost.
    manager->removeJob(m_jobId);
    FfmpegJob* job = ConvertJobFactory::createJob(m_item, &m_setting);
    manager->addJob(job);
    // Stored before setQueued, since onJobStateChanged ignores reports whose id is not m_jobId.
    m_jobId = job->jobId();
    job->setQueued();

    updateUI();
    // Left until last, when the row knows its job's id and has been redrawn.
    manager->schedule();
}

void AVCompressorListItemWidget::onBtnCancelConvertClicked()
{
    if (m_state == AbstractJob::Completed || m_state == AbstractJob::Failed)
        return;
    ConverterUsageEvents::send(QStringLiteral("Compress_cancel"));
    // Set before the job is removed: a Stopped report that follows then matches m_state and is
    // ignored, and the row is idle at once.
    m_state = AbstractJob::Stopped;
    updateUI();
    JobManager::instance()->removeJob(m_jobId);
    // With this job gone, the manager is asked to look again at what is waiting.
    JobManager::instance()->schedule();
}

void AVCompressorListItemWidget::onBtnRemoveItemClicked()
{
    JobManager::instance()->removeJob(m_jobId);
    JobManager::instance()->schedule();
    ConverterUsageEvents::send(QStringLiteral("Compress_cancel"));
    // Emitted last, because a receiver may delete the row and nothing here may touch it
    // afterwards.
    emit sRemoveItem(this);
}

void AVCompressorListItemWidget::onBtnCompressSettingsClicked()
{
    if (!m_item || m_settingsOpen)
        return;
    // The dialog runs its own event loop, in which the settings button could be pressed again; the
    // flag stops a second dialog from opening.
    m_settingsOpen = true;
    const QPointer<AVCompressorListItemWidget> self(this);
    // The row, and with it a dialog it parents, may be deleted while the dialog runs.
    const QPointer<AVCompressorItemSettingsDialog> running = new AVCompressorItemSettingsDialog(window());
    // The item goes first, because it fills the format list from which the setting then selects.
    running->setItem(m_item);
    running->setCompressSetting(m_setting);
    const int result = ModalRunner::exec(running);
    // Takes ownership before any return, so the dialog is deleted on every path. If it was already
    // deleted, the QPointer is null and so is this pointer.
    const std::unique_ptr<AVCompressorItemSettingsDialog> dialog(running.data());
    // Once the row itself is gone no member may be touched, not even the flag below.
    if (!self)
        return;
    m_settingsOpen = false;
    // The item is checked again, since releaseItem may have been called while the dialog was open.
    if (result != QDialog::Accepted || !m_item || !dialog)
        return;
    const CompressSetting setting = dialog->compressSetting();
    if (dialog->isApplyToAllChecked())
        emit sListCompressSettingChanged(setting);
    else
        setCompressSetting(setting);
}

void AVCompressorListItemWidget::onContactSupportTeamClicked()
{
    JobFailureNotice::tellOrPlead(
        JobFailureNotice::reason(m_jobId), tr("Failed to compress. Please contact us via email "), window());
}

void AVCompressorListItemWidget::onBtnPlayVideoClicked()
{
    if (!m_item)
        return;
    const QFileInfo source(m_item->filePath());
    if (source.exists())
        openLocalFile(source.absoluteFilePath());
}

// Runs on Enter and also when the field loses the focus, so it can be called twice for one edit;
// the second call stores the same name again. A name of nothing but blanks is dropped and the old
// one stays. Any other name is kept exactly as typed.
void AVCompressorListItemWidget::onRenameOutputFile()
{
    const QString typed = ui->lineEditRename->text();
    if (!typed.simplified().isEmpty() && m_item) {
        m_item->setOutputFileName(typed);
        setElidedFileName(typed);
    }
    ui->fileName->show();
    ui->lineEditRename->hide();
}

void AVCompressorListItemWidget::onBtnRenameClicked()
{
    ui->fileName->hide();
    // Starts from the full name, not from the label's text, which may be shortened.
    ui->lineEditRename->setText(m_fileName);
    ui->lineEditRename->show();
    // The field needs the focus so that clicking elsewhere ends the edit and brings the label
    // back.
    ui->lineEditRename->setFocus();
}

bool AVCompressorListItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->btnRename) {
        if (event->type() == QEvent::Enter)
            SharedIcons::set(ui->btnRename, QStringLiteral(":/image/rename.hover@2x.png"));
        else if (event->type() == QEvent::Leave)
            SharedIcons::set(ui->btnRename, QStringLiteral(":/image/rename@2x.png"));
    }
    // The event is only observed, never swallowed, so the button still handles its own enter and
    // leave.
    return QWidget::eventFilter(watched, event);
}

void AVCompressorListItemWidget::enterEvent(QEvent* event)
{
    setHover(true);
    QWidget::enterEvent(event);
}

void AVCompressorListItemWidget::leaveEvent(QEvent* event)
{
    setHover(false);
    QWidget::leaveEvent(event);
}

void AVCompressorListItemWidget::changeEvent(QEvent* event)
{
    // retranslateUi puts the form's own texts back, so those that depend on the state have to be
    // written again. A running row is left out because updateUI would empty its progress band.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The state's own texts come back; a running row's progress returns with its next report.
        if (m_state != AbstractJob::Running)
            updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
