#pragma once

#include "common/widgets/BaseDialog.h"
#include "converter/media/AVOutputFormat.h"
#include "converter/tools/common/SourceAudio.h"

#include <QList>
#include <QStringList>

#include <memory>

class QComboBox;

namespace Ui {
class audio_setting_dlgClass;
}

// Chooses the audio codec, sample rate and channels of one converter row, offering only what the
// row's output format allows and preselecting from the source's first audio stream, which it
// reads itself with ffprobe. Every change the user makes is reported to analytics.
class AudioSettingDlg final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AudioSettingDlg)

public:
    explicit AudioSettingDlg(QWidget* parent);
    ~AudioSettingDlg() override;

    // Reads the source again and refills the three choices for the format's suffix.
    void setOutputFormat(AVOutputFormat format, const QString& sourcePath);
    // Codec (a shown name, an encoder or a codec as ffprobe names it, any case), sample rate and
    // channel ("Mono"/"Stereo" as shown, or "1"/"2"). An unknown codec changes nothing at all.
    void selectValues(const QString& codec, const QString& sampleRate, const QString& channel);
    // Read after acceptance. codec is the ffmpeg encoder, empty for "Original" (no codec option
    // then); channels is "1" or "2"; resetCodec tells whether the choice differs from the source,
    // comparing codecs by what they write. The apply-to-all box is cleared afterwards.
    void values(QString& codec, QString& sampleRate, QString& channels, bool& resetCodec, bool& applyToAll);

    // How long reading the source may take before the dialog goes on without it.
    static constexpr int ProbeTimeoutMs = 3000;
    // Seam for tests on a loaded machine, where a child process may take longer to answer.
    static void setProbeTimeout(int milliseconds);

    static QStringList codecsForFormat(const QString& format);
    static QList<int> sampleRatesForCodec(const QString& codec);

    SourceAudio sourceAudio() const { return m_source; }
    QComboBox* codecBox() const;
    QComboBox* sampleRateBox() const;
    QComboBox* channelBox() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    bool querySourceAudio(const QString& sourcePath, SourceAudio& source);
    void fillSampleRates(const QString& codec, const QString& preferred);
    void onCodecChanged(const QString& codec);
    void onCancel();
    void selectChannel(const QString& channelCount);
    QString codecEntryFor(const QString& codec) const;

    std::unique_ptr<Ui::audio_setting_dlgClass> m_ui;
    SourceAudio m_source;
    QString m_suffix;
    bool m_connected = false;
};
