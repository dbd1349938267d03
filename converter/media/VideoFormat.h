#pragma once

#include <QMetaType>
#include <QString>

// The video part of an output format: a preset size, a device or web-video preset, or a size the
// user typed. A width or height of 0 keeps the source size.
struct VideoFormat
{
    VideoFormat() = default;
    VideoFormat(int width, int height, const QString& name);
    VideoFormat(int width, int height, const QString& name, bool custom);
    VideoFormat(int width, int height, const QString& name, int kind);
    VideoFormat(int width, int height, const QString& name, const QString& group);
    // A bare string literal as the fourth argument would pick the bool overload.
    VideoFormat(int width, int height, const QString& name, const char* group) = delete;

    // 1 for device presets; a non-zero kind makes the display name the preset name alone.
    int kind = 0;
    // A size the user typed; only such sizes are stored and can be deleted.
    bool custom = false;
    QString name;
    // Site of a web-video preset; empty otherwise.
    QString group;
    int width = 0;
    int height = 0;

    // The name, else the size text when both sides are set, else "Same as Source".
    QString description() const;
    // "width*height", or "Auto" when either side is 0.
    QString resolutionText() const;

    // kind is not compared: a device preset equals a plain preset of the same name and size.
    bool operator==(const VideoFormat& other) const;
    bool operator!=(const VideoFormat& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(VideoFormat)
