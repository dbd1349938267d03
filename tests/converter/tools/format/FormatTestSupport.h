#pragma once

#include "converter/media/AVOutputFormat.h"

#include <QString>

// Output formats as the chooser builds them, shared by the format tests.
namespace FormatTestSupport {

AVOutputFormat video(const QString& suffix, const VideoFormat& size);
AVOutputFormat audio(const QString& suffix, int quality, const QString& description);

} // namespace FormatTestSupport
