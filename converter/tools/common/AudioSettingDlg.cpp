/*
 * Offers codec, sample rate and channels for an output format and turns the selection into values
 * for ffmpeg. setOutputFormat has to run first: it reads the source into m_source, which steers
 * the preselection, is the baseline for resetCodec in values and is what cancelling goes back to.
 * Changing the codec refills the rates, so code that sets both sets the codec first. The boxes are
 * filled under signal blockers, which keeps the program's own filling out of analytics.
 */
#include "converter/tools/common/AudioSettingDlg.h"
#include "ui_AudioSettingDlg.h"

#include "common/core/GAnalytics.h"
#include "common/core/Teardown.h"
#include "converter/tools/common/AudioCodecTables.h"

#include <QSignalBlocker>

namespace {

const QString Original = QStringLiteral("Original");
// Shared by all dialogs in the process, so setProbeTimeout affects the next read of each of them.
int s_probeTimeoutMs = AudioSettingDlg::ProbeTimeoutMs;

void sendEvent(const char* name)
{
    GAnalytics::instance()->sendEvent(QString::fromLatin1(name));
}

} // namespace

AudioSettingDlg::AudioSettingDlg(QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::audio_setting_dlgClass>())
{
    setKeyCloseEnabled(true);
    setCaptionVisible(false);
    setMovable(false);
    m_ui->setupUi(contentFrame());
    fitToContent();
    setBorderRadius(16);

    m_ui->help->setNormalPixmap(QPixmap(QStringLiteral(":/image/question_tip@2x.png")));
    m_ui->help->setHoverPixmap(QPixmap(QStringLiteral(":/image/question_tip.hover@2x.png")));
    m_ui->help->setPressedPixmap(QPixmap(QStringLiteral(":/image/question_tip@2x.png")));
    m_ui->help->setTipText(tr(" These settings will be applied to all files in the list."));

    connect(m_ui->close_btn, &QPushButton::clicked, this, &AudioSettingDlg::onCancel);
    connect(m_ui->cancel_btn, &QPushButton::clicked, this, &AudioSettingDlg::onCancel);
    connect(m_ui->ok_btn, &QPushButton::clicked, this, &QDialog::accept);
}

AudioSettingDlg::~AudioSettingDlg()
{
    Teardown::detach(this);
}

QStringList AudioSettingDlg::codecsForFormat(const QString& format)
{
    // The table's keys are upper case. A format it lacks gets the single entry "Original", so
    // there is still something to select.
    return formatAudioCodecs().value(format.toUpper(), QStringList { Original });
}

QList<int> AudioSettingDlg::sampleRatesForCodec(const QString& codec)
{
    // A codec the table lacks gets 48000 alone, which keeps the rate box from being empty.
    return codecSampleRates().value(codec.toUpper(), QList<int> { 48000 });
}

QComboBox* AudioSettingDlg::codecBox() const
{
    return m_ui->com_codex;
}

QComboBox* AudioSettingDlg::sampleRateBox() const
{
    return m_ui->com_sample_rate;
}

QComboBox* AudioSettingDlg::channelBox() const
{
    return m_ui->com_channels;
}

void AudioSettingDlg::setProbeTimeout(int milliseconds)
{
    s_probeTimeoutMs = milliseconds;
}

bool AudioSettingDlg::querySourceAudio(const QString& sourcePath, SourceAudio& source)
{
    return source.query(sourcePath, s_probeTimeoutMs);
}

void AudioSettingDlg::setOutputFormat(AVOutputFormat format, const QString& sourcePath)
{
    querySourceAudio(sourcePath, m_source);
    // Upper case, because the channel list below compares it with "OGG".
    m_suffix = format.suffix.toUpper();

    const QStringList codecs = codecsForFormat(m_suffix);
    const QString sourceName = audioCodecName(m_source.codec);
    QString chosen;
    // AAC wins wherever the format offers it, then the source's own codec, then the first entry.
    // With an mp3 source and the list MP3, AAC, the loop first picks MP3, then replaces it with
    // AAC and stops.
    for (const QString& codec : codecs) {
        if (!sourceName.isEmpty() && codec == sourceName)
            chosen = codec;
        if (codec == QLatin1String("AAC")) {
            chosen = codec;
            break;
        }
    }
    if (chosen.isEmpty())
        chosen = codecs.constFirst();

    {
        // On a second call the slots are already connected. Unblocked, clearing and refilling
        // would run onCodecChanged for passing entries, report changes the user never made and
        // pick rates without regard to the source.
        const QSignalBlocker blocker(m_ui->com_codex);
        m_ui->com_codex->clear();
        m_ui->com_codex->addItems(codecs);
        m_ui->com_codex->setCurrentText(chosen);
    }
    {
        const QSignalBlocker blocker(m_ui->com_sample_rate);
        fillSampleRates(chosen, m_source.sampleRate);
    }
    {
        const QSignalBlocker blocker(m_ui->com_channels);
        m_ui->com_channels->clear();
        // OGG gets Stereo alone. changeEvent later tells the two layouts apart by the number of
        // entries, so Mono must stay at index 0 of the longer one.
        if (m_suffix == QLatin1String("OGG")) {
            m_ui->com_channels->addItem(tr("Stereo"));
        } else {
            m_ui->com_channels->addItems({ tr("Mono"), tr("Stereo") });
            // Anything but "1" preselects Stereo, be it "6" or an empty string.
            m_ui->com_channels->setCurrentIndex(m_source.channels == QLatin1String("1") ? 0 : 1);
        }
    }

    // The dialog can be given a new format repeatedly, but connecting again would send every event
    // once more per call.
    if (m_connected)
        return;
    m_connected = true;
    connect(m_ui->com_codex, &QComboBox::currentTextChanged, this, &AudioSettingDlg::onCodecChanged);
    connect(m_ui->com_sample_rate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        [] { sendEvent("Converter_audio_setting_samplerate"); });
    connect(m_ui->com_channels, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        [] { sendEvent("Converter_audio_setting_channel"); });
    connect(m_ui->check_apply_all, &QCheckBox::stateChanged, this,
        [] { sendEvent("Converter_audio_setting_apply_all"); });
}

// Selects the preferred rate when the codec offers it, otherwise the last one, which is the
// highest because the table is ascending: with 44100 and 48000, a preferred 22050 leads to 48000.
// An empty preferred text matches nothing and so also gives the highest. Callers block the box's
// signals, since clearing and adding move its index.
void AudioSettingDlg::fillSampleRates(const QString& codec, const QString& preferred)
{
    m_ui->com_sample_rate->clear();
    const QList<int> rates = sampleRatesForCodec(codec);
    for (int rate : rates)
        m_ui->com_sample_rate->addItem(QString::number(rate));
    const int index = m_ui->com_sample_rate->findText(preferred);
    m_ui->com_sample_rate->setCurrentIndex(index >= 0 ? index : m_ui->com_sample_rate->count() - 1);
}

void AudioSettingDlg::onCodecChanged(const QString& codec)
{
    // Clearing and refilling passes through several entries; the user made one change.
    {
        const QSignalBlocker blocker(m_ui->com_sample_rate);
        fillSampleRates(codec, QString());
    }
    // The blocked refill reported nothing itself, so the rate's event is sent here along with the
    // codec's.
    sendEvent("Converter_audio_setting_samplerate");
    sendEvent("Converter_audio_setting_codec");
}

// Finds the shown entry either by its own text in any case or through the dialog name, so
// "libmp3lame" finds "MP3". The name is checked for being empty, as an unknown codec must not
// match through it. Returns an empty string when the current format does not offer the codec.
QString AudioSettingDlg::codecEntryFor(const QString& codec) const
{
    const QString name = audioCodecName(codec);
    for (int i = 0; i < m_ui->com_codex->count(); ++i) {
        const QString entry = m_ui->com_codex->itemText(i);
        if (entry.compare(codec, Qt::CaseInsensitive) == 0 || (!name.isEmpty() && entry == name))
            return entry;
    }
    return QString();
}

void AudioSettingDlg::selectChannel(const QString& channelCount)
{
    // Entries are found by their translated text, which works because changeEvent relabels them
    // when the language changes. Where only Stereo is offered, "1" finds nothing and the selection
    // stays.
    const QString label = channelCount == QLatin1String("1") ? tr("Mono") : tr("Stereo");
    const int index = m_ui->com_channels->findText(label);
    if (index >= 0)
        m_ui->com_channels->setCurrentIndex(index);
}

void AudioSettingDlg::selectValues(const QString& codec, const QString& sampleRate, const QString& channel)
{
    const QString entry = codecEntryFor(codec);
    if (entry.isEmpty())
        return;
    // This has to come before the rate: a changed codec runs onCodecChanged at once, which refills
    // the rates and selects the highest, and would overwrite a rate set earlier.
    m_ui->com_codex->setCurrentText(entry);

    const int rate = m_ui->com_sample_rate->findText(sampleRate, Qt::MatchFixedString);
    if (rate >= 0)
        m_ui->com_sample_rate->setCurrentIndex(rate);

    if (channel == QLatin1String("1") || channel == QLatin1String("2")) {
        selectChannel(channel);
        return;
    }
    // A fixed-string match ignores case, so "mono" finds "Mono".
    const int index = m_ui->com_channels->findText(channel, Qt::MatchFixedString);
    if (index >= 0)
        m_ui->com_channels->setCurrentIndex(index);
}

void AudioSettingDlg::values(
    QString& codec, QString& sampleRate, QString& channels, bool& resetCodec, bool& applyToAll)
{
    const QString shown = m_ui->com_codex->currentText();
    codec = audioEncoderOf(shown);
    sampleRate = m_ui->com_sample_rate->currentText();
    channels = m_ui->com_channels->currentText() == tr("Mono") ? QStringLiteral("1") : QStringLiteral("2");

    // "Original" writes no codec option, so only a named codec can differ from the source's.
    const bool codecChanged = !codec.isEmpty() && audioCodecIdOf(shown) != m_source.codec.trimmed().toLower();
    // Rate and channels are compared as text. A source with "6" channels always counts as
    // different, because the box can only yield "1" or "2".
    resetCodec = codecChanged || sampleRate != m_source.sampleRate || channels != m_source.channels;

    applyToAll = m_ui->check_apply_all->isChecked();
    // Cleared only after it was read, so a second call reports false unless the user ticks it
    // again.
    m_ui->check_apply_all->setChecked(false);
}

void AudioSettingDlg::onCancel()
{
    m_ui->check_apply_all->setChecked(false);
    selectChannel(m_source.channels);
    // The codec goes back before the rate, since its change refills the rate box. Values of the
    // source that the format does not offer leave the selection as it is.
    const QString entry = codecEntryFor(m_source.codec);
    if (!m_source.codec.isEmpty() && !entry.isEmpty())
        m_ui->com_codex->setCurrentText(entry);
    const int rate = m_ui->com_sample_rate->findText(m_source.sampleRate);
    if (!m_source.sampleRate.isEmpty() && rate >= 0)
        m_ui->com_sample_rate->setCurrentIndex(rate);
    reject();
}

void AudioSettingDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(contentFrame());
        m_ui->help->setTipText(tr(" These settings will be applied to all files in the list."));
        // These entries were added in code, so they are renamed here. Renaming in place keeps the
        // selected index, where a refill would lose the user's choice.
        if (m_ui->com_channels->count() == 2) {
            m_ui->com_channels->setItemText(0, tr("Mono"));
            m_ui->com_channels->setItemText(1, tr("Stereo"));
        } else if (m_ui->com_channels->count() == 1) {
            m_ui->com_channels->setItemText(0, tr("Stereo"));
        }
    }
    BaseDialog::changeEvent(event);
}
