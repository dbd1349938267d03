#pragma once

#include "converter/media/AVOutputFormat.h"
#include "converter/media/AbstractJob.h"
#include "converter/tools/common/AVFileParseWorker.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class AVConverterListWidgetItem;
class AVMergerListItemWidget;
class AddFileDialog;
class ConcatListFile;
class QDropEvent;
class ToolPageChrome;

namespace Ui {
class AVMergerPage;
}

// The joiner: audio files collected in a list, put in order and joined into one file by a single
// ffmpeg run, named after the first input and placed in the output folder. Inputs whose streams all
// match are read through a private concat list (copied when they already have the output's
// suffix); others are decoded and joined by the concat filter. Joined files are listed in the
// Finished tab from the conversion history.
class AVMergerPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(AVMergerPage)

public:
    explicit AVMergerPage(QWidget* parent = nullptr);
    ~AVMergerPage() override;

    // Files and folders to probe and add as rows (audio files only).
    void doAddFileAsync(const QStringList& fileOrFolderList);

    bool isMerging() const { return merging; }
    int mergeJobId() const { return m_mergeJobId; }
    AVOutputFormat outputFormat() const { return m_outputFormat; }

signals:
    // Sent for every accepted file: the main window brings this page to the front.
    void sShowPageRequested();

public slots:
    void onBtnAddFilesClicked();

private slots:
    void onMergeStateChanged(int jobId, AbstractJob::JobState jobState);
    void onMergeProgressUpdated(int jobId, double progess);
    void onItemRemove(QWidget* itemWidget);
    void onItemMoveUp(AVMergerListItemWidget* itemWidget);
    void onItemMoveDown(AVMergerListItemWidget* itemWidget);
    void onBtnAddFolderClicked();
    void onPopupMenuAddFile();
    void onBtnClearListClicked();
    void onBtnProcessingClicked();
    void onBtnFinishedClicked();
    void onBtnSelectOutputFormatClicked();
    void onFileDropped(QDropEvent* event);
    void onOutputFormatChanged(const AVOutputFormat& fmt);
    void onBtnConvertAllClicked();
    void onFileAdded(const AVFileParseWorker::AVFileInfo& avFileInfo);

protected:
    void changeEvent(QEvent* event) override;

private:
    void initUI();
    void initConnections();
    void updateUI();
    void setupItemWidget(AVConverterListWidgetItem* item);
    void updateMoveButtons();
    void swapRows(AVMergerListItemWidget* itemWidget, QWidget* other);
    void hideRowsProgress();
    void cancelMerge();
    // Builds and starts the join of the current rows; false, after telling why, when it cannot.
    bool startMerge();
    QList<AVMergerListItemWidget*> rows() const;
    int rowIndex(QWidget* rowWidget) const;

    std::unique_ptr<Ui::AVMergerPage> ui;
    ToolPageChrome* m_chrome = nullptr;
    bool userCancelled = false;
    bool merging = false;
    int m_mergeJobId = -1;
    AVOutputFormat m_outputFormat;
    AddFileDialog* addFileDialog = nullptr;
    // The rows of the running join; rows added meanwhile wait for the next one.
    QList<QPointer<AVMergerListItemWidget>> m_mergeRows;
    // The concat list of the running join, kept until it ends.
    std::unique_ptr<ConcatListFile> m_listFile;
};
