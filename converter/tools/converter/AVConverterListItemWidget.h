#pragma once

#include "converter/media/AVCutInfo.h"
#include "converter/media/AVOutputFormat.h"
#include "converter/media/AbstractJob.h"
#include "converter/tools/converter/IAVConverterListRow.h"
#include "converter/tools/format/IOutputFormatChangable.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class AVConverterListWidgetItem;
class AudioSettingDlg;
class QLabel;
class QMenu;

namespace Ui {
class AVConverterListItemWidget;
}

// The row of one file in the converter and trimmer lists: thumbnail, output name, source facts,
// the chosen output, and by the row's state the ready, converting or finished panel. A row starts,
// follows and cancels its own conversion job and hears the job queue's reports for every job,
// keeping only its own.
class AVConverterListItemWidget final : public QWidget,
                                        public IOutputFormatChangable,
                                        public IAVConverterListRow
{
    Q_OBJECT
    Q_DISABLE_COPY(AVConverterListItemWidget)

public:
    explicit AVConverterListItemWidget(QWidget* parent = nullptr);
    ~AVConverterListItemWidget() override;

    // Binds the row to its entry, once; the list owns the entry.
    void setItem(AVConverterListWidgetItem* item);
    // What binding a row sets on its entry (the output size within limits, the source size the
    // trim starts from), for an entry that is added without a widget. Once its format is set.
    static void prepareEntry(AVConverterListWidgetItem* item);
    AVConverterListWidgetItem* item() const { return m_item; }
    // The list calls this before it deletes the entry, since the row itself goes a little later.
    void releaseItem() override;

    // For a row made anew for an entry whose widget was parked: takes back the job, the state
    // and the settings kept with the entry. Call after setItem.
    void restoreFromItem();
    bool canPark() const override;
    void park() override;
    // Makes a parked widget a blank row again, to be bound to another entry with setItem and
    // restoreFromItem: styling a new row costs far more than filling one in.
    void reuse();
    // Adds a new conversion job for the entry to the queue in place of oldJobId, not queued yet:
    // the caller keeps its id first, so the change to queued reaches it. What the Convert button
    // does, also for rows that have no widget.
    static AbstractJob* addJob(AVConverterListWidgetItem* item, int oldJobId);

    // Shows the look of the current state.
    void updateUI();
    // A format for this row; ignored while its job is queued, running, completed or failed.
    void setOutputFormat(const AVOutputFormat& format) override;
    // An empty text brings back the button's own.
    void setCutButtonToolTip(const QString& text);
    void showAudioSettingDialog();
    // Audio settings made on another row for all rows; skipped unless this row is idle and its
    // format can take the codec.
    void applyAudioCodec(
        const QString& codec, const QString& sampleRate, const QString& channel, bool bResetCodec);

    // -1 until the row is first started.
    int jobId() const override { return m_jobId; }
    // The row's copy of its job's state (AbstractJob::JobState values).
    int state() const { return m_state; }
    // Queued, running and completed rows keep their format when one is chosen for all rows.
    bool takesFormatForAll(const AbstractJob* job) const override;

    // Audio-only rows are trimmed in the audio trimmer, which lives above this library and plugs
    // itself in here; until it does, such rows offer no trimming. The opener makes the trimmer a
    // child of the row, connects its result to onAudioTrimInfoChanged and runs it.
    using AudioTrimmerOpener = std::function<void(AVConverterListItemWidget* row)>;
    static void setAudioTrimmerOpener(AudioTrimmerOpener opener);

    // The rows' look, for the list that holds them: one sheet parsed once for every row, where a
    // sheet on each row (and on its buttons) would be parsed and kept again for each of them.
    static QString listStyleSheet();

signals:
    void sRemoveItem(AVConverterListItemWidget* row);
    void sItemFinished(AVConverterListItemWidget* row);
    void sApplyAllAudioCodec(QString codec, QString sampleRate, QString channel, bool bResetCodec);

public slots:
    void onProgressUpdated(int jobId, double progress);
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState);
    void onBtnCancelConvertClicked() override;
    void onBtnConvertClicked() override;
    void onBtnOutputFormatClicked();
    void onBtnRemoveItemClicked() override;
    void onBtnCutClicked() override;
    void onVideoCutInfoChanged(const AVCutInfo& trimInfo);
    void onAudioTrimInfoChanged(const AVCutInfo& trimInfo);
    void onContactSupportTeamClicked();
    void onBtnPlayVideoClicked();
    void onRenameOutputFile();
    void onBtnRenameClicked();
    void onBtnAudioClicked();
    void onOpenOutputFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool isBusyOrDone() const;
    bool canTrim() const;
    QWidget* mainWindow() const;
    void setAudioSetting(AVOutputFormat format, const QString& codec, const QString& sampleRate,
        const QString& channel, bool bResetCodec);
    void setAudioButtonText(const QString& text);
    bool hasSourceAudio() const;
    // Why the row's finished run failed, when its job knows.
    QString failureReason() const;
    void showFailure();
    // The source's track as the audio button shows it.
    QString sourceAudioText() const;
    void setElidedFileName(const QString& text);
    void storeCutInfo(const AVCutInfo& cut, const QString& durationText);
    void showOutputFormat(const AVOutputFormat& format);
    void sendFinishEvents();
    void listenToJobs();

    std::unique_ptr<Ui::AVConverterListItemWidget> ui;
    AVConverterListWidgetItem* m_item = nullptr;
    QString m_fullFileName;
    QWidget* m_progressBar;
    int m_jobId = -1;
    int m_state = AbstractJob::New;
    AudioSettingDlg* m_audioSettingDlg = nullptr;
    QLabel* m_audioArrow = nullptr;
    bool m_openedFormatChooser = false;
    QString m_codec;
    QString m_sampleRate;
    QString m_channel;
};
