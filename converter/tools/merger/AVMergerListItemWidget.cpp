/*
 * Shows one input of the joiner and turns clicks and the Delete key into signals that carry the
 * row itself. The page fills the row with setItem(), switches it between buttons and percentage
 * with setState(), and feeds setProgress() while the join runs. The row changes neither the list
 * nor the order; it asks, and the page decides.
 */
#include "converter/tools/merger/AVMergerListItemWidget.h"
#include "ui_AVMergerListItemWidget.h"

#include "common/core/Teardown.h"
#include "converter/app/Utils.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"

#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>

#include <cmath>

// progressFill is a member and also a child of this row. It is destroyed before the QWidget base
// deletes its children and takes itself off the child list, so it is not deleted twice.
AVMergerListItemWidget::AVMergerListItemWidget(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::AVMergerListItemWidget>())
    , progressFill(this)
{
    // Made before the form, so every widget of the form is drawn over it.
    ui->setupUi(this);
    progressFill.setStyleSheet(QStringLiteral("background-color: #F2E5FF"));
    progressFill.hide();
    // Play and remove appear while the pointer is over the row; see enterEvent() and leaveEvent().
    ui->btnPlayVideo->hide();
    ui->btnRemoveItem->hide();
    ui->progressText->hide();
    ui->btnRemoveItem->setStyleSheet(toolTipButtonStyleSheet());

    connect(ui->btnPlayVideo, &QPushButton::clicked, this, &AVMergerListItemWidget::onBtnPlayVideoClicked);
    connect(ui->btnRemoveItem, &QPushButton::clicked, this, &AVMergerListItemWidget::onBtnRemoveItemClicked);
    connect(ui->btnMoveUp, &QPushButton::clicked, this, &AVMergerListItemWidget::onBtnMoveUpClicked);
    connect(ui->btnMoveDown, &QPushButton::clicked, this, &AVMergerListItemWidget::onBtnMoveDownClicked);
}

AVMergerListItemWidget::~AVMergerListItemWidget()
{
    Teardown::detach(this);
}

// Called again after two entries swap contents, since the labels hold copies and do not follow the
// entry.
void AVMergerListItemWidget::setItem(AVConverterListWidgetItem* item)
{
    if (!item)
        return;
    sourcePath = item->filePath();
    const QFileInfo source(sourcePath);
    ui->duration->setText(formatHms(item->duration()));
    ui->lblFileSize->setText(formatFileSize(source.exists() ? source.size() : 0, false));
    const QString outputName = item->outputFileName();
    // Without an output name, "clip.part1.mp3" shows as "clip.part1", and its format as "MP3".
    ui->fileName->setText(outputName.isEmpty() ? source.completeBaseName() : outputName);
    ui->lblFormat->setText(source.suffix().toUpper());

    // The cut info is changed in a local copy, so it has to be written back to the entry.
    AVCutInfo cut = item->cutInfo();
    cut.sourceVideoWidth = item->videoWidth();
    cut.sourceVideoHeight = item->videoHeight();
    item->setCutInfo(cut);

    ui->lblResolution->setText(item->sourceResolutionText());
    ui->thumbnail->setPixmap(item->thumbnail());
}

void AVMergerListItemWidget::setState(AbstractJob::JobState state)
{
    switch (state) {
    case AbstractJob::New:
    case AbstractJob::Completed:
    case AbstractJob::Failed:
    case AbstractJob::Stopped:
        // Hides the fill and puts the text back to 0%, so the next run does not start with the old
        // figure.
        setProgress(0);
        ui->areaConvert->show();
        ui->progressText->hide();
        break;
    case AbstractJob::Queued:
        ui->areaConvert->hide();
        ui->progressText->setText(QStringLiteral("0%"));
        ui->progressText->show();
        break;
    case AbstractJob::Running:
        ui->areaConvert->hide();
        ui->progressText->show();
        break;
    }
}

void AVMergerListItemWidget::setProgress(double percent)
{
    // NaN fails the comparison below as well and would reach the cast to int, which is undefined
    // for it.
    if (std::isnan(percent))
        return;
    if (percent <= 0) {
        ui->progressText->setText(QStringLiteral("0%"));
        progressFill.hide();
        return;
    }
    ui->progressText->setText(QStringLiteral("%1%").arg(percent, 0, 'f', 2));
    ui->progressText->show();
    const QRect thumbnail = ui->thumbnail->geometry();
    // In a row 600 wide with a thumbnail 120 wide, 25 percent gives (600 - 32 - 120) * 25 / 100 =
    // 112 pixels, starting just right of the thumbnail.
    const int fillWidth = static_cast<int>((width() - 32 - thumbnail.width()) * percent / 100);
    progressFill.setGeometry(thumbnail.x() + thumbnail.width() + 1, 14, fillWidth, height() - 28);
    progressFill.show();
}

void AVMergerListItemWidget::hideProgress()
{
    progressFill.hide();
    ui->progressText->hide();
}

void AVMergerListItemWidget::setMoveUpVisible(bool visible)
{
    ui->btnMoveUp->setVisible(visible);
}

void AVMergerListItemWidget::setMoveDownVisible(bool visible)
{
    ui->btnMoveDown->setVisible(visible);
}

void AVMergerListItemWidget::onBtnRemoveItemClicked()
{
    emit sRemoveItem(this);
}

void AVMergerListItemWidget::onBtnPlayVideoClicked()
{
    const QFileInfo source(sourcePath);
    if (source.exists())
        openLocalFile(source.absoluteFilePath());
}

// The row does not know its index; the page looks it up from the pointer and ignores a move past
// either end.
void AVMergerListItemWidget::onBtnMoveUpClicked()
{
    emit sMoveUpItem(this);
}

void AVMergerListItemWidget::onBtnMoveDownClicked()
{
    emit sMoveDownItem(this);
}

void AVMergerListItemWidget::enterEvent(QEvent* event)
{
    ui->btnPlayVideo->show();
    ui->btnRemoveItem->show();
    QWidget::enterEvent(event);
}

void AVMergerListItemWidget::leaveEvent(QEvent* event)
{
    ui->btnPlayVideo->hide();
    ui->btnRemoveItem->hide();
    QWidget::leaveEvent(event);
}

void AVMergerListItemWidget::keyPressEvent(QKeyEvent* event)
{
    // The base class goes first and the signal last, because the receiver may remove this row.
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete)
        emit sRemoveItem(this);
}

void AVMergerListItemWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
