#pragma once

#include "converter/media/CompressSetting.h"
#include "converter/tools/common/AVFileParseWorker.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class AVCompressorListItemWidget;
class AddFileDialog;
class QDropEvent;

namespace Ui {
class AVCompressorPage;
}

// The compressor page: a Processing tab with one row per added file, a page-wide compression
// setting that new and idle rows take (the size slider and the settings dialog), Compress All /
// Cancel All, the output folder, and a Finished tab over the compressor's history. Files are probed
// on a worker thread while a progress dialog shows.
//
// The main window puts the page in its stack, hands it files with doAddFileAsync and connects
// sShowPageRequested to the slot that shows this page.
class AVCompressorPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(AVCompressorPage)

public:
    explicit AVCompressorPage(QWidget* parent = nullptr);
    ~AVCompressorPage() override;

    CompressSetting compressSetting() const { return m_setting; }
    // Makes the setting the page's and gives it to every row without a job.
    void applyCompressSettingToAll(const CompressSetting& setting);

signals:
    // Sent for every accepted file: the main window brings this page to the front.
    void sShowPageRequested();

public slots:
    void removeItemFromList(QWidget* itemWidget);
    void updateUI();
    void onBtnConvertAllClicked();
    // Files and folders (walked for media files) to probe and add as rows.
    void doAddFileAsync(const QStringList& fileOrFolderList);

private slots:
    void onItemConvertFinished(AVCompressorListItemWidget* item);
    bool hasRunningItem() const;
    bool isAllFinishedOrFailed() const;
    void onFileAdded(const AVFileParseWorker::AVFileInfo& avFileInfo);
    void onBtnAddFilesClicked();
    void onBtnAddFolderClicked();
    void onPopupMenuAddFile();
    void onBtnClearListClicked();
    void onBtnProcessingClicked();
    void onBtnFinishedClicked();
    void onBtnCompressSettingClicked();
    void onFileDropped(QDropEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initUI();
    void initConnections();
    void initFinishedList();
    void onSliderValueChanged(int value);

    std::unique_ptr<Ui::AVCompressorPage> ui;
    AddFileDialog* m_addFileDialog = nullptr;
    CompressSetting m_setting;
};
