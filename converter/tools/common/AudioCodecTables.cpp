/*
 * Holds the fixed knowledge about audio codecs: their names, which formats take which of them, and
 * the sample rates on offer. Free-form names enter through findCodec(), which maps a display name,
 * encoder or codec id to one row; the public lookups return a field of that row or an empty
 * string. The format table lists display names, so a codec has to be brought to that form before
 * it is compared.
 */
#include "converter/tools/common/AudioCodecTables.h"

namespace {

// One codec under its three names. The display name must be upper case and the other two lower
// case, because findCodec() folds its input that way before comparing.
struct CodecNames
{
    // Also the spelling used in the lists of formatAudioCodecs().
    const char* name;
    // Can differ from the codec id: MP3 is written by libmp3lame but identified as mp3.
    const char* encoder;
    const char* codecId;
};

// The encoders are the ones that work without experimental switches.
constexpr CodecNames Codecs[] = {
    { "AAC", "aac", "aac" },
    { "MP3", "libmp3lame", "mp3" },
    { "WMA", "wmav2", "wmav2" },
    { "VORBIS", "libvorbis", "vorbis" },
    { "OPUS", "libopus", "opus" },
    { "ALAC", "alac", "alac" },
    { "MP2", "mp2", "mp2" },
    // The DVD program stream takes big-endian DVD PCM only.
    { "PCM", "pcm_dvd", "pcm_dvd" },
    { "AC3", "ac3", "ac3" },
    { "WAV", "pcm_s16le", "pcm_s16le" },
    { "FLAC", "flac", "flac" },
};

// Surrounding blanks and letter case do not matter. The result points into the static table and
// stays valid; it is null for an unknown or empty name.
const CodecNames* findCodec(const QString& name)
{
    const QString upper = name.trimmed().toUpper();
    const QString lower = name.trimmed().toLower();
    // Display names are tried on all rows first, so they win over encoders and ids. " wav " is
    // found here, while "libmp3lame" matches no display name and reaches the MP3 row in the second
    // loop.
    for (const CodecNames& codec : Codecs) {
        if (upper == QLatin1String(codec.name))
            return &codec;
    }
    for (const CodecNames& codec : Codecs) {
        if (lower == QLatin1String(codec.encoder) || lower == QLatin1String(codec.codecId))
            return &codec;
    }
    return nullptr;
}

} // namespace

// Keys are upper case, so callers must fold a format name before looking it up. The table is built
// on the first call and the reference stays valid afterwards.
const QMap<QString, QStringList>& formatAudioCodecs()
{
    static const QMap<QString, QStringList> table {
        { QStringLiteral("MP4"), { QStringLiteral("AAC"), QStringLiteral("MP3") } },
        { QStringLiteral("AVI"), { QStringLiteral("MP3"), QStringLiteral("WMA"), QStringLiteral("VORBIS") } },
        { QStringLiteral("MKV"),
            { QStringLiteral("AAC"), QStringLiteral("MP3"), QStringLiteral("OPUS"), QStringLiteral("ALAC"),
                QStringLiteral("VORBIS") } },
        { QStringLiteral("MOV"), { QStringLiteral("AAC"), QStringLiteral("ALAC"), QStringLiteral("MP3") } },
        { QStringLiteral("WMV"), { QStringLiteral("WMA"), QStringLiteral("MP3") } },
        { QStringLiteral("ASF"), { QStringLiteral("WMA"), QStringLiteral("MP3") } },
        { QStringLiteral("FLV"), { QStringLiteral("AAC"), QStringLiteral("MP3") } },
        { QStringLiteral("F4V"), { QStringLiteral("AAC"), QStringLiteral("MP3") } },
        { QStringLiteral("WEBM"), { QStringLiteral("OPUS"), QStringLiteral("VORBIS") } },
        { QStringLiteral("M4V"), { QStringLiteral("AAC"), QStringLiteral("ALAC") } },
        { QStringLiteral("MPG"), { QStringLiteral("MP2") } },
        { QStringLiteral("VOB"), { QStringLiteral("PCM"), QStringLiteral("AC3"), QStringLiteral("MP2") } },
        { QStringLiteral("OGV"), { QStringLiteral("VORBIS"), QStringLiteral("OPUS") } },
        { QStringLiteral("3GP"), { QStringLiteral("AAC") } },
        { QStringLiteral("MP3"), { QStringLiteral("MP3") } },
        { QStringLiteral("WAV"), { QStringLiteral("WAV") } },
        { QStringLiteral("M4A"), { QStringLiteral("AAC"), QStringLiteral("ALAC") } },
        { QStringLiteral("WMA"), { QStringLiteral("WMA") } },
        { QStringLiteral("AAC"), { QStringLiteral("AAC") } },
        { QStringLiteral("FLAC"), { QStringLiteral("FLAC") } },
        { QStringLiteral("AC3"), { QStringLiteral("AC3") } },
        { QStringLiteral("M4R"), { QStringLiteral("AAC") } },
        { QStringLiteral("OGG"), { QStringLiteral("VORBIS"), QStringLiteral("OPUS") } },
    };
    return table;
}

// Rates in hertz, ascending. Keys are mostly codec display names, but M4A, M4R and OGG are
// formats, so a codec and a format can each be looked up directly. A new codec needs its own
// entry, or a lookup with value() gives an empty list.
const QMap<QString, QList<int>>& codecSampleRates()
{
    // Shared by several entries; Opus has its own list because its encoder does not take 44100 or
    // the other rates missing there.
    static const QList<int> common { 22050, 32000, 44100, 48000 };
    static const QMap<QString, QList<int>> table {
        { QStringLiteral("MP3"), common },
        { QStringLiteral("AAC"), common },
        { QStringLiteral("WAV"), { 8000, 16000, 22050, 32000, 44100, 48000, 96000 } },
        { QStringLiteral("FLAC"), { 22050, 32000, 44100, 48000, 96000 } },
        { QStringLiteral("M4A"), common },
        { QStringLiteral("M4R"), common },
        { QStringLiteral("WMA"), common },
        { QStringLiteral("AC3"), { 32000, 44100, 48000 } },
        { QStringLiteral("OGG"), common },
        { QStringLiteral("OPUS"), { 8000, 12000, 16000, 24000, 48000 } },
        { QStringLiteral("ALAC"), { 22050, 32000, 44100, 48000, 96000 } },
        { QStringLiteral("MP2"), { 32000, 44100, 48000 } },
        { QStringLiteral("PCM"), { 32000, 44100, 48000, 96000 } },
        { QStringLiteral("VORBIS"), common },
    };
    return table;
}

// Brings any known spelling to the display name: "wmav2" gives "WMA".
QString audioCodecName(const QString& name)
{
    const CodecNames* codec = findCodec(name);
    return codec ? QString::fromLatin1(codec->name) : QString();
}

QString audioEncoderOf(const QString& codecName)
{
    const CodecNames* codec = findCodec(codecName);
    return codec ? QString::fromLatin1(codec->encoder) : QString();
}

QString audioCodecIdOf(const QString& codecName)
{
    const CodecNames* codec = findCodec(codecName);
    return codec ? QString::fromLatin1(codec->codecId) : QString();
}

// The codec may come in any known spelling, but the format is only upper-cased, not trimmed. "mkv"
// with "libopus" becomes MKV and OPUS and is accepted; "webm" with "aac" is not. An unknown format
// yields an empty list and so false.
bool formatAcceptsAudioCodec(const QString& format, const QString& codec)
{
    const QString name = audioCodecName(codec);
    return !name.isEmpty() && formatAudioCodecs().value(format.toUpper()).contains(name);
}
