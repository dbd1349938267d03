#include "AVOutputFormat.h"

QSize AVOutputFormat::evenSize() const
{
    return QSize(video.width + (video.width & 1), video.height + (video.height & 1));
}

bool AVOutputFormat::hasResolution() const
{
    return video.width >= 1 && video.height >= 1;
}
