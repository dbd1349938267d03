/*
 * Finds the audio module on disk, resolves its factory function and makes players through it,
 * falling back to a silent player when either step fails. create() asks factory(), which builds
 * the path from the folder set or the program's own and remembers the outcome for that path.
 * Callers get a usable object in both cases and learn of a missing module through errorOccurred.
 */
#include "downloader/views/player/AudioPlayer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <dlfcn.h>

namespace {

const char kModuleFileName[] = "libHarluneAudio.so";
const char kFactoryName[] = "harluneCreateAudioPlayer";

QString& moduleFolder()
{
    static QString folder;
    return folder;
}

CreateAudioPlayer load(const QString& path)
{
    // RTLD_NOW makes unresolved symbols fail here, where the fallback still applies, and not in
    // the middle of playing.
    void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        qWarning().noquote() << "[AudioPlayer] cannot load the audio module:"
                             << QString::fromLocal8Bit(::dlerror());
        return nullptr;
    }
    // The compiler cannot check the symbol's real signature, so the module must be built against
    // the same declaration.
    const auto found = reinterpret_cast<CreateAudioPlayer>(::dlsym(module, kFactoryName));
    if (!found)
        qWarning() << "[AudioPlayer] the audio module lacks" << kFactoryName;
    return found;
}

// Looked up once per path, on the GUI thread; a module stays loaded, as players it made may
// live to the end.
CreateAudioPlayer factory()
{
    static QHash<QString, CreateAudioPlayer> known;
    const QString folder = moduleFolder().isEmpty() ? QCoreApplication::applicationDirPath() : moduleFolder();
    const QString path = folder + QLatin1Char('/') + QLatin1String(kModuleFileName);
    const auto it = known.constFind(path);
    if (it != known.constEnd())
        return it.value();
    const CreateAudioPlayer found = load(path);
    // A failed load is remembered as null too, so it is logged once and not tried again for that
    // path.
    known.insert(path, found);
    return found;
}

// Stands in when the module is missing: every attempt to play ends in an error, reported from
// the event loop like the real player's.
class SilentPlayer final : public AudioPlayer
{
public:
    explicit SilentPlayer(Events events)
        : m_events(std::move(events))
    {
    }

    void setSource(const QUrl&) override { }
    void play() override
    {
        m_error = ServiceMissingError;
        // The timer is bound to m_context, so destroying the player before the callback cancels it
        // and the captured this is never used dangling. error() already gives the new value
        // meanwhile.
        QTimer::singleShot(0, &m_context, [this] {
            if (m_events.errorOccurred)
                m_events.errorOccurred(ServiceMissingError);
        });
    }
    void pause() override { }
    void stop() override { }
    void setPosition(qint64) override { }
    qint64 position() const override { return 0; }
    qint64 duration() const override { return 0; }
    void setVolume(int volume) override { m_volume = volume; }
    int volume() const override { return m_volume; }
    State state() const override { return StoppedState; }
    Error error() const override { return m_error; }

private:
    Events m_events;
    QObject m_context;
    int m_volume = 100;
    Error m_error = NoError;
};

} // namespace

std::unique_ptr<AudioPlayer> AudioPlayer::create(Events events)
{
    // The module gets a pointer to this call's own parameter, so it has to take the callbacks over
    // before returning.
    if (const CreateAudioPlayer create = factory())
        return std::unique_ptr<AudioPlayer>(create(&events));
    return std::make_unique<SilentPlayer>(std::move(events));
}

void AudioPlayer::setModuleFolder(const QString& folder)
{
    moduleFolder() = folder;
}
