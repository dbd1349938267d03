#pragma once

#include <QMetaType>

// The video part of an output format. A width or height of 0 keeps the source size.
struct VideoFormat
{
    int width = 0;
    int height = 0;
};

Q_DECLARE_METATYPE(VideoFormat)
