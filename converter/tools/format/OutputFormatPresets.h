#pragma once

#include "converter/media/AVAudioFormat.h"
#include "converter/media/VideoFormat.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The chooser's built-in choices: video sizes per suffix, audio qualities per suffix, device presets
// per maker and web-video presets per site. Maps order their keys by text, so the chooser lists
// them in the orders given by the *Keys functions.
class OutputFormatPresets final
{
public:
    static QStringList videoSuffixes();
    static QStringList audioSuffixes();
    static QStringList deviceGroups();
    static QStringList webVideoSites();

    static QMap<QString, QList<VideoFormat>> videoFormats();
    // The four qualities every audio suffix but FLAC shares; the descriptions are translated now.
    static QList<AVAudioFormat> audioQualities();
    static QMap<QString, QList<AVAudioFormat>> audioFormats();
    static QMap<QString, QList<VideoFormat>> deviceFormats();
    static QMap<QString, QList<VideoFormat>> webVideoFormats();

    // The quality column of an audio row: bit rates for 1 to 3; for 0 "Loseless Quality" on the
    // lossless suffixes and "Auto" elsewhere.
    static QString audioRowQualityText(const QString& suffix, int quality);

private:
    OutputFormatPresets() = delete;
};
