// The audio module: AudioPlayer over QMediaPlayer, built as libHarluneAudio.so and loaded by the
// downloader when something first plays.
#include "downloader/views/player/AudioPlayer.h"

#include <QMediaPlayer>

namespace {

// The interface's values are QMediaPlayer's, so they cross as they are.
static_assert(int(AudioPlayer::PausedState) == int(QMediaPlayer::PausedState), "states differ");
// Puts QMediaPlayer behind the AudioPlayer interface. Commands are handed straight to the player,
// and its signals come back through the callbacks in Events. States, statuses and errors are cast
// by number in both the callbacks and the getters, so these checks stop the build if the compared
// values drift apart.
static_assert(int(AudioPlayer::InvalidMedia) == int(QMediaPlayer::InvalidMedia), "media statuses differ");
static_assert(int(AudioPlayer::EndOfMedia) == int(QMediaPlayer::EndOfMedia), "media statuses differ");
static_assert(int(AudioPlayer::MediaIsPlaylist) == int(QMediaPlayer::MediaIsPlaylist), "errors differ");
static_assert(int(AudioPlayer::ServiceMissingError) == int(QMediaPlayer::ServiceMissingError), "errors differ");

class QtAudioPlayer final : public AudioPlayer
{
public:
    // Takes over the callbacks and connects each player signal to one of them. Each callback is
    // tested before it is called, so the owner may leave out those it does not need. The player is
    // also the context object of the connections, which lets the destructor drop them all with one
    // disconnect.
    explicit QtAudioPlayer(Events events)
        : m_events(std::move(events))
    {
        QObject::connect(&m_player, &QMediaPlayer::durationChanged, &m_player, [this](qint64 ms) {
            if (m_events.durationChanged)
                m_events.durationChanged(ms);
        });
        QObject::connect(&m_player, &QMediaPlayer::positionChanged, &m_player, [this](qint64 ms) {
            if (m_events.positionChanged)
                m_events.positionChanged(ms);
        });
        QObject::connect(
            &m_player, &QMediaPlayer::stateChanged, &m_player, [this](QMediaPlayer::State state) {
                if (m_events.stateChanged)
                    m_events.stateChanged(State(state));
            });
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
            [this](QMediaPlayer::MediaStatus status) {
                if (m_events.mediaStatusChanged)
                    m_events.mediaStatusChanged(MediaStatus(status));
            });
        // In QMediaPlayer, error is both a getter and a signal, so the overload has to be picked
        // by its argument.
        QObject::connect(&m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), &m_player,
            [this](QMediaPlayer::Error error) {
                if (m_events.errorOccurred)
                    m_events.errorOccurred(Error(error));
            });
    }

    ~QtAudioPlayer() override
    {
        // Nothing is reported from here on: the owner is going away.
        QObject::disconnect(&m_player, nullptr, &m_player, nullptr);
    }

    // setMedia returns without waiting for the media to load; how loading went arrives later
    // through the status and error callbacks.
    void setSource(const QUrl& url) override { m_player.setMedia(url); }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    void setPosition(qint64 ms) override { m_player.setPosition(ms); }
    qint64 position() const override { return m_player.position(); }
    qint64 duration() const override { return m_player.duration(); }
    void setVolume(int volume) override { m_player.setVolume(volume); }
    int volume() const override { return m_player.volume(); }
    State state() const override { return State(m_player.state()); }
    Error error() const override { return Error(m_player.error()); }

private:
    // Declared before m_player, so it is built first and destroyed last: the connected lambdas
    // read it for as long as the player exists.
    Events m_events;
    QMediaPlayer m_player;
};

} // namespace

// C linkage keeps the symbol name unmangled, so it can be looked up by name in the loaded library.
// The events pointer must not be null, and its callbacks are moved out, so the caller must not
// count on them afterwards. The player is created with new and belongs to the caller.
extern "C" Q_DECL_EXPORT AudioPlayer* harluneCreateAudioPlayer(AudioPlayer::Events* events)
{
    return new QtAudioPlayer(std::move(*events));
}
