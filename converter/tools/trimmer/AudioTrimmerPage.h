#pragma once

#include "common/widgets/BaseDialog.h"
#include "common/widgets/LoadingWd.h"
#include "converter/media/AVCutInfo.h"
#include "converter/media/AVOutputFormat.h"

#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QTime>

#include <functional>
#include <memory>

class AVConverterListWidgetItem;
class BoundProcess;
class EmbeddedWebView;
class QSlider;

namespace Ui {
class audio_trimmer_pageClass;
}

// The audio trimmer: one audio file's waveform on the local waveform page, a start and end time,
// fades, reverse, speed, volume and loudness levelling, each previewed on the page. Save writes the
// choices into the row's entry and reports them; the row's conversion turns them into filters.
// A row makes the window once and shows it again on every press of its cut button.
//
// Files the page cannot decode are previewed through an MP3 copy, and the levelled preview is an
// MP3 of its own; both are made by ffmpeg in the private temporary folder, named by a hash of the
// source path and its modification time, and removed when the window goes.
class AudioTrimmerPage final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AudioTrimmerPage)

public:
    AudioTrimmerPage(const QString& filePath, QWidget* parent);
    ~AudioTrimmerPage() override;

    // The form shows what the row saved (or what a new window shows, when it saved nothing), so a
    // window opened again after a Cancel offers nothing of what was cancelled.
    void setSourceItem(AVConverterListWidgetItem* item);
    // Outputs that drop loudness levelling switch the levelling box off and disable it.
    void setOutputFormat(const AVOutputFormat& format);

    // Makes the converter rows open this window for audio-only files.
    static void installAsRowTrimmer();

    // Where the scripts for the page go when no web view can be made (tests on a screenless
    // platform); an empty function drops them.
    using ScriptSink = std::function<void(const QString& script)>;
    static void setScriptSink(ScriptSink sink);

    // The preview the page loads for a source: the source itself when the page can decode it.
    static bool pageDecodes(const QString& path);
    QString previewCopyPath() const { return m_previewCopyPath; }
    QString normalizedPath() const { return m_normalizedPath; }
    bool isLoading() const { return m_loading; }
    qint64 position() const { return m_position; }
    qint64 duration() const { return m_duration; }
    double speedFactor() const { return m_speed; }
    // The waveform page's view; null where pages cannot be shown.
    QWidget* view() const { return m_view; }

signals:
    void videoCutInfoChanged(AVCutInfo trimInfo);

public slots:
    // A message the page sent through the bridge.
    void onPageMessage(const QString& message);

private slots:
    void onFadeInSliderValueChanged(int value);
    void onFadeOutSliderValueChanged(int value);
    void onVolumeSliderValueChanged(int value);
    void onSnapToStep(QSlider* slider, int step);
    void onStartTimeChanged(const QTime& time);
    void onEndTimeChanged(const QTime& time);
    void onSave();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void initWebView();
    void initConnections();
    void onPageLoaded();
    void loadAudio(const QString& path);
    void sendToPage(const QJsonObject& message);
    void togglePlay();
    void pause();
    void prepareAndLoadAudio(const QString& path);
    void sendFadeIn(bool on);
    void sendFadeOut(bool on);
    void sendHandles(int left, int right);
    void setHandleToCurrentTime(bool start);
    void onAutoVolumeToggled(bool checked);
    void onReverseToggled(bool checked);
    void startAutoVolume();
    void reloadAudio(const QString& path);
    void restoreEffects();
    void setLoading(bool on);
    void closeWindow();
    void showSaved();
    // The effects the form shows, without the range.
    AVAudioEffects effectsOnForm() const;
    // Runs ffmpeg with the arguments; done gets whether it wrote its output.
    BoundProcess* runFfmpeg(const QStringList& arguments, const QString& output, std::function<void(bool)> done);
    static QString secondsToHms(qint64 seconds);
    static int timeToSeconds(const QTime& time);

    EmbeddedWebView* m_web = nullptr;
    // m_web's widget.
    QWidget* m_view = nullptr;
    std::unique_ptr<Ui::audio_trimmer_pageClass> m_form;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    QString m_durationText;
    QString m_sourcePath;
    AVConverterListWidgetItem* m_sourceItem = nullptr;
    double m_speed = 1.0;
    // The form of a new window, shown again for a row that saved nothing.
    AVAudioEffects m_unsaved;
    bool m_playing = false;
    bool m_loading = false;
    bool m_rangeKnown = false;
    QString m_previewCopyPath;
    QString m_normalizedPath;
    LoadingWd m_loadingOverlay;
    QPointer<BoundProcess> m_normalizeProcess;
};
