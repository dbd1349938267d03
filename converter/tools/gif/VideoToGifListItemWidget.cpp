/*
 * Shows one video as a list row and turns it into a GIF through an FfmpegJob. The item holds the
 * cut, which VideoCutDialog edits and onBtnConvertClicked() turns into job arguments. JobManager
 * and the dialog are shared by the rows, so their signals are filtered by m_jobId and by source
 * item. Job state changes land in m_jobState, and updateUI() derives the visible controls from it.
 */
#include "converter/tools/gif/VideoToGifListItemWidget.h"
#include "ui_VideoToGifFileListItem.h"

#include "common/core/GAnalytics.h"
#include "common/core/Teardown.h"
#include "converter/app/StoragePath.h"
#include "converter/app/Utils.h"
#include "converter/media/ConvertPostJobFailedAction.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/GifArgs.h"
#include "converter/media/GifRules.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AVConverterPostJobAction.h"
#include "converter/tools/common/JobFailureNotice.h"
#include "converter/tools/format/VideoCutDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>

namespace {

const QString AccentStyle = QStringLiteral("color: #7419E3;");

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1*%2").arg(size.width()).arg(size.height());
}

} // namespace

// The item must not be null, since setItem() and the default size read it at once.
VideoToGifListItemWidget::VideoToGifListItemWidget(AVConverterListWidgetItem* item, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::VideoToGifFileListItem>())
    , m_progressFill(new QWidget(this))
{
    // The progress fill was created before the form's widgets, so it is stacked beneath them and
    // does not cover the labels.
    ui->setupUi(this);
    m_progressFill->setStyleSheet(QStringLiteral("background-color: #F2E5FF"));
    m_progressFill->hide();

    ui->lineEditRename->hide();
    ui->btnPlayVideo->hide();
    ui->widget_converting->hide();
    ui->widget_finished->hide();
    ui->iconFinished->hide();
    ui->btnRemoveItem->hide();
    ui->btnRemoveItem->setStyleSheet(toolTipButtonStyleSheet());

    connect(ui->btnConvert, &QPushButton::clicked, this, &VideoToGifListItemWidget::onBtnConvertClicked);
    connect(ui->btnPlayVideo, &QPushButton::clicked, this, &VideoToGifListItemWidget::onBtnPlayVideoClicked);
    connect(ui->btnRename, &QPushButton::clicked, this, &VideoToGifListItemWidget::onBtnRenameClicked);
    connect(ui->lineEditRename, &QLineEdit::editingFinished, this, &VideoToGifListItemWidget::onRenameOutputFile);
    connect(ui->btnRemoveItem, &QPushButton::clicked, this, &VideoToGifListItemWidget::onBtnRemoveItemClicked);
    connect(ui->btnCancelConvert, &QPushButton::clicked, this, &VideoToGifListItemWidget::onBtnCancelConvertClicked);
    connect(ui->btnVideoCut, &QPushButton::clicked, this, &VideoToGifListItemWidget::onBtnCutClicked);
    connect(ui->contactSupportTeam, &StdLabel::sClicked, this, &VideoToGifListItemWidget::onContactSupportTeamClicked);
    connect(JobManager::instance(), &JobManager::jobProgressUpdated, this, &VideoToGifListItemWidget::onProgressUpdated);
    connect(JobManager::instance(), &JobManager::jobStateChanged, this, &VideoToGifListItemWidget::onJobStateChanged);
    ui->btnRename->installEventFilter(this);

    ui->btnConvert->setText(tr("Convert to GIF"));
    setItem(item);
    connect(VideoCutDialog::instance(), &VideoCutDialog::videoCutInfoChanged, this,
        &VideoToGifListItemWidget::onVideoCutInfoChanged);

    // An invalid default leaves the item's output size as it was. The second setItem() call is
    // needed to show the new size in the label.
    const QSize gifSize = GifRules::defaultGifSize(item->videoWidth(), item->videoHeight());
    if (gifSize.isValid()) {
        AVCutInfo cut = item->cutInfo();
        cut.outputSize = gifSize;
        item->setCutInfo(cut);
        setItem(item);
    }
}

VideoToGifListItemWidget::~VideoToGifListItemWidget()
{
    // A row never leaves its job behind.
    Teardown::detach(this, { JobManager::instance() });
    JobManager::instance()->removeJob(m_jobId);
}

// Fills the row from the item and also writes the source picture size back into the item's cut, so
// the item is changed by being shown.
void VideoToGifListItemWidget::setItem(AVConverterListWidgetItem* item)
{
    m_item = item;
    item->limitOutputResolution();
    ui->duration->setText(formatHms(item->duration()));
    // The item's duration is in seconds, hence the division of the millisecond limit. Videos
    // longer than the limit show the limit, the others their own length.
    ui->outputDuration->setText(formatHms(qMin<qint64>(item->duration(), GifRules::MaxLengthMs / 1000)));
    const QFileInfo source(item->filePath());
    ui->lblFileSize->setText(formatFileSize(source.size(), false));
    const QString name = item->outputFileName().isEmpty() ? source.completeBaseName() : item->outputFileName();
    ui->fileName->setText(name);
    ui->lblFormat->setText(source.suffix().toUpper());
    ui->thumbnail->setPixmap(item->thumbnail());
    AVCutInfo cut = item->cutInfo();
    cut.sourceVideoWidth = item->videoWidth();
    cut.sourceVideoHeight = item->videoHeight();
    // The cut above is a local copy, so its changes count only once stored.
    item->setCutInfo(cut);
    ui->lblResolution->setText(item->sourceResolutionText());
    ui->lblOutputResolution->setText(sizeText(cut.outputSize));
}

// Replaces the row's earlier job, if it has one, with a new one. The arguments are built from the
// cut as it is now, so a cut saved later takes effect at the next conversion. A failed or
// completed row does not start again.
void VideoToGifListItemWidget::onBtnConvertClicked()
{
    if (m_jobState == AbstractJob::Failed || m_jobState == AbstractJob::Completed || !m_item)
        return;
    JobManager* manager = JobManager::instance();
    manager->removeJob(m_jobId);
    auto* job = new FfmpegJob;
    job->setTimerProgress();
    manager->addJob(job);
    // Must be stored before the job is queued, because the signal handlers drop whatever carries
    // another id.
    m_jobId = job->jobId();

    // The arguments and both follow-up actions must get this same path, as the actions deal with
    // the file the job writes.
    const QString output = StoragePath::instance()->tempDir() + job->tempSuffix() + QStringLiteral(".gif");
    job->setObjectName(output);
    job->setPostJobAction(new AVConverterPostJobAction(output, m_item, QStringLiteral("gif")));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(output));
    job->setArguments(buildGifArgs(m_item->filePath(), output, m_item->cutInfo()));
    job->setSourceFiles({ m_item->filePath() });
    job->setQueued();
    manager->schedule();
    updateUI();
    // Runs pending events, and their slots may change this row, so nothing should rely on its
    // earlier state after this.
    QCoreApplication::processEvents();
}

// Takes progress as a percentage. Zero or less resets the row, which updateUI() uses to clear the
// bar.
void VideoToGifListItemWidget::onProgressUpdated(int jobId, double progress)
{
    if (jobId != m_jobId)
        return;
    if (progress <= 0) {
        ui->progressText->setText(QStringLiteral("0%"));
        m_progressFill->hide();
        return;
    }
    ui->progressText->setText(QStringLiteral("%1%").arg(progress, 0, 'f', 2));
    const QRect thumb = ui->thumbnail->geometry();
    // The fill starts just right of the thumbnail. In a 632 wide row with a 100 wide thumbnail,
    // 500 pixels are left, so 50 percent draws 250.
    m_progressFill->setGeometry(thumb.topRight().x() + 2, 14,
        int((width() - 32 - thumb.width()) * progress / 100), height() - 28);
    m_progressFill->show();
}

void VideoToGifListItemWidget::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    if (jobId != m_jobId)
        return;
    // Stored first because updateUI() reads the member, not the parameter.
    m_jobState = jobState;
    updateUI();
    if (jobState == AbstractJob::Completed)
        GAnalytics::instance()->sendEvent(QStringLiteral("G_export_files"));
}

// Shows the convert controls when new or stopped, the progress controls when queued or running,
// and the failure notice when failed. It does more than paint: each call in the Completed state
// emits finished().
void VideoToGifListItemWidget::updateUI()
{
    ui->btnRename->show();
    ui->iconFinished->hide();
    const bool idle = m_jobState == AbstractJob::New || m_jobState == AbstractJob::Stopped;
    const bool busy = m_jobState == AbstractJob::Queued || m_jobState == AbstractJob::Running;
    if (m_jobState == AbstractJob::Queued) {
        m_progressFill->hide();
        ui->progressText->setText(tr("Waiting"));
    } else if (m_jobState == AbstractJob::Running) {
        // Starts with no size, so no old bar shows until the first progress report gives it a
        // width.
        m_progressFill->setGeometry(0, 0, 0, 0);
        m_progressFill->show();
    } else {
        // Passing the row's own id gets the call through the id check.
        onProgressUpdated(m_jobId, 0);
    }
    ui->btnRename->setVisible(idle);
    ui->widget_convert->setVisible(idle);
    ui->widget_converting->setVisible(busy);
    ui->widget_finished->setVisible(m_jobState == AbstractJob::Failed);
    if (m_jobState == AbstractJob::Failed)
        JobFailureNotice::showOn(ui->contactSupportTeam, JobFailureNotice::reason(m_jobId));
    if (m_jobState == AbstractJob::Completed) {
        ui->iconFinished->show();
        emit finished(this);
    }
}

// The dialog is shared, so each setting is loaded anew for this row. show() does not wait for the
// user; the result comes back through onVideoCutInfoChanged().
void VideoToGifListItemWidget::onBtnCutClicked()
{
    if (!m_item)
        return;
    VideoCutDialog* dialog = VideoCutDialog::instance();
    dialog->resetCrop();
    dialog->setModal(true);
    dialog->setFile(m_item->filePath());
    // Has to name this item before the user can save, because other rows hear the same signal and
    // compare sourceItem() with their own.
    dialog->setSourceItem(m_item);
    dialog->setCutInfo(m_item->cutInfo());
    dialog->setGifOutputSizeVisible(true);
    dialog->show();
}

// The range check uses the cut already stored in the item, while the rest comes from the signal.
// Only the end time is adjusted before the whole cut is written back.
void VideoToGifListItemWidget::onVideoCutInfoChanged(AVCutInfo trimInfo)
{
    if (!m_item || VideoCutDialog::instance()->sourceItem() != m_item)
        return;
    const AVCutInfo stored = m_item->cutInfo();
    // Converted after multiplying, so a fraction of a second is not lost.
    const qint64 sourceMs = qint64(m_item->mediaInfo().duration * 1000);
    // Without a range the job takes the first ten seconds by itself.
    if (!stored.endTime.isEmpty())
        trimInfo.endTime = GifRules::clampGifEndTime(stored.startTime, stored.endTime, sourceMs);
    m_item->setCutInfo(trimInfo);
    m_item->limitOutputResolution();
    ui->btnConvert->show();
    ui->outputDuration->setStyleSheet(AccentStyle);
    ui->outputDuration->setText(trimInfo.durationText());
    ui->lblOutputResolution->setStyleSheet(AccentStyle);
    ui->lblOutputResolution->setText(sizeText(trimInfo.outputSize));
}

void VideoToGifListItemWidget::onBtnRenameClicked()
{
    ui->fileName->hide();
    ui->lineEditRename->setText(ui->fileName->text());
    ui->lineEditRename->show();
    // Focus belongs in the edit because pressing Enter or leaving it is what ends the renaming.
    ui->lineEditRename->setFocus();
}

// A blank name is dropped and the old one stays. Other text is kept as typed, since simplified()
// serves only the check. Hiding the edit can bring the signal a second time, which just stores the
// same text again.
void VideoToGifListItemWidget::onRenameOutputFile()
{
    const QString text = ui->lineEditRename->text();
    if (!text.simplified().isEmpty() && m_item) {
        ui->fileName->setText(text);
        ui->fileName->setToolTip(text);
        m_item->setOutputFileName(text);
    }
    ui->fileName->show();
    ui->lineEditRename->hide();
}

// Puts the row back to its idle look by hand before the job is removed, without waiting for a
// state signal. schedule() follows the removal so that waiting jobs can move up.
void VideoToGifListItemWidget::onBtnCancelConvertClicked()
{
    if (m_jobState == AbstractJob::Failed || m_jobState == AbstractJob::Completed)
        return;
    m_jobState = AbstractJob::Stopped;
    updateUI();
    QCoreApplication::processEvents();
    JobManager::instance()->removeJob(m_jobId);
    JobManager::instance()->schedule();
    emit cancelConvert();
}

void VideoToGifListItemWidget::onBtnRemoveItemClicked()
{
    JobManager::instance()->removeJob(m_jobId);
    JobManager::instance()->schedule();
    // Comes last because the receiver gets the row itself and may dispose of it.
    emit removeClicked(this);
}

// Opens the source video, not the GIF, and does nothing if the file is gone from its path.
void VideoToGifListItemWidget::onBtnPlayVideoClicked()
{
    if (!m_item)
        return;
    const QFileInfo source(m_item->filePath());
    if (source.exists())
        openLocalFile(source.absoluteFilePath());
}

// The reason is looked up by job id, so m_jobId must still name the failed job here.
void VideoToGifListItemWidget::onContactSupportTeamClicked()
{
    JobFailureNotice::tellOrPlead(JobFailureNotice::reason(m_jobId),
        tr("Failed to convert. Please contact us via email") + QLatin1Char(' '), window());
}

// These two buttons start hidden and are visible only between enter and leave.
void VideoToGifListItemWidget::enterEvent(QEvent* event)
{
    ui->btnPlayVideo->show();
    ui->btnRemoveItem->show();
    QWidget::enterEvent(event);
}

void VideoToGifListItemWidget::leaveEvent(QEvent* event)
{
    ui->btnPlayVideo->hide();
    ui->btnRemoveItem->hide();
    QWidget::leaveEvent(event);
}

bool VideoToGifListItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->btnRename) {
        if (event->type() == QEvent::Enter)
            ui->btnRename->setIcon(QIcon(QStringLiteral(":/image/rename.hover@2x.png")));
        else if (event->type() == QEvent::Leave)
            ui->btnRename->setIcon(QIcon(QStringLiteral(":/image/rename@2x.png")));
    }
    // The event is passed on, so the button still handles its own hover and clicks.
    return QWidget::eventFilter(watched, event);
}

void VideoToGifListItemWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
