#pragma once

#include <QString>

// The audio settings of one converter row as the row stores and shows them.
namespace RowAudioSettings {

// The encoder ffmpeg is given: bare codec names map to their encoders ("mp3" to "libmp3lame"),
// encoder names and anything else pass unchanged.
QString encoderFor(const QString& codec);

// "mp3 128kbps 44100Hz": the chosen codec by its short name (the source's codec when none was
// chosen), the source's bit rate and the chosen sample rate.
QString label(const QString& codec, const QString& sourceCodec, int sourceBitRate, const QString& sampleRate);

// "Mono" for "1", "Stereo" for anything else.
QString channelText(const QString& channel);

} // namespace RowAudioSettings
