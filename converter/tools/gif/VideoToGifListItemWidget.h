#pragma once

#include "converter/media/AVCutInfo.h"
#include "converter/media/AbstractJob.h"
#include "converter/tools/converter/IAVConverterListRow.h"

#include <QWidget>

#include <memory>

class AVConverterListWidgetItem;

namespace Ui {
class VideoToGifFileListItem;
}

// One row of the video-to-GIF list: the source video beside the GIF it will make (length and
// size), with trimming and GIF size in the shared trim dialog, rename, preview, convert and
// cancel. Each start replaces the row's job by a new ffmpeg job; the finished GIF reaches the
// output folder and the history through that job's success action.
class VideoToGifListItemWidget final : public QWidget, public IAVConverterListRow
{
    Q_OBJECT
    Q_DISABLE_COPY(VideoToGifListItemWidget)

public:
    explicit VideoToGifListItemWidget(AVConverterListWidgetItem* item, QWidget* parent = nullptr);
    ~VideoToGifListItemWidget() override;

    void setItem(AVConverterListWidgetItem* item);
    AVConverterListWidgetItem* item() const { return m_item; }
    void updateUI();
    int jobId() const override { return m_jobId; }
    AbstractJob::JobState jobState() const { return m_jobState; }
    void releaseItem() override { m_item = nullptr; }

signals:
    void removeClicked(VideoToGifListItemWidget* row);
    void finished(VideoToGifListItemWidget* row);
    void cancelConvert();

public slots:
    void onProgressUpdated(int jobId, double progress);
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState);
    void onBtnConvertClicked() override;
    void onBtnRemoveItemClicked() override;
    void onBtnCancelConvertClicked() override;
    void onBtnCutClicked() override;
    void onVideoCutInfoChanged(AVCutInfo trimInfo);

private slots:
    void onBtnPlayVideoClicked();
    void onRenameOutputFile();
    void onBtnRenameClicked();
    void onContactSupportTeamClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::VideoToGifFileListItem> ui;
    AVConverterListWidgetItem* m_item = nullptr;
    QWidget* m_progressFill;
    int m_jobId = -1;
    AbstractJob::JobState m_jobState = AbstractJob::New;
};
