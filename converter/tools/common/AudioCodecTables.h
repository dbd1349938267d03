#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Which audio codecs each output container may carry and which sample rates each codec offers.
// Keys and codec names are upper case, in the order the audio-setting dialog shows them. Codec
// names are the dialog's own; ffmpeg knows them by the encoder and codec names below.

const QMap<QString, QStringList>& formatAudioCodecs();
// Ascending.
const QMap<QString, QList<int>>& codecSampleRates();

// The dialog's name for an encoder, a codec as ffprobe prints it, or a dialog name in any case
// ("libmp3lame", "mp3" and "Mp3" give "MP3"); empty for anything else.
QString audioCodecName(const QString& name);
// The encoder ffmpeg is given for a dialog codec name ("MP3" gives "libmp3lame"); empty for
// "Original" and unknown names, which mean: no codec option.
QString audioEncoderOf(const QString& codecName);
// The codec ffprobe reports for what that encoder writes ("MP3" gives "mp3").
QString audioCodecIdOf(const QString& codecName);
// True when the format's list holds the codec, named in any of the ways audioCodecName takes.
bool formatAcceptsAudioCodec(const QString& format, const QString& codec);
