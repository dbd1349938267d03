#pragma once

// The audio trimmer's effects on one row; applied only when the row is converted.
struct AVAudioEffects
{
    bool trim = false;
    double startSeconds = 0;
    double endSeconds = 0;
    bool fadeIn = false;
    double fadeInSeconds = 0;
    bool fadeOut = false;
    double fadeOutSeconds = 0;
    bool changeSpeed = false;
    double speed = 1.0;
    bool changeVolume = false;
    double volume = 1.0;
    bool reverse = false;
    bool normalize = false;
};
