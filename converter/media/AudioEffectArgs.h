#pragma once

#include "converter/media/AVCutInfo.h"

#include <QString>
#include <QStringList>

// "-af" and the filter chain of the cut's audio effects, or nothing when no effect is set. The range
// is cut here only with applyTrim; video outputs cut it with -ss/-to instead. Fades apply in playing
// order: a reversed range is reversed before its fades.
QStringList buildAudioFilterArgs(const AVCutInfo& cut, bool applyTrim);

// A loudness-levelled copy (-16 LUFS, -1.5 dBTP, 11 LU).
QStringList buildLoudnormArgs(const QString& input, const QString& output);

// An MP3 copy for previewing sources the preview cannot play.
QStringList buildMp3PreviewArgs(const QString& input, const QString& output);
