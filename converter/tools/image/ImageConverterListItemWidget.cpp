/*
 * Shows one image and drives the job whose id it was given. A format choice is written to the list
 * entry first; the job gets its arguments from that entry when Convert is clicked, and is then
 * queued. JobManager reports on all jobs, so the slots compare ids before they act, and m_state
 * holds the row's own view of its job, from which updateUI picks the area to show. The entry is
 * borrowed and becomes null through releaseItem, so code that can run later than setItem checks it
 * before use.
 */
#include "converter/tools/image/ImageConverterListItemWidget.h"
#include "ui_ImageConverterListItemWidget.h"

#include "common/core/GAnalytics.h"
#include "common/core/Teardown.h"
#include "common/widgets/KitServices.h"
#include "converter/app/StoragePath.h"
#include "converter/app/SupportedFormats.h"
#include "converter/app/UrlConfig.h"
#include "converter/app/Utils.h"
#include "converter/app/ui/DialogUtils.h"
#include "converter/media/ConvertPostJobFailedAction.h"
#include "converter/media/ImageConvertJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/ImageConvertArgs.h"
#include "converter/tools/common/ImageConverterListWidgetItem.h"
#include "converter/tools/common/ImageConverterPostJobAction.h"
#include "converter/tools/common/JobFailureNotice.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/image/ImageOutputFormatDialog.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QUrl>

// progressFill is a direct member that also has this row as its Qt parent. Members are destroyed
// before the base QWidget deletes its children, so the fill has left the child list by then and is
// not deleted twice.
ImageConverterListItemWidget::ImageConverterListItemWidget(int jobId, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ImageConverterListItemWidget>())
    , progressFill(this)
    , m_jobId(jobId)
{
    ui->setupUi(this);
    progressFill.setStyleSheet(QStringLiteral("background-color: #F2E5FF"));
    progressFill.hide();
    // Puts the fill beneath its sibling widgets, so that it does not cover the labels and buttons
    // as it grows.
    progressFill.lower();

    ui->lineEdit_rename->hide();
    ui->areaConverting->hide();
    ui->areaFinished->hide();
    ui->button_remove_item->hide();
    ui->button_remove_item1->hide();
    ui->button_remove_item2->hide();
    ui->label_contact_support_team->hide();
    ui->button_convert->setCheckable(true);
    ui->button_convert->setChecked(false);

    connect(ui->button_convert, &QPushButton::clicked, this, &ImageConverterListItemWidget::onBtnConvertClicked);
    connect(ui->button_rename, &QPushButton::clicked, this, &ImageConverterListItemWidget::onBtnRenameClicked);
    connect(ui->lineEdit_rename, &QLineEdit::editingFinished, this, &ImageConverterListItemWidget::onRenameOutputFile);
    for (QPushButton* remove : { ui->button_remove_item, ui->button_remove_item1, ui->button_remove_item2 })
        connect(remove, &QPushButton::clicked, this, &ImageConverterListItemWidget::onBtnRemoveItemClicked);
    connect(ui->btnCancelConvert, &QPushButton::clicked, this, &ImageConverterListItemWidget::onBtnCancelConvertClicked);
    connect(ui->button_open, &QPushButton::clicked, this, &ImageConverterListItemWidget::onOpenOutputFile);

    ui->thumbnail->setCursor(Qt::PointingHandCursor);
    connect(ui->thumbnail, &StdLabel::sClicked, this, &ImageConverterListItemWidget::onBtnPlayClicked);

    // Nothing shows this button; the combo box stands in its place.
    ui->button_output_format->hide();
    connect(ui->button_output_format, &QPushButton::clicked, this,
        &ImageConverterListItemWidget::onBtnOutputFormatClicked);

    // The entries go in before the signal below is connected. A combo box selects its first entry
    // by itself when it is filled, and with the connection in place that would count as a choice
    // of format.
    for (const QString& suffix : supportedImageExtensions()) {
        const QString entry = suffix.toUpper();
        if (entry != QLatin1String("JPEG") && entry != QLatin1String("PSD"))
            ui->comboBox_outputformat->addItem(entry, QString());
    }
    connect(ui->comboBox_outputformat, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &ImageConverterListItemWidget::onOutputFormatSelected);
    connect(ui->label_contact_support_team, &StdLabel::sClicked, this,
        &ImageConverterListItemWidget::onContactSupportTeamClicked);

    connect(JobManager::instance(), &JobManager::jobProgressUpdated, this,
        &ImageConverterListItemWidget::onProgressUpdated);
    connect(JobManager::instance(), &JobManager::jobStateChanged, this,
        &ImageConverterListItemWidget::onJobStateChanged);
    ui->button_rename->installEventFilter(this);
    // This connection reaches every existing row, whichever one opened the dialog; setOutputFormat
    // then decides whether the row may still change.
    connect(ImageOutputFormatDialog::instance(), &ImageOutputFormatDialog::outputFormatChanged, this,
        [this](const ImageOutputFormat& fmt) { setOutputFormat(fmt); });
}

// Detaching comes before removeJob, so that a report caused by the removal does not reach a
// half-destroyed row. After a click on remove the id has already been given to removeJob once, so
// this call may concern a job that is gone.
ImageConverterListItemWidget::~ImageConverterListItemWidget()
{
    // A dialog still aimed at this row must not hand a later choice to a deleted row, and a
    // finished row's job goes with it.
    ImageOutputFormatDialog::forgetOutputFormatChangable(this);
    Teardown::detach(this, { JobManager::instance() });
    JobManager::instance()->removeJob(m_jobId);
}

// The item must not be null. m_item is set first because changing the combo box at the end runs
// through onOutputFormatSelected into setOutputFormat, which writes to m_item.
void ImageConverterListItemWidget::setItem(ImageConverterListWidgetItem* item)
{
    m_item = item;
    setElidedFileName(QFileInfo(item->filePath()).completeBaseName());
    ui->label_format->setText(QFileInfo(item->filePath()).suffix().toUpper());
    ui->thumbnail->setPixmap(item->thumbnail());
    const QString format = item->outputFormat().format().toUpper();
    ui->label_output_format->setText(format);
    ui->label_resolution->setText(item->resolutionText());
    ui->label_output_resolution->setText(item->outputResolutionText());
    if (ui->comboBox_outputformat->currentText() != format)
        ui->comboBox_outputformat->setCurrentText(format);
}

// Keeps the full name apart from the label, whose text may be cut, so that renaming starts from
// the whole name. The cut is made for the label's width at the time of the call.
void ImageConverterListItemWidget::setElidedFileName(const QString& name)
{
    m_shownName = name;
    ui->label_filename->setText(elideRight(name, ui->label_filename->font(), ui->label_filename->width()));
    ui->label_filename->setToolTip(name);
}

// Sets the common controls first and lets the state override them, so the order matters: the
// contact label is hidden at the top and shown again for Failed alone. Passing m_jobId with 0 to
// onProgressUpdated gets past its id check and clears the bar.
void ImageConverterListItemWidget::updateUI()
{
    ui->label_contact_support_team->hide();
    ui->button_rename->show();
    ui->button_open->setEnabled(true);
    switch (m_state) {
    case AbstractJob::New:
    case AbstractJob::Stopped:
        onProgressUpdated(m_jobId, 0);
        ui->areaConvert->show();
        ui->areaConverting->hide();
        ui->areaFinished->hide();
        break;
    case AbstractJob::Queued:
        ui->button_rename->hide();
        ui->areaConvert->hide();
        ui->areaConverting->show();
        ui->areaFinished->hide();
        ui->label_progress->setText(tr("Waiting"));
        break;
    // The progress label is left alone here, since onProgressUpdated writes the percentage to it.
    case AbstractJob::Running:
        ui->button_rename->hide();
        ui->areaConvert->hide();
        ui->areaConverting->show();
        ui->areaFinished->hide();
        break;
    case AbstractJob::Completed:
        onProgressUpdated(m_jobId, 0);
        ui->button_rename->hide();
        ui->areaConvert->hide();
        ui->areaConverting->hide();
        ui->areaFinished->show();
        break;
    case AbstractJob::Failed:
        onProgressUpdated(m_jobId, 0);
        ui->button_rename->hide();
        ui->areaConvert->hide();
        ui->areaConverting->hide();
        ui->areaFinished->show();
        ui->button_open->hide();
        JobFailureNotice::showOn(ui->label_contact_support_team, JobFailureNotice::reason(m_jobId));
        ui->label_contact_support_team->show();
        break;
    default:
        break;
    }
}

void ImageConverterListItemWidget::onBtnConvertClicked()
{
    // The button is checkable, so the click itself has just toggled it; this puts it back to
    // unchecked.
    ui->button_convert->setChecked(false);
    // A stopped row may start again with the same job, a failed or completed one may not.
    if (m_state == AbstractJob::Failed || m_state == AbstractJob::Completed)
        return;
    auto* job = qobject_cast<ImageConvertJob*>(JobManager::instance()->findJob(m_jobId));
    if (job && m_item) {
        // The success action, the failure action and the arguments must all name this same path.
        // With a suffix of a1 and the format PNG the file name ends in a1.png.
        const QString output = StoragePath::instance()->tempDir() + job->tempSuffix() + QLatin1Char('.')
            + m_item->outputFormat().format().toLower();
        job->setObjectName(output);
        job->setPostJobAction(new ImageConverterPostJobAction(output, m_item, QString()));
        job->setPostJobFailedAction(new ConvertPostJobFailedAction(output));
        job->setArguments(buildImageConvertArgs(*m_item, output));
        job->setSourceFiles({ m_item->filePath() });
        // Queue the job after its actions, arguments and sources are set, because schedule may
        // start it at once.
        job->setQueued();
        JobManager::instance()->schedule();
    }
    // Shows whatever state the calls above have reported, since onJobStateChanged redraws by
    // itself for Failed only.
    updateUI();
}

// Progress is a percentage. In a row 632 wide with a thumbnail 100 wide, the full bar is 632 - 32
// - 100 = 500 pixels, so 50 percent gives 250. The bar starts just right of the thumbnail and
// leaves 14 pixels above and below. Zero or less hides it.
void ImageConverterListItemWidget::onProgressUpdated(int jobId, double progress)
{
    if (jobId != m_jobId)
        return;
    if (progress <= 0) {
        ui->label_progress->setText(QStringLiteral("0%"));
        progressFill.hide();
    } else {
        ui->label_progress->setText(QStringLiteral("%1%").arg(progress, 0, 'f', 2));
        const QRect thumb = ui->thumbnail->geometry();
        const int fillWidth = int((width() - 32 - thumb.width()) * progress / 100);
        progressFill.setGeometry(thumb.right() + 2, 14, fillWidth, height() - 28);
        progressFill.show();
    }
    update();
}

// Repeated states are dropped, which covers the Stopped report after a cancel, as the row has set
// that state already. On completion the row is announced and not redrawn, and nothing touches it
// after the signal, so the receiver may remove it.
void ImageConverterListItemWidget::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    if (jobId != m_jobId || jobState == m_state)
        return;
    m_state = jobState;
    if (jobState == AbstractJob::Completed) {
        GAnalytics::instance()->sendEvent(QStringLiteral("G_export_files"));
        emit sItemFinished(this);
    } else if (jobState == AbstractJob::Failed) {
        GAnalytics::instance()->sendEvent(QStringLiteral("Export Failed"));
        updateUI();
    }
}

// The state changes before cancelJob, so the row shows as stopped at once and can be converted
// again. The closing schedule call gives waiting jobs their turn.
void ImageConverterListItemWidget::onBtnCancelConvertClicked()
{
    if (m_state == AbstractJob::Failed || m_state == AbstractJob::Completed)
        return;
    m_state = AbstractJob::Stopped;
    updateUI();
    JobManager::instance()->cancelJob(m_jobId);
    JobManager::instance()->schedule();
}

// The signal comes last because its receiver may delete this row.
void ImageConverterListItemWidget::onBtnRemoveItemClicked()
{
    JobManager::instance()->removeJob(m_jobId);
    JobManager::instance()->schedule();
    emit sRemoveItem(this);
}

// Asks the job itself for its state, not m_state, and goes on when no job is found. A new, stopped
// or failed job lets the choice through to the entry, where the next start reads it.
void ImageConverterListItemWidget::setOutputFormat(const ImageOutputFormat& fmt)
{
    if (const AbstractJob* job = JobManager::instance()->findJob(m_jobId)) {
        const AbstractJob::JobState state = job->state();
        if (state == AbstractJob::Running || state == AbstractJob::Queued || state == AbstractJob::Completed)
            return;
    }
    if (!m_item)
        return;
    m_item->setOutputFormat(fmt);
    ui->label_output_format->setStyleSheet(QStringLiteral("color: #7419E3;"));
    ui->label_output_format->setText(fmt.format().toUpper());
    const QString resolution = fmt.resolutionText();
    // A format without a size of its own keeps the source size, so the source's text is shown for
    // the output too.
    ui->label_output_resolution->setText(resolution.isEmpty() ? ui->label_resolution->text() : resolution);
    // A change of entry comes back through onOutputFormatSelected, whose default size then stands.
    ui->comboBox_outputformat->setCurrentText(fmt.format().toUpper());
}

// Starts from a fresh format, so a size chosen earlier is dropped; ICO gets 128 by 128. When
// setOutputFormat caused this call, the nested setOutputFormat finds the entry already current, no
// new signal follows, and the loop ends after one round.
void ImageConverterListItemWidget::onOutputFormatSelected(int)
{
    ImageOutputFormat fmt;
    fmt.setFormat(ui->comboBox_outputformat->currentText());
    if (fmt.format().toLower() == QLatin1String("ico")) {
        fmt.setWidth(128);
        fmt.setHeight(128);
    }
    setOutputFormat(fmt);
}

void ImageConverterListItemWidget::onBtnRenameClicked()
{
    ui->label_filename->hide();
    ui->lineEdit_rename->setText(m_shownName);
    ui->lineEdit_rename->show();
    ui->lineEdit_rename->setFocus();
}

// editingFinished comes on Enter and on loss of focus, and hiding the focused field can raise it
// again; a second pass stores the same text. An empty field keeps the old name.
void ImageConverterListItemWidget::onRenameOutputFile()
{
    const QString text = ui->lineEdit_rename->text();
    if (!text.isEmpty() && m_item) {
        m_item->setOutputFilePath(text);
        setElidedFileName(text);
    }
    ui->label_filename->show();
    ui->lineEdit_rename->hide();
}

// Places the dialog to the left of the anchor and keeps it 40 pixels above the main window's
// bottom edge. With the anchor at y 500, the bottom at 700 and a dialog 400 high, y is the smaller
// of 430 and 260, so 260. The row is named as receiver before the dialog shows, and the destructor
// withdraws it.
void ImageConverterListItemWidget::onBtnOutputFormatClicked()
{
    ImageOutputFormatDialog* dialog = ImageOutputFormatDialog::instance();
    const QPoint anchor = ui->button_output_format->mapToGlobal(ui->button_output_format->pos());
    const int x = anchor.x() - dialog->width() - 55;
    int y = anchor.y() - 70;
    if (QWidget* window = KitServices::mainWindow())
        y = qMin(y, window->geometry().bottomLeft().y() - dialog->height() - 40);
    dialog->setOutputFormatChangable(this);
    dialog->move(x, y);
    dialog->show();
}

// Opens the source in the system's default program; if the file is gone, the click does nothing.
// The path is made absolute because a relative one would not give a complete file URL.
void ImageConverterListItemWidget::onBtnPlayClicked()
{
    if (!m_item || !QFileInfo::exists(m_item->filePath()))
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(m_item->filePath()).absoluteFilePath()));
}

void ImageConverterListItemWidget::onOpenOutputFile()
{
    if (m_item && QFileInfo::exists(m_item->filePath()))
        showInFolderOrSay(m_item->filePath(), this);
    else
        MessageDialog::information(tr("File does not exist"), window());
}

// A true result from tell ends the click here; otherwise the help page opens in the browser.
void ImageConverterListItemWidget::onContactSupportTeamClicked()
{
    if (JobFailureNotice::tell(JobFailureNotice::reason(m_jobId), window()))
        return;
    QDesktopServices::openUrl(QUrl(UrlConfig::instance()->helpUrl()));
}

// The remove buttons are shown while the pointer is over the row; leaveEvent hides them again, and
// the constructor starts them hidden.
void ImageConverterListItemWidget::enterEvent(QEvent* event)
{
    ui->button_remove_item->show();
    ui->button_remove_item1->show();
    QWidget::enterEvent(event);
}

void ImageConverterListItemWidget::leaveEvent(QEvent* event)
{
    ui->button_remove_item->hide();
    ui->button_remove_item1->hide();
    QWidget::leaveEvent(event);
}

// Swaps the rename icon on hover without consuming the event, so the button still handles it as
// usual.
bool ImageConverterListItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->button_rename) {
        if (event->type() == QEvent::Enter)
            ui->button_rename->setIcon(QIcon(QStringLiteral(":/image/rename.hover@2x.png")));
        else if (event->type() == QEvent::Leave)
            ui->button_rename->setIcon(QIcon(QStringLiteral(":/image/rename@2x.png")));
    }
    return QObject::eventFilter(watched, event);
}

void ImageConverterListItemWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
