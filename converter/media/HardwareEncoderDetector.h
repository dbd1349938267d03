#pragma once

#include <QString>
#include <QStringList>

// Finds which hardware encoder of the installed ffmpeg works for a video codec, by a tiny test
// encode with each candidate in turn. The answer, an encoder name or empty for none,
// is kept in the converter database ("hwacc_<codec>"), so each codec is tested once.
class HardwareEncoderDetector final
{
public:
    HardwareEncoderDetector();

    // "h264" or "vp9"; returns the working encoder's name or an empty text.
    QString findHardwareEncoder(const QString& codec);
    // One test encode of 0.01 seconds of the sample with the encoder.
    bool is_hardware_encoder_supported(const QString& encoder);

    // Accelerator suffixes in the order they are tried.
    static QStringList candidateSuffixes();

    // Seams for tests: the ffmpeg to run and the sample to encode (by default the program's
    // "data/hardware_acc_detect.dat").
    void setFfmpegPath(const QString& path);
    void setSamplePath(const QString& path);

private:
    QString ffmpegPath() const;

    QString m_ffmpegPath;
    QString m_samplePath;
};
