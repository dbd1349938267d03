#pragma once

#include "converter/media/ProbeAudioInfo.h"
#include "converter/media/ProbeVideoInfo.h"

#include <QtGlobal>

// What ffprobe found in one media file. A default record is the state of a failed probe.
struct ProbeResult
{
    // Seconds.
    double duration = 0;
    // Seconds: the container's start time.
    double start = 0;
    // Bytes.
    qint64 size = 0;
    ProbeAudioInfo audio;
    ProbeVideoInfo video;
};
