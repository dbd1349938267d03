#pragma once

#include "converter/media/AbstractJob.h"
#include "converter/media/CompressSetting.h"
#include "converter/tools/compressor/AVCompressorItemSettingsDialog.h"
#include "converter/tools/converter/IAVConverterListRow.h"

#include <QString>
#include <QWidget>

#include <memory>

class AVConverterListWidgetItem;

namespace Ui {
class AVCompressorListItemWidget;
}

// The row of one file on the compressor page: thumbnail, output name and source facts beside the
// expected result (size, duration, format, picture size or sound rate). It keeps its own
// compression setting, starts, follows and cancels its own job, and hears the job queue's reports
// for every job, keeping only its own.
class AVCompressorListItemWidget final : public QWidget, public IAVConverterListRow
{
    Q_OBJECT
    Q_DISABLE_COPY(AVCompressorListItemWidget)

public:
    explicit AVCompressorListItemWidget(QWidget* parent = nullptr);
    ~AVCompressorListItemWidget() override;

    // Binds the row to its entry (the list owns it) and fills the labels.
    void setItem(AVConverterListWidgetItem* item);
    AVConverterListWidgetItem* item() const { return m_item; }
    void releaseItem() override;

    // Takes the setting with the rates of this row's file, and applies its format to the entry.
    void setCompressSetting(const CompressSetting& setting);
    CompressSetting compressSetting() const { return m_setting; }

    // Shows the look of the current state.
    void updateUI();
    // -1 until the row is first started.
    int jobId() const override { return m_jobId; }
    // The row's copy of its job's state (AbstractJob::JobState values).
    int state() const { return m_state; }
    // The remove and play buttons, shown while the pointer is over the row.
    void setHover(bool hover);
    QString fileName() const { return m_fileName; }
    // True while the row's settings dialog is open.
    bool isSettingsOpen() const { return m_settingsOpen; }

signals:
    void sRemoveItem(AVCompressorListItemWidget* row);
    // The job completed and its output is in place.
    void sItemFinished(AVCompressorListItemWidget* row);
    // A setting confirmed with "Apply all to list"; the page hands it to the rows.
    void sListCompressSettingChanged(AVCompressorItemSettingsDialog::CompressSetting setting);

public slots:
    void onProgressUpdated(int jobId, double progress);
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState);
    void onBtnCancelConvertClicked() override;
    void onBtnConvertClicked() override;
    void onBtnCompressSettingsClicked();
    void onBtnRemoveItemClicked() override;
    void onContactSupportTeamClicked();

private slots:
    void onBtnPlayVideoClicked();
    void onRenameOutputFile();
    void onBtnRenameClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setElidedFileName(const QString& name);
    void updateOutputSizeEstimate();
    void showOutputRate();
    void sendFinishEvents();
    qint64 sourceSize() const;

    std::unique_ptr<Ui::AVCompressorListItemWidget> ui;
    // Created before the form, so that it lies beneath every form widget.
    QWidget* m_progressBand;
    AVConverterListWidgetItem* m_item = nullptr;
    QString m_fileName;
    int m_state = AbstractJob::New;
    int m_jobId = -1;
    CompressSetting m_setting;
    bool m_settingsOpen = false;
};
