#pragma once

#include <QSize>

// The pixel size of an image; 0 x 0 until probed.
struct ImageProbeResult
{
    QSize size = QSize(0, 0);
};
