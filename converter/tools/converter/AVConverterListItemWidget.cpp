/*
 * Shows one entry of the conversion list as a row and lets the user convert, cancel, trim, rename
 * or change its output and audio format. setItem() binds the entry and fills the labels; user
 * choices are written back to the entry, from which the conversion job is made. JobManager's
 * signals reach onJobStateChanged(), which stores m_state and lets updateUI() derive the visible
 * controls from it. A row widget can serve several entries in turn: park() saves the row's state
 * in the entry and lets go of it, then reuse(), setItem() and restoreFromItem() must run in that
 * order for the next one.
 */
#include "converter/tools/converter/AVConverterListItemWidget.h"
#include "ui_AVConverterListItemWidget.h"

#include "common/core/Teardown.h"
#include "common/widgets/KitServices.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/Utils.h"
#include "converter/app/ui/DialogUtils.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AudioCodecTables.h"
#include "converter/tools/common/AudioSettingDlg.h"
#include "converter/tools/common/JobFailureNotice.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/common/SharedIcons.h"
#include "converter/tools/converter/ConvertJobFactory.h"
#include "converter/tools/converter/ConverterUsageEvents.h"
#include "converter/tools/converter/RowAudioSettings.h"
#include "converter/tools/format/OutputFormatDialog.h"
#include "converter/tools/format/VideoCutDialog.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QStyle>

namespace {

// A label shown in the accent colour by the list's sheet ("modified" rules), or no longer.
void setAccent(QLabel* label, bool accent = true)
{
    // A label that never had the property reads as false, so clearing the accent on a fresh label
    // ends here without a costly restyle.
    if (label->property("modified").toBool() == accent)
        return;
    label->setProperty("modified", accent);
    // Property selectors are matched when a widget is polished, so setting the property alone
    // would leave the old colour on screen.
    label->style()->unpolish(label);
    label->style()->polish(label);
}
const QString VideoIcon = QStringLiteral(":/image/center.list.video.png");
const QString MusicIcon = QStringLiteral(":/image/audio_tool/music.png");
// Pixels taken off the audio button's width before its text is elided; the button also carries 8
// px of left padding and the arrow label.
constexpr int AudioButtonTextMargin = 25;
constexpr int AudioMenuMaxWidth = 175;

// Set once a row has opened the trim dialog, so that rows never create it just to let go of it.
bool cutDialogInUse = false;

// One opener shared by all rows. It stays empty until setAudioTrimmerOpener() fills it, and the
// function-local static is built on first use.
AVConverterListItemWidget::AudioTrimmerOpener& audioTrimmerOpener()
{
    static AVConverterListItemWidget::AudioTrimmerOpener opener;
    return opener;
}

} // namespace

// m_progressBar is created before setupUi() adds the form's widgets, so it lies beneath them in
// the stacking order and its fill appears behind the row's contents.
AVConverterListItemWidget::AVConverterListItemWidget(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::AVConverterListItemWidget>())
    , m_progressBar(new QWidget(this))
{
    ui->setupUi(this);
    SharedIcons::set(ui->btnPlayVideo, QStringLiteral(":/image/center.list.playvideo.png"));
    SharedIcons::set(ui->btnRename, QStringLiteral(":/image/rename@2x.png"));
    SharedIcons::set(ui->btnRemoveItem, QStringLiteral(":/image/nav_close@2x.png"));
    SharedIcons::set(ui->btnCancelConvert, QStringLiteral(":/image/center.list.reomoveitem.png"));
    SharedIcons::set(ui->btnOutputFormat, QStringLiteral(":/image/center.list.outputformat.png"));
    SharedIcons::set(ui->btnVideoCut, QStringLiteral(":/image/center.list.cut.png"));
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->hide();

    // The starting look is that of an idle row. The play and remove buttons stay hidden until
    // enterEvent() shows them on hover.
    ui->lineEditRename->hide();
    ui->btnPlayVideo->hide();
    ui->widget_converting->hide();
    ui->widget_finished->hide();
    ui->iconFinished->hide();
    ui->btnRemoveItem->hide();
    ui->contactSupportTeam->hide();
    ui->widget_right->setFixedWidth(106);

    connect(ui->btnAudio, &QPushButton::clicked, this, &AVConverterListItemWidget::onBtnAudioClicked);
    connect(ui->btnConvert, &QPushButton::clicked, this, &AVConverterListItemWidget::onBtnConvertClicked);
    connect(ui->btnPlayVideo, &QPushButton::clicked, this, &AVConverterListItemWidget::onBtnPlayVideoClicked);
    connect(ui->btnRename, &QPushButton::clicked, this, &AVConverterListItemWidget::onBtnRenameClicked);
    // editingFinished comes on Enter and also when the field loses focus, so clicking elsewhere
    // commits the new name.
    connect(ui->lineEditRename, &QLineEdit::editingFinished, this,
        &AVConverterListItemWidget::onRenameOutputFile);
    connect(
        ui->btnRemoveItem, &QPushButton::clicked, this, &AVConverterListItemWidget::onBtnRemoveItemClicked);
    connect(ui->btnCancelConvert, &QPushButton::clicked, this,
        &AVConverterListItemWidget::onBtnCancelConvertClicked);
    connect(ui->btnOpen, &QPushButton::clicked, this, &AVConverterListItemWidget::onOpenOutputFile);
    connect(ui->btnVideoCut, &QPushButton::clicked, this, &AVConverterListItemWidget::onBtnCutClicked);
    connect(ui->btnOutputFormat, &QPushButton::clicked, this,
        &AVConverterListItemWidget::onBtnOutputFormatClicked);
    connect(ui->contactSupportTeam, &StdLabel::sClicked, this,
        &AVConverterListItemWidget::onContactSupportTeamClicked);
    listenToJobs();

    ui->btnRename->installEventFilter(this);
}

// Called by the constructor and again by reuse(), because park() and releaseItem() cut these
// connections. Qt::UniqueConnection keeps a row that is still connected from hearing each signal
// twice.
void AVConverterListItemWidget::listenToJobs()
{
    connect(JobManager::instance(), &JobManager::jobProgressUpdated, this,
        &AVConverterListItemWidget::onProgressUpdated, Qt::UniqueConnection);
    connect(JobManager::instance(), &JobManager::jobStateChanged, this,
        &AVConverterListItemWidget::onJobStateChanged, Qt::UniqueConnection);
}

// Takes the row's job out of the manager together with the row. After park() the id is -1, so the
// job handed over to the entry is not the one named here.
AVConverterListItemWidget::~AVConverterListItemWidget()
{
    Teardown::detach(this, { JobManager::instance() });
    JobManager::instance()->removeJob(m_jobId);
}

// Every selector begins with the class name, so one sheet set on the list styles all rows at once.
// The modified="true" rules take effect through setAccent(), and the ids must match the object
// names given in the form and in this class.
QString AVConverterListItemWidget::listStyleSheet()
{
    return QStringLiteral(R"(
AVConverterListItemWidget, AVConverterListItemWidget QWidget {
    background-color: transparent;
}
AVConverterListItemWidget QLabel {
    qproperty-alignment: 'AlignLeft | AlignVCenter';
    font-size: 12px;
    color: #101417;
}
AVConverterListItemWidget QLabel#lblOutputFormat[modified="true"],
AVConverterListItemWidget QLabel#lblOutputResolution[modified="true"],
AVConverterListItemWidget QLabel#outputDuration[modified="true"] {
    color: #7419E3;
}
AVConverterListItemWidget QWidget#progressBar {
    background-color: #F2E5FF;
}
AVConverterListItemWidget QLabel#audioArrow {
    border-image: url(:/image/audio_tool/arrow.png);
}
AVConverterListItemWidget QLabel#progressText {
    qproperty-alignment: 'AlignHCenter | AlignVCenter';
}
AVConverterListItemWidget #contactSupportTeam {
    color: red;
    font-size: 12px;
    font-family: Poppins;
}
AVConverterListItemWidget QLineEdit {
    background: #FFFFFF;
    border: 1px solid #DEE3EF;
    min-height: 22px;
    max-height: 22px;
    border-radius: 12px;
    padding-left: 12px;
    padding-right: 12px;
    font-size: 12px;
}
AVConverterListItemWidget QPushButton {
    font-size: 12px;
}
AVConverterListItemWidget QPushButton#btnPlayVideo {
    border: 0;
    background: none;
}
AVConverterListItemWidget QPushButton#btnRename, AVConverterListItemWidget QPushButton#btnCancelConvert,
AVConverterListItemWidget QPushButton#btnOutputFormat, AVConverterListItemWidget QPushButton#btnVideoCut {
    background-color: transparent;
    border: none;
}
AVConverterListItemWidget QPushButton#btnOutputFormat:hover, AVConverterListItemWidget QPushButton#btnVideoCut:hover {
    padding-bottom: 2px;
}
AVConverterListItemWidget QPushButton#btnAudio {
    border: none;
    background-color: #F2E5FF;
    color: #101417;
    text-align: left;
    padding-left: 8px;
    border-radius: 4px;
}
AVConverterListItemWidget QPushButton#btnAudio:disabled {
    background-color: transparent;
}
AVConverterListItemWidget QPushButton#btnOpen {
    background: #7419E3;
    border-radius: 16px;
    font-size: 14px;
    font-family: Poppins;
    color: #FFFFFF;
}
AVConverterListItemWidget QPushButton#btnOpen:hover {
    background: rgba(116, 25, 227, 0.8);
}
AVConverterListItemWidget QPushButton#btnConvert {
    background: rgba(242, 229, 255, 1);
    border: 1px solid #BD7DFF;
    border-radius: 16px;
}
AVConverterListItemWidget QPushButton#btnConvert:hover {
    background: rgba(242, 229, 255, 0.7);
}
)");
}

// setItem() decides through canTrim() whether the trim button is enabled, so the opener has to be
// set before audio entries are bound to rows.
void AVConverterListItemWidget::setAudioTrimmerOpener(AudioTrimmerOpener opener)
{
    audioTrimmerOpener() = std::move(opener);
}

// Works on the entry alone and touches no widget. Only the source size is changed in the cut
// information, so a trim that the entry already holds survives when it is bound again.
void AVConverterListItemWidget::prepareEntry(AVConverterListWidgetItem* item)
{
    item->limitOutputResolution();
    AVCutInfo cut = item->cutInfo();
    cut.sourceVideoWidth = item->videoWidth();
    cut.sourceVideoHeight = item->videoHeight();
    item->setCutInfo(cut);
}

// Fills the labels from the entry but does not bring back job state or chosen audio settings;
// restoreFromItem() does that afterwards. With null the row is merely unbound and its labels keep
// their former text.
void AVConverterListItemWidget::setItem(AVConverterListWidgetItem* item)
{
    m_item = item;
    if (!m_item)
        return;
    prepareEntry(m_item);

    const QString durationText = formatHms(m_item->duration());
    ui->duration->setText(durationText);
    ui->outputDuration->setText(durationText);

    const QFileInfo source(m_item->filePath());
    ui->lblFileSize->setText(formatFileSize(source.size(), false));
    // Without a chosen output name the source's name stands in, less its last suffix only:
    // "clip.final.mp4" is shown as "clip.final".
    const QString outputName = m_item->outputFileName();
    setElidedFileName(outputName.isEmpty() ? source.completeBaseName() : outputName);
    ui->lblFormat->setText(source.suffix().toUpper());
    ui->thumbnail->setPixmap(m_item->thumbnail());

    ui->lblResolution->setText(m_item->sourceResolutionText());
    ui->lblOutputResolution->setText(m_item->outputFormat().qualityText());
    setAudioButtonText(sourceAudioText());
    // This can only switch the button off, never on, so a button disabled by updateUI() stays
    // disabled. reuse() enables it again before the next entry is bound.
    ui->btnAudio->setEnabled(ui->btnAudio->isEnabled() && hasSourceAudio());

    // Created once per widget, so binding further entries does not stack more arrows on the
    // button.
    if (!m_audioArrow) {
        m_audioArrow = new QLabel(ui->btnAudio);
        m_audioArrow->setObjectName(QStringLiteral("audioArrow"));
        m_audioArrow->setGeometry(78, 3, 12, 12);
    }

    const ProbeResult media = m_item->mediaInfo();
    ui->label_2->setScaledContents(true);
    ui->label_8->setScaledContents(true);
    // The music icon needs sound and no picture; a source in which the probe found neither gets
    // the video icon.
    ui->label_2->setPixmap(QPixmap(media.audio.present && !media.video.present ? MusicIcon : VideoIcon));
    ui->label_8->setPixmap(QPixmap(m_item->outputFormat().mediaType != 0 ? VideoIcon : MusicIcon));
    ui->btnVideoCut->setEnabled(canTrim());
}

// Cuts the row's ties to an entry that is going away, including the trim dialog's pointer to it.
// Unlike park() it saves nothing and keeps m_jobId, so the destructor still removes the job.
void AVConverterListItemWidget::releaseItem()
{
    if (cutDialogInUse && m_item && VideoCutDialog::instance()->sourceItem() == m_item)
        VideoCutDialog::instance()->setSourceItem(nullptr);
    m_item = nullptr;
    disconnect(JobManager::instance(), nullptr, this, nullptr);
}

// Sets the row's controls from m_state alone, so m_state has to be updated before the call. The
// three groups idle, busy and ended decide which of the convert, converting and finished panels is
// visible.
void AVConverterListItemWidget::updateUI()
{
    ui->contactSupportTeam->hide();
    ui->btnRename->show();
    ui->btnOpen->setEnabled(true);
    ui->iconFinished->hide();

    const bool idle = m_state == AbstractJob::New || m_state == AbstractJob::Stopped;
    const bool busy = m_state == AbstractJob::Queued || m_state == AbstractJob::Running;
    const bool ended = m_state == AbstractJob::Completed || m_state == AbstractJob::Failed;

    if (m_state == AbstractJob::Running) {
        // Empties the bar so that the width left by an earlier run does not show until the first
        // progress signal arrives.
        m_progressBar->setGeometry(QRect());
        m_progressBar->show();
    } else {
        m_progressBar->hide();
    }
    // Passing the row's own id gets past the id check in onProgressUpdated() and puts the text
    // back to 0%. A running row is left out, so its current percentage stays.
    if (m_state == AbstractJob::Queued)
        ui->progressText->setText(tr("Waiting"));
    else if (!busy)
        onProgressUpdated(m_jobId, 0);

    ui->btnRename->setVisible(idle);
    ui->btnAudio->setEnabled(idle && hasSourceAudio());
    ui->widget_convert->setVisible(idle);
    ui->widget_converting->setVisible(busy);
    ui->widget_finished->setVisible(ended);
    if (m_state == AbstractJob::Completed)
        ui->iconFinished->show();
    // The failure text is filled in before its label appears; the open button gives way to it, as
    // a failed run has no result to open.
    if (m_state == AbstractJob::Failed) {
        ui->btnOpen->hide();
        showFailure();
        ui->contactSupportTeam->show();
    } else {
        ui->btnOpen->show();
    }
}

QString AVConverterListItemWidget::failureReason() const
{
    return JobFailureNotice::reason(m_jobId);
}

void AVConverterListItemWidget::showFailure()
{
    JobFailureNotice::showOn(ui->contactSupportTeam, failureReason());
}

// Asks the manager for the job's current state instead of relying on m_state. A row without a job,
// or with a stopped one, is still open to changes.
bool AVConverterListItemWidget::isBusyOrDone() const
{
    const AbstractJob* job = JobManager::instance()->findJob(m_jobId);
    if (!job)
        return false;
    const AbstractJob::JobState state = job->state();
    return state == AbstractJob::Queued || state == AbstractJob::Running || state == AbstractJob::Completed
        || state == AbstractJob::Failed;
}

// Looser than isBusyOrDone(): a failed job still takes the new format here, while queued, running
// and completed ones refuse it. It looks only at the job passed in, not at this row's own.
bool AVConverterListItemWidget::takesFormatForAll(const AbstractJob* job) const
{
    if (!job)
        return true;
    const AbstractJob::JobState state = job->state();
    return state != AbstractJob::Queued && state != AbstractJob::Running && state != AbstractJob::Completed;
}

// Uses the same split as onBtnCutClicked(): an entry with sound and no picture needs the
// registered opener, while the others go to VideoCutDialog.
bool AVConverterListItemWidget::canTrim() const
{
    if (!m_item)
        return false;
    const bool audioOnly = !m_item->isVideo() && m_item->isAudio();
    return !audioOnly || bool(audioTrimmerOpener());
}

// Falls back to the row's own top-level window, so callers can use the result for positioning
// without a null check.
QWidget* AVConverterListItemWidget::mainWindow() const
{
    QWidget* window = KitServices::mainWindow();
    return window ? window : this->window();
}

// Does nothing once the job is queued, running or ended. The entry must store the format before
// limitOutputResolution() adjusts it, and the labels come last so that they show the adjusted
// result.
void AVConverterListItemWidget::setOutputFormat(const AVOutputFormat& format)
{
    if (isBusyOrDone() || !m_item)
        return;
    if (m_audioSettingDlg)
        m_audioSettingDlg->setOutputFormat(format, m_item->filePath());
    m_item->setOutputFormat(format);
    m_item->limitOutputResolution();
    showOutputFormat(format);
}

void AVConverterListItemWidget::showOutputFormat(const AVOutputFormat& format)
{
    setAccent(ui->lblOutputFormat);
    setAccent(ui->lblOutputResolution);
    ui->lblOutputFormat->setText(format.suffix.toUpper());
    // Read back from the entry and not from the argument, since the entry's resolution may have
    // been limited. An empty text means no particular size, and the source's resolution is shown
    // instead.
    const QString quality = m_item->outputFormat().qualityText();
    ui->lblOutputResolution->setText(quality.isEmpty() ? ui->lblResolution->text() : quality);
    ui->label_8->setPixmap(QPixmap(format.mediaType != 0 ? VideoIcon : MusicIcon));
    // A new format brings its own audio part, so earlier settings shown on the button no longer apply.
    if (!format.noAudio && !format.audio.useCodecSettings)
        setAudioButtonText(sourceAudioText());
}

// An unbound row counts as having sound. sourceAudioText() then reads the entry, so it may be
// called only while one is bound.
bool AVConverterListItemWidget::hasSourceAudio() const
{
    return !m_item || m_item->mediaInfo().audio.present;
}

QString AVConverterListItemWidget::sourceAudioText() const
{
    // A source without sound has no rates to show, and nothing to set.
    return hasSourceAudio() ? m_item->audioInfoText() : tr("No Audio");
}

// An empty text brings back the default tip, which is how reuse() drops one set for the former
// entry.
void AVConverterListItemWidget::setCutButtonToolTip(const QString& text)
{
    ui->btnVideoCut->setToolTip(
        text.isEmpty() ? QCoreApplication::translate("AVConverterListItemWidget", "Trim Video") : text);
}

void AVConverterListItemWidget::setAudioButtonText(const QString& text)
{
    ui->btnAudio->setText(
        elideRight(text, ui->btnAudio->font(), ui->btnAudio->width() - AudioButtonTextMargin));
    ui->btnAudio->setToolTip(text);
}

// The label may hold a shortened name, so the full one is kept in m_fullFileName for the rename
// field and in the tooltip.
void AVConverterListItemWidget::setElidedFileName(const QString& text)
{
    ui->fileName->setText(elideRight(text, ui->fileName->font(), ui->fileName->width()));
    ui->fileName->setToolTip(text);
    m_fullFileName = text;
}

// The manager's signals reach each connected row, so the id picks out the row concerned. Progress
// of 0 or less resets only the text and leaves the bar's geometry alone.
void AVConverterListItemWidget::onProgressUpdated(int jobId, double progress)
{
    if (jobId != m_jobId)
        return;
    if (progress <= 0) {
        ui->progressText->setText(QStringLiteral("0%"));
    } else {
        ui->progressText->setText(QStringLiteral("%1%").arg(progress, 0, 'f', 2));
        const QRect thumbnail = ui->thumbnail->geometry();
        // The full length is the row's width less the thumbnail and 32 px. For a row 800 wide with
        // a thumbnail of 100, 50 percent gives 668 * 50 / 100 = 334.
        const int barWidth = static_cast<int>((width() - 32 - thumbnail.width()) * progress / 100);
        m_progressBar->setGeometry(thumbnail.right() + 2, 14, barWidth, height() - 28);
    }
    update();
}

// Ignores a state the row already has, so the usage events and sItemFinished go out once per
// change. onBtnCancelConvertClicked() relies on this by setting Stopped itself beforehand.
void AVConverterListItemWidget::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    if (jobId != m_jobId || jobState == m_state)
        return;
    m_state = jobState;
    updateUI();
    if (jobState == AbstractJob::Completed) {
        ConverterUsageEvents::send(QStringLiteral("Converter_success"));
        sendFinishEvents();
        emit sItemFinished(this);
    } else if (jobState == AbstractJob::Failed) {
        ConverterUsageEvents::send(QStringLiteral("Converter_failed"));
        sendFinishEvents();
    }
}

// The entry may have been released before its job ended; the size is then reported as 0.
void AVConverterListItemWidget::sendFinishEvents()
{
    ConverterUsageEvents::sendRunEnded(m_jobId, m_item ? QFileInfo(m_item->filePath()).size() : 0);
}

void AVConverterListItemWidget::onBtnConvertClicked()
{
    // A queued or running row keeps its job; an ended one is not converted again.
    if (m_state != AbstractJob::New && m_state != AbstractJob::Stopped)
        return;
    if (!m_item)
        return;
    // A stopped row converted again gets a new job in place of the old one. m_jobId has to take
    // the new id before setQueued(), or a state change reported for the new job would fail the
    // check in onJobStateChanged().
    AbstractJob* job = addJob(m_item, m_jobId);
    m_jobId = job->jobId();
    job->setQueued();
    updateUI();
    // Lets the new look be painted before the manager starts work. Other pending events run here
    // too and may unbind the row, so the code below must not count on m_item.
    QCoreApplication::processEvents();
    JobManager::instance()->schedule();
}

// Replaces the entry's former job by a new one and registers it. It neither queues nor schedules
// the job; the caller does both, as onBtnConvertClicked() shows.
AbstractJob* AVConverterListItemWidget::addJob(AVConverterListWidgetItem* item, int oldJobId)
{
    ConverterUsageEvents::send(QStringLiteral("Converterting"));
    JobManager* manager = JobManager::instance();
    manager->removeJob(oldJobId);
    FfmpegJob* job = ConvertJobFactory::createJob(item);
    manager->addJob(job);
    return job;
}

// Tells whether the widget can be taken from its entry without disturbing the user. A running row,
// or one under the mouse or holding the focus, has to stay; a queued one may go, because its job
// id travels in the memo.
bool AVConverterListItemWidget::canPark() const
{
    if (!m_item || m_state == AbstractJob::Running || underMouse() || isAncestorOf(QApplication::focusWidget()))
        return false;
    if (ui->lineEditRename->isVisible() || (m_audioSettingDlg && m_audioSettingDlg->isVisible()))
        return false;
    // The dialog reports back to this widget, and onVideoCutInfoChanged() drops the result when
    // m_item is null, so parking now would lose the user's trim.
    if (cutDialogInUse && VideoCutDialog::instance()->sourceItem() == m_item)
        return false;
    // The format chooser opened for this row would hand its choice to all rows once it is gone.
    if (m_openedFormatChooser && OutputFormatDialog::instance()->isVisible()
        && OutputFormatDialog::instance()->choosesFor(this))
        return false;
    // The audio trimmer runs as a child of its row.
    for (const QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible())
            return false;
    }
    return true;
}

// Moves what only the widget knows into the entry's memo, from which restoreFromItem() takes it
// back. The memo has to be written before m_item is cleared. Call it only when canPark() allows.
void AVConverterListItemWidget::park()
{
    if (!m_item)
        return;
    AVConverterListWidgetItem::RowMemo memo;
    memo.jobId = m_jobId;
    memo.state = m_state;
    memo.codec = m_codec;
    memo.sampleRate = m_sampleRate;
    memo.channel = m_channel;
    // Only an accented duration is worth keeping; otherwise setItem() rebuilds the same text from
    // the source's duration.
    if (ui->outputDuration->property("modified").toBool())
        memo.outputDurationText = ui->outputDuration->text();
    m_item->setRowMemo(memo);
    m_item = nullptr;
    // The job now belongs to the entry: this widget's end must not take it out of the queue.
    m_jobId = -1;
    disconnect(JobManager::instance(), nullptr, this, nullptr);
}

// Returns a used widget to the state of a new one, so that nothing of the former entry shows
// through. Call it before setItem(), since it clears m_item and the job id.
void AVConverterListItemWidget::reuse()
{
    m_item = nullptr;
    m_jobId = -1;
    m_state = AbstractJob::New;
    m_codec.clear();
    m_sampleRate.clear();
    m_channel.clear();
    m_openedFormatChooser = false;
    // Windows opened on the former entry (audio settings, the audio trimmer) belong to its file.
    m_audioSettingDlg = nullptr;
    // The child list is a copy, so changing parents inside the loop does not upset it. Unparenting
    // takes a window off the row at once, while deleteLater() destroys it only when control is
    // back in the event loop.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) {
            child->setParent(nullptr);
            child->deleteLater();
        }
    }
    setAccent(ui->outputDuration, false);
    ui->lineEditRename->hide();
    ui->fileName->show();
    ui->btnPlayVideo->hide();
    ui->btnRemoveItem->hide();
    // Needed because setItem() only ever narrows the enabled state; without it a button disabled
    // for one entry would stay so for the next.
    ui->btnAudio->setEnabled(true);
    setCutButtonToolTip(QString());
    listenToJobs();
}

// The counterpart of park(), called after setItem(). The memo is emptied as soon as it is read, so
// the job id is not held by both the entry and the row.
void AVConverterListItemWidget::restoreFromItem()
{
    if (!m_item)
        return;
    const AVConverterListWidgetItem::RowMemo memo = m_item->rowMemo();
    m_item->setRowMemo({});
    m_jobId = memo.jobId;
    m_state = memo.state;
    // A job may have started meanwhile; its end is still to come and is heard as a change.
    if (const AbstractJob* job = JobManager::instance()->findJob(m_jobId);
        job && (job->state() == AbstractJob::Queued || job->state() == AbstractJob::Running))
        m_state = job->state();
    m_codec = memo.codec;
    m_sampleRate = memo.sampleRate;
    m_channel = memo.channel;
    const AVOutputFormat format = m_item->outputFormat();
    showOutputFormat(format);
    // showOutputFormat() does not touch the audio button in these two cases, so its text is
    // rebuilt here from the format and the restored codec and sample rate.
    if (format.noAudio) {
        ui->btnAudio->setText(tr("No Audio"));
        ui->btnAudio->setToolTip(QString());
    } else if (format.audio.useCodecSettings) {
        setAudioButtonText(
            RowAudioSettings::label(m_codec, m_item->audioCodec(), m_item->audioBitrate(), m_sampleRate));
    }
    // An empty text means the length was not changed, and the source duration written by setItem()
    // stands.
    if (!memo.outputDurationText.isEmpty()) {
        ui->outputDuration->setText(memo.outputDurationText);
        setAccent(ui->outputDuration);
    }
    updateUI();
}

// The row turns idle at once, before the job is removed; a Stopped signal that follows then
// matches m_state and is ignored. The old id is kept, and addJob() receives it if the user
// converts again.
void AVConverterListItemWidget::onBtnCancelConvertClicked()
{
    if (m_state == AbstractJob::Completed || m_state == AbstractJob::Failed)
        return;
    m_state = AbstractJob::Stopped;
    updateUI();
    QCoreApplication::processEvents();
    JobManager::instance()->removeJob(m_jobId);
    JobManager::instance()->schedule();
}

// The row does not remove itself: it drops its job, lets the queue go on and announces the wish.
// The emit comes last, so nothing here uses the row after the receiver has acted.
void AVConverterListItemWidget::onBtnRemoveItemClicked()
{
    JobManager::instance()->removeJob(m_jobId);
    JobManager::instance()->schedule();
    ConverterUsageEvents::send(QStringLiteral("Convert_cancel"));
    emit sRemoveItem(this);
}

void AVConverterListItemWidget::onBtnOutputFormatClicked()
{
    OutputFormatDialog* dialog = OutputFormatDialog::instance();
    QPoint position = ui->btnOutputFormat->mapToGlobal(ui->btnOutputFormat->pos());
    position.rx() -= dialog->width() + 55;
    // Lowest top edge that keeps the dialog 40 px above the window's bottom. With the bottom at
    // 900 and a dialog 500 high this is 360, so a wanted top of 530 is pulled up to 360.
    const int bottom = mainWindow()->geometry().bottomLeft().y() - dialog->height() - 40;
    position.setY(qMin(position.y() - 70, bottom));
    dialog->setOutputFormatChangable(this);
    if (m_item)
        dialog->setMarkedFormat(m_item->outputFormat());
    // Remembered for canPark(), which must not give this row away while the chooser is still open
    // for it.
    m_openedFormatChooser = true;
    dialog->move(position);
    dialog->show();
}

// popup() returns at once, so the choices run later, when the entry may be gone; each handler
// therefore checks m_item again. The menu has no parent and deletes itself on closing.
void AVConverterListItemWidget::onBtnAudioClicked()
{
    if (!m_item)
        return;
    ConverterUsageEvents::send(QStringLiteral("Converter_audio_track_click"));

    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setMaximumWidth(AudioMenuMaxWidth);
    const QString track = m_item->audioInfoText();
    connect(menu->addAction(track), &QAction::triggered, this, [this] {
        if (!m_item)
            return;
        AVOutputFormat format = m_item->outputFormat();
        format.noAudio = false;
        m_item->setOutputFormat(format);
        setAudioButtonText(m_item->audioInfoText());
    });
    // Leaving out the sound is offered only if the source has a picture and the output's mediaType
    // is 1; otherwise there might be nothing left to write.
    if (m_item->outputFormat().mediaType == 1 && m_item->mediaInfo().video.present) {
        connect(menu->addAction(tr("No Audio")), &QAction::triggered, this, [this] {
            if (!m_item)
                return;
            ConverterUsageEvents::send(QStringLiteral("Converter_audio_no_track"));
            AVOutputFormat format = m_item->outputFormat();
            format.noAudio = true;
            m_item->setOutputFormat(format);
            ui->btnAudio->setText(tr("No Audio"));
            ui->btnAudio->setToolTip(QString());
        });
    }
    connect(menu->addAction(tr("Audio Setting")), &QAction::triggered, this, [this] {
        ConverterUsageEvents::send(QStringLiteral("Converter_audio_setting"));
        showAudioSettingDialog();
    });
    menu->popup(ui->btnAudio->mapToGlobal(ui->btnAudio->rect().bottomLeft() + QPoint(0, 9)));
}

void AVConverterListItemWidget::showAudioSettingDialog()
{
    if (!m_item)
        return;
    AVOutputFormat format = m_item->outputFormat();
    format.noAudio = false;
    m_item->setOutputFormat(format);

    // The dialog is made on first use and kept for this entry. Later format changes reach it
    // through setOutputFormat(), and reuse() discards it.
    if (!m_audioSettingDlg) {
        m_audioSettingDlg = new AudioSettingDlg(this);
        m_audioSettingDlg->setOutputFormat(format, m_item->filePath());
    }
    const QWidget* window = mainWindow();
    m_audioSettingDlg->move(window->mapToGlobal(QPoint(0, 0))
        + QPoint(window->width() / 2 - m_audioSettingDlg->width() / 2,
            window->height() / 2 - m_audioSettingDlg->height() / 2));
    m_audioSettingDlg->selectValues(m_codec, m_sampleRate, m_channel);
    // The dialog runs its own event loop, during which the entry can be released, so m_item is
    // checked again before the values are used.
    if (ModalRunner::exec(m_audioSettingDlg) != QDialog::Accepted || !m_item)
        return;

    QString codec;
    QString sampleRate;
    QString channel;
    bool resetCodec = false;
    bool applyToAll = false;
    m_audioSettingDlg->values(codec, sampleRate, channel, resetCodec, applyToAll);
    // For all rows the values leave through the signal and nothing is stored here;
    // applyAudioCodec() takes the same four values on the receiving side.
    if (applyToAll)
        emit sApplyAllAudioCodec(codec, sampleRate, channel, resetCodec);
    else
        setAudioSetting(format, codec, sampleRate, channel, resetCodec);
}

// Takes settings chosen in another row, so it silently skips a row they do not suit: one that is
// queued, running or ended, has no sound, or whose format is not in the codec table or cannot hold
// the codec.
void AVConverterListItemWidget::applyAudioCodec(
    const QString& codec, const QString& sampleRate, const QString& channel, bool bResetCodec)
{
    if (m_state != AbstractJob::New && m_state != AbstractJob::Stopped)
        return;
    if (!m_item || !hasSourceAudio())
        return;
    const QString suffix = m_item->outputFormat().suffix.toUpper();
    if (!formatAudioCodecs().contains(suffix))
        return;
    // No codec ("Original") keeps each row's own codec, which every format can take.
    if (!codec.isEmpty() && !formatAcceptsAudioCodec(suffix, codec))
        return;
    setAudioSetting(m_item->outputFormat(), codec, sampleRate, channel, bResetCodec);
}

// Needs a bound entry, which both callers check. The format comes by value, is completed with the
// audio part and is then stored in the entry as a whole.
void AVConverterListItemWidget::setAudioSetting(AVOutputFormat format, const QString& codec,
    const QString& sampleRate, const QString& channel, bool bResetCodec)
{
    // These three keep the choice as shown to the user, for the button's label and for
    // preselecting the dialog. The format below gets the raw channel value and the encoder that
    // belongs to the codec.
    m_codec = codec;
    m_sampleRate = sampleRate;
    m_channel = RowAudioSettings::channelText(channel);
    setAudioButtonText(
        RowAudioSettings::label(codec, m_item->audioCodec(), m_item->audioBitrate(), sampleRate));

    format.audio.channels = channel;
    format.audio.codec = RowAudioSettings::encoderFor(codec);
    format.audio.sampleRate = sampleRate;
    format.audio.resetCodec = bResetCodec;
    format.audio.useCodecSettings = true;
    m_item->setOutputFormat(format);
}

void AVConverterListItemWidget::onBtnCutClicked()
{
    if (!m_item)
        return;
    if (!m_item->isVideo() && m_item->isAudio()) {
        if (const AudioTrimmerOpener& opener = audioTrimmerOpener())
            opener(this);
        return;
    }
    VideoCutDialog* dialog = VideoCutDialog::instance();
    // From here on the dialog exists, so canPark() and releaseItem() may ask it for its entry
    // without creating it.
    cutDialogInUse = true;
    // The one dialog serves all rows and keeps its connections after closing. Without
    // Qt::UniqueConnection, opening it twice from the same row would store each cut twice.
    connect(dialog, &VideoCutDialog::videoCutInfoChanged, this,
        &AVConverterListItemWidget::onVideoCutInfoChanged, Qt::UniqueConnection);
    dialog->resetCrop();
    dialog->setModal(true);
    dialog->setFile(m_item->filePath());
    dialog->setSourceItem(m_item);
    dialog->setCutInfo(m_item->cutInfo());
    dialog->show();
}

// Each row that ever opened the shared dialog hears this signal, so only the one whose entry is
// being edited may store the cut.
void AVConverterListItemWidget::onVideoCutInfoChanged(const AVCutInfo& trimInfo)
{
    if (!m_item || VideoCutDialog::instance()->sourceItem() != m_item)
        return;
    storeCutInfo(trimInfo, trimInfo.durationText());
}

// Takes its length from rangeDurationText(), whereas the video path uses durationText(). No entry
// is compared here, as the trimmer is opened for one particular row.
void AVConverterListItemWidget::onAudioTrimInfoChanged(const AVCutInfo& trimInfo)
{
    if (!m_item)
        return;
    storeCutInfo(trimInfo, trimInfo.rangeDurationText());
}

// Needs a bound entry. The accent is set only if the shown length changes and stays until reuse()
// clears it; park() reads it to tell whether the text must be saved.
void AVConverterListItemWidget::storeCutInfo(const AVCutInfo& cut, const QString& durationText)
{
    m_item->setCutInfo(cut);
    if (ui->outputDuration->text() != durationText) {
        setAccent(ui->outputDuration);
        ui->outputDuration->setText(durationText);
    }
}

void AVConverterListItemWidget::onContactSupportTeamClicked()
{
    JobFailureNotice::tellOrPlead(
        failureReason(), tr("Failed to convert. Please contact us via email "), window());
}

void AVConverterListItemWidget::onBtnPlayVideoClicked()
{
    if (!m_item)
        return;
    // The source can be moved or deleted after it was added, so its presence is checked at the
    // moment of the click.
    const QFileInfo source(m_item->filePath());
    if (source.exists())
        openLocalFile(source.absoluteFilePath());
}

// A name of blanks only is dropped and the old one stays; any other is stored exactly as typed.
// Hiding the field can take its focus and trigger this slot again, which merely stores the same
// text.
void AVConverterListItemWidget::onRenameOutputFile()
{
    const QString typed = ui->lineEditRename->text();
    if (!typed.simplified().isEmpty() && m_item) {
        m_item->setOutputFileName(typed);
        setElidedFileName(typed);
    }
    ui->fileName->show();
    ui->lineEditRename->hide();
}

// Editing starts from the full name, since the label may show a shortened one. The field needs the
// focus so that leaving it ends the edit through editingFinished.
void AVConverterListItemWidget::onBtnRenameClicked()
{
    ui->fileName->hide();
    ui->lineEditRename->setText(m_fullFileName);
    ui->lineEditRename->show();
    ui->lineEditRename->setFocus();
}

void AVConverterListItemWidget::onOpenOutputFile()
{
    const QString output = m_item ? m_item->outputFilePath() : QString();
    if (!output.isEmpty() && QFileInfo::exists(output))
        showInFolderOrSay(output, this);
    else
        MessageDialog::information(tr("File does not exist"), window());
}

// Swaps the rename icon on hover. The event is passed on to the base class and not consumed, so
// the button still reacts to it as usual.
bool AVConverterListItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->btnRename) {
        if (event->type() == QEvent::Enter)
            SharedIcons::set(ui->btnRename, QStringLiteral(":/image/rename.hover@2x.png"));
        else if (event->type() == QEvent::Leave)
            SharedIcons::set(ui->btnRename, QStringLiteral(":/image/rename@2x.png"));
    }
    return QWidget::eventFilter(watched, event);
}

void AVConverterListItemWidget::enterEvent(QEvent* event)
{
    // Its tooltip's look is the button's own sheet, set on the first hover rather than on every
    // row that is never hovered.
    if (ui->btnRemoveItem->styleSheet().isEmpty())
        ui->btnRemoveItem->setStyleSheet(toolTipButtonStyleSheet());
    ui->btnPlayVideo->show();
    ui->btnRemoveItem->show();
    QWidget::enterEvent(event);
}

void AVConverterListItemWidget::leaveEvent(QEvent* event)
{
    ui->btnPlayVideo->hide();
    ui->btnRemoveItem->hide();
    QWidget::leaveEvent(event);
}

// retranslateUi() can put the form's own texts back over those set at run time, so the
// resolutions, and the failure text of a failed row, are written again afterwards.
void AVConverterListItemWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        if (m_item) {
            ui->lblResolution->setText(m_item->sourceResolutionText());
            ui->lblOutputResolution->setText(m_item->outputFormat().qualityText());
        }
        if (m_state == AbstractJob::Failed)
            showFailure();
        return;
    }
    QWidget::changeEvent(event);
}
