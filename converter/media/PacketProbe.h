#pragma once

#include <QString>

#include <atomic>

// What a media file holds, read from its packets by one ffprobe run that decodes nothing: the
// header's length is what the muxer meant to write, which an MP3 cut short by a full disk still
// claims in full. Runs on the thread that calls it, a worker's as a rule.
class PacketProbe final
{
public:
    struct Stream
    {
        bool present = false;
        qint64 packets = 0;
        // Seconds: the first packet's timestamp and where the last packet ends.
        double first = 0;
        double end = 0;
        // From the first timestamp to the end of the last packet.
        double seconds() const { return packets > 0 ? end - first : 0; }
    };

    struct Reading
    {
        // ffprobe gave an answer; not when it is missing, was stopped or ran out of time.
        bool known = false;
        // The first audio stream and the first video stream that is not a cover picture.
        Stream audio;
        Stream video;
        int width = 0;
        int height = 0;
        // bit/s, as the audio stream states it, else the container's; 0 when neither does.
        int audioBitRate = 0;
        // Seconds: the first timestamp, which ffmpeg counts a range from (-ss, -to).
        double start = 0;
        // ffprobe named a fault on its way (data cut off, a file that ended early): what it read
        // may end before what the file was made to hold.
        bool faultNamed = false;
    };

    // Reads file; stop, when given and set meanwhile, ends the run early as one that could not run.
    static Reading read(const QString& file, int timeoutMs, const std::atomic<bool>* stop = nullptr);

private:
    PacketProbe() = delete;
};
