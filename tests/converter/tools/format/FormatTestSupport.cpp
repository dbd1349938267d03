/*
 * Builds output formats for the format tests: video() sets media type 1 and a size, while audio()
 * keeps the default type and sets quality and description.
 */
#include "tests/converter/tools/format/FormatTestSupport.h"

namespace FormatTestSupport {

AVOutputFormat video(const QString& suffix, const VideoFormat& size)
{
    AVOutputFormat format;
    format.mediaType = 1;
    format.suffix = suffix;
    format.video = size;
    return format;
}

AVOutputFormat audio(const QString& suffix, int quality, const QString& description)
{
    AVOutputFormat format;
    format.suffix = suffix;
    format.audio = AVAudioFormat(quality, description);
    return format;
}

} // namespace FormatTestSupport
