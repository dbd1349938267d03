#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// What the player bar plays through. The implementation over Qt Multimedia lives in a module
// beside the program (libHarluneAudio.so), loaded when something first plays: a downloader that
// never plays, such as one waiting hidden, does not load Qt Multimedia, PulseAudio and their codecs.
class AudioPlayer
{
public:
    // The values of QMediaPlayer's.
    enum State
    {
        StoppedState,
        PlayingState,
        PausedState,
    };
    enum MediaStatus
    {
        UnknownMediaStatus,
        NoMedia,
        LoadingMedia,
        LoadedMedia,
        StalledMedia,
        BufferingMedia,
        BufferedMedia,
        EndOfMedia,
        InvalidMedia,
    };
    enum Error
    {
        NoError,
        ResourceError,
        FormatError,
        NetworkError,
        AccessDeniedError,
        ServiceMissingError,
        MediaIsPlaylist,
    };

    // Called from the event loop of the thread that made the player, as QMediaPlayer's signals are.
    struct Events
    {
        std::function<void(qint64 ms)> durationChanged;
        std::function<void(qint64 ms)> positionChanged;
        std::function<void(State)> stateChanged;
        std::function<void(MediaStatus)> mediaStatusChanged;
        std::function<void(Error)> errorOccurred;
    };

    virtual ~AudioPlayer() = default;

    virtual void setSource(const QUrl& url) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPosition(qint64 ms) = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual void setVolume(int volume) = 0;
    virtual int volume() const = 0;
    virtual State state() const = 0;
    virtual Error error() const = 0;

    // A player from the module, loaded on the first call. Without the module the player plays
    // nothing and reports ServiceMissingError, as QMediaPlayer does without a media service.
    static std::unique_ptr<AudioPlayer> create(Events events);
    // The folder of the module: the program's folder unless set (tests run elsewhere).
    static void setModuleFolder(const QString& folder);
};

// The module's one export.
extern "C" {
using CreateAudioPlayer = AudioPlayer* (*)(AudioPlayer::Events* events);
}
