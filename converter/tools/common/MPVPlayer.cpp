/*
 * Plays media inside an OpenGL widget by driving libmpv through its client and render interfaces.
 * The constructor creates and configures the player, initializeGL() adds the render context, and
 * paintGL() draws the current frame into the widget's framebuffer. libmpv's callbacks only queue
 * work to the widget's thread, where on_mpv_events() turns property changes into the widget's
 * state and signals. Commands go the other way through mpvCommand() and setMpvProperty(), which do
 * nothing once the handle is gone. Both the destructor and release() free the render context
 * before the player itself.
 */
#include "converter/tools/common/MPVPlayer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>

#include "converter/media/MissingTool.h"
#include "converter/media/MpvLibrary.h"
#include "platform/system/TerminationQuit.h"

#include <clocale>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// libmpv resolves its OpenGL functions through this. It needs a current context, which Qt provides
// while initializeGL() runs; without one the answer is null.
void* procAddress(void*, const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(QByteArray(name))) : nullptr;
}

// Drops fractions of a millisecond: 1.2349 seconds become 1234.
qint64 toMsecs(double seconds)
{
    return static_cast<qint64>(std::trunc(seconds * 1000));
}

// A QVariant as an mpv node; texts point into storage, which must outlive the node.
mpv_node toNode(const QVariant& value, std::vector<QByteArray>& storage)
{
    mpv_node node {};
    switch (value.userType()) {
    case QMetaType::Bool:
        node.format = MPV_FORMAT_FLAG;
        node.u.flag = value.toBool() ? 1 : 0;
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        node.format = MPV_FORMAT_INT64;
        node.u.int64 = value.toLongLong();
        break;
    case QMetaType::Double:
        node.format = MPV_FORMAT_DOUBLE;
        node.u.double_ = value.toDouble();
        break;
    default:
        // Types without a case of their own travel as UTF-8 text.
        storage.push_back(value.toString().toUtf8());
        node.format = MPV_FORMAT_STRING;
        node.u.string = storage.back().data();
        break;
    }
    return node;
}

} // namespace

MPVPlayer::MPVPlayer(QWidget* parent, Qt::WindowFlags flags)
    : QOpenGLWidget(parent, flags)
{
    // libmpv parses numbers with the C library and requires the C numeric locale.
    std::setlocale(LC_NUMERIC, "C");
    // A preview that cannot play says why, rather than staying black.
    if (!MpvLibrary::api().loaded) {
        // The failed step is kept, not a finished sentence; unavailableText() builds the message
        // from it. A step that is not empty also switches paintGL() to drawing that message.
        m_unavailableStep = QStringLiteral("load");
        qWarning() << "no preview: libmpv is not loaded";
        // Nothing was created, so a later release() has nothing to do and returns at once.
        m_released = true;
        return;
    }
    m_mpv = MpvLibrary::api().create();
    if (!m_mpv) {
        qWarning() << "could not create mpv context";
        m_unavailableStep = QStringLiteral("mpv_create");
        m_released = true;
        return;
    }
    // Frames come only through this widget, never through a window of mpv's own.
    MpvLibrary::api().set_option_string(m_mpv, "vo", "libmpv");
    if (MpvLibrary::api().initialize(m_mpv) < 0) {
        qWarning() << "could not initialize mpv context";
        m_unavailableStep = QStringLiteral("mpv_initialize");
        // The handle exists but never got going, so it is given back here and cleared; the null
        // handle turns all later commands into no-ops.
        MpvLibrary::api().destroy(m_mpv);
        m_mpv = nullptr;
        m_released = true;
        return;
    }
    MpvLibrary::api().set_option_string(m_mpv, "terminal", "yes");
    // With it mpv's terminal code handles signals of its own, and sets SIGINT and SIGTERM back to
    // their default as the player goes. The program's own handlers answer them while a player
    // plays and after it, so that a logout or a Ctrl+C after a preview still quits in order.
    TerminationQuit::restore();
    MpvLibrary::api().set_option_string(m_mpv, "msg-level", "all=v");
    MpvLibrary::api().set_option_string(m_mpv, "hwdec", "auto");

    // Observing makes libmpv report the current value first and each change after it. The
    // requested format is the one handlePropertyChange() checks before it reads the data.
    MpvLibrary::api().observe_property(m_mpv, 0, "duration", MPV_FORMAT_DOUBLE);
    MpvLibrary::api().observe_property(m_mpv, 0, "time-pos", MPV_FORMAT_DOUBLE);
    MpvLibrary::api().observe_property(m_mpv, 0, "playback-time", MPV_FORMAT_DOUBLE);
    MpvLibrary::api().observe_property(m_mpv, 0, "pause", MPV_FORMAT_FLAG);
    MpvLibrary::api().observe_property(m_mpv, 0, "eof-reached", MPV_FORMAT_FLAG);
    MpvLibrary::api().observe_property(m_mpv, 0, "speed", MPV_FORMAT_DOUBLE);
    MpvLibrary::api().observe_property(m_mpv, 0, "volume", MPV_FORMAT_INT64);
    MpvLibrary::api().observe_property(m_mpv, 0, "mute", MPV_FORMAT_FLAG);
    // From here on libmpv can announce events; the raw pointer handed over stays valid until the
    // destructor or release() takes the callback away.
    MpvLibrary::api().set_wakeup_callback(m_mpv, &MPVPlayer::onWakeup, this);
}

MPVPlayer::~MPVPlayer()
{
    if (m_mpv) {
        // No callback may reach this object any more; then stop, quit and wait for mpv's end.
        MpvLibrary::api().set_wakeup_callback(m_mpv, nullptr, nullptr);
        // Ends playback before the picture's resources go.
        mpvCommand({ QStringLiteral("stop") });
    }
    // The render context owns OpenGL objects, so it has to be freed with the widget's context
    // current, and before the player it was created from is destroyed below.
    makeCurrent();
    hide();
    freeRenderContext();
    doneCurrent();
    if (m_mpv) {
        MpvLibrary::api().terminate_destroy(m_mpv);
        TerminationQuit::restore();
    }
    m_mpv = nullptr;
}

// libmpv may call this from any of its threads and forbids calls into its interface from here, so
// the work is queued to the widget's thread. Qt drops the queued call if the widget is destroyed
// first.
void MPVPlayer::onWakeup(void* context)
{
    auto* self = static_cast<MPVPlayer*>(context);
    QMetaObject::invokeMethod(
        self, [self] { self->on_mpv_events(); }, Qt::QueuedConnection);
}

// Queued for the same reason as onWakeup(): painting belongs to the widget's thread, and the
// render interface must not be entered from its own update callback.
void MPVPlayer::onRenderUpdate(void* context)
{
    auto* self = static_cast<MPVPlayer*>(context);
    QMetaObject::invokeMethod(
        self, [self] { self->maybeUpdate(); }, Qt::QueuedConnection);
}

void MPVPlayer::initializeGL()
{
    context()->functions()->initializeOpenGLFunctions();
    // Qt can call this again, for instance after the widget moves to another window. An existing
    // render context is kept, and without a player there is nothing to attach.
    if (!m_mpv || m_renderContext)
        return;
    mpv_opengl_init_params glParams { &procAddress, nullptr };
    char apiType[] = MPV_RENDER_API_TYPE_OPENGL;
    // The parameter list has no length; the entry marked invalid ends it.
    mpv_render_param params[] { { MPV_RENDER_PARAM_API_TYPE, apiType },
        { MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glParams }, { MPV_RENDER_PARAM_INVALID, nullptr } };
    if (MpvLibrary::api().render_context_create(&m_renderContext, m_mpv, params) < 0) {
        // Without a picture the rest of the player still works.
        qWarning() << "failed to initialize mpv GL context";
        m_renderContext = nullptr;
        return;
    }
    // New frames are announced through this callback, which leads to maybeUpdate().
    MpvLibrary::api().render_context_set_update_callback(m_renderContext, &MPVPlayer::onRenderUpdate, this);
    qInfo() << "OpenGL Version:"
            << reinterpret_cast<const char*>(context()->functions()->glGetString(GL_VERSION));
}

QString MPVPlayer::unavailableText() const
{
    // Made when asked, so that it follows a change of language.
    if (m_unavailableStep.isEmpty())
        return QString();
    const QString library = QStringLiteral("libmpv");
    // A library that was not found gets its own text; the other steps are named in a message that
    // it could not be started.
    return m_unavailableStep == QLatin1String("load")
        ? MissingTool::notFoundText(library)
        : MissingTool::cannotStartText(library, m_unavailableStep);
}

void MPVPlayer::paintGL()
{
    if (!m_unavailableStep.isEmpty()) {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.setPen(Qt::white);
        painter.drawText(
            rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, unavailableText());
        return;
    }
    // After release() or without a render context nothing is drawn.
    if (m_released || !m_renderContext)
        return;
    // The framebuffer is measured in device pixels: a widget 640 wide at a ratio of 1.5 is drawn
    // 960 wide. A format of 0 leaves the internal format unstated.
    mpv_opengl_fbo fbo { static_cast<int>(defaultFramebufferObject()),
        static_cast<int>(width() * devicePixelRatioF()), static_cast<int>(height() * devicePixelRatioF()),
        0 };
    // OpenGL counts rows from the bottom, so the picture is flipped to stand upright in the
    // widget's framebuffer.
    int flipY = 1;
    mpv_render_param params[] { { MPV_RENDER_PARAM_OPENGL_FBO, &fbo }, { MPV_RENDER_PARAM_FLIP_Y, &flipY },
        { MPV_RENDER_PARAM_INVALID, nullptr } };
    MpvLibrary::api().render_context_render(m_renderContext, params);
}

void MPVPlayer::maybeUpdate()
{
    // A minimised window gets no paint events, but mpv waits for its frames to be drawn.
    if (window()->isMinimized()) {
        makeCurrent();
        paintGL();
        context()->swapBuffers(context()->surface());
        doneCurrent();
    } else {
        update();
    }
}

void MPVPlayer::on_mpv_events()
{
    // One wakeup can stand for several events, so the queue is emptied until MPV_EVENT_NONE. The
    // handle is tested each round because release() clears it.
    while (m_mpv) {
        // A timeout of 0 returns at once, so the widget's thread never waits here.
        mpv_event* event = MpvLibrary::api().wait_event(m_mpv, 0);
        switch (event->event_id) {
        case MPV_EVENT_NONE:
            return;
        case MPV_EVENT_SHUTDOWN:
            // libmpv is ending, for example after the quit command, so the handle has to be given
            // up; the loop must not touch it again.
            release();
            return;
        case MPV_EVENT_PROPERTY_CHANGE:
            handlePropertyChange(*static_cast<mpv_event_property*>(event->data));
            break;
        default:
            break;
        }
    }
}

// Reads the data only when the format is the one observed; for an unavailable property libmpv
// sends no value and the format says so. The pointer type in each branch matches that format,
// flags being read as int.
void MPVPlayer::handlePropertyChange(const mpv_event_property& property)
{
    const char* name = property.name;
    const auto is = [name](const char* handled) { return std::strcmp(name, handled) == 0; };
    if (is("duration")) {
        if (property.format == MPV_FORMAT_DOUBLE)
            emit durationChanged(toMsecs(*static_cast<double*>(property.data)));
    } else if (is("playback-time")) {
        if (property.format == MPV_FORMAT_DOUBLE) {
            // Kept in seconds, because the end-of-file branch needs to know whether playback got
            // under way.
            m_playbackTime = *static_cast<double*>(property.data);
            emit positionChanged(toMsecs(m_playbackTime));
        }
    } else if (is("pause")) {
        if (property.format == MPV_FORMAT_FLAG) {
            // Reports from libmpv are what announce pausing and playing; setState() itself emits
            // nothing for these two.
            m_state = *static_cast<int*>(property.data) ? Paused : Playing;
            emit stateChanged(m_state);
        }
    } else if (is("eof-reached")) {
        // The property becomes unavailable when mpv unloads a file it played to the end.
        const bool reached = property.format == MPV_FORMAT_FLAG ? *static_cast<int*>(property.data) != 0
                                                                : m_playbackTime > 0;
        if (reached) {
            m_state = EndReached;
            emit stateChanged(m_state);
        }
    } else if (is("speed")) {
        if (property.format == MPV_FORMAT_DOUBLE)
            emit speedChanged(*static_cast<double*>(property.data));
    } else if (is("volume")) {
        if (property.format == MPV_FORMAT_INT64)
            emit volumeChanged(static_cast<int>(*static_cast<int64_t*>(property.data)));
    } else if (is("mute")) {
        if (property.format == MPV_FORMAT_FLAG) {
            m_mute = *static_cast<int*>(property.data) != 0;
            emit muteChanged(m_mute);
        }
    }
}

// Shuts the player down while the widget lives on. Hiding comes first so that no further painting
// is asked for, then the callback goes, then the render context and last the player. A second call
// returns at once.
void MPVPlayer::release()
{
    if (m_released)
        return;
    hide();
    if (m_mpv)
        MpvLibrary::api().set_wakeup_callback(m_mpv, nullptr, nullptr);
    makeCurrent();
    freeRenderContext();
    doneCurrent();
    if (m_mpv) {
        MpvLibrary::api().terminate_destroy(m_mpv);
        TerminationQuit::restore();
    }
    m_mpv = nullptr;
    m_released = true;
}

void MPVPlayer::freeRenderContext()
{
    if (!m_renderContext)
        return;
    // The callback is removed first, so no update is announced for a context that is being freed.
    MpvLibrary::api().render_context_set_update_callback(m_renderContext, nullptr, nullptr);
    MpvLibrary::api().render_context_free(m_renderContext);
    m_renderContext = nullptr;
}

// Sends a command as an array of nodes, which keeps numbers as numbers and needs no quoting of
// file names. Without a player it returns true, so callers go on as if the command had been
// accepted.
bool MPVPlayer::mpvCommand(const QVariantList& args)
{
    if (!m_mpv)
        return true;
    std::vector<QByteArray> storage;
    // Room for the case that every argument is a text, so the vector does not grow while earlier
    // nodes point into its entries.
    storage.reserve(args.size());
    std::vector<mpv_node> nodes;
    nodes.reserve(args.size());
    for (const QVariant& arg : args)
        nodes.push_back(toNode(arg, storage));
    // The keys stay null, since an array has values only.
    mpv_node_list list { static_cast<int>(nodes.size()), nodes.data(), nullptr };
    mpv_node command {};
    command.format = MPV_FORMAT_NODE_ARRAY;
    command.u.list = &list;
    return MpvLibrary::api().command_node(m_mpv, &command, nullptr) >= 0;
}

// Like mpvCommand(), it returns true without a player; false means that libmpv refused the name or
// the value.
bool MPVPlayer::setMpvProperty(const char* name, const QVariant& value)
{
    if (!m_mpv)
        return true;
    std::vector<QByteArray> storage;
    storage.reserve(1);
    mpv_node node = toNode(value, storage);
    return MpvLibrary::api().set_property(m_mpv, name, MPV_FORMAT_NODE, &node) >= 0;
}

void MPVPlayer::setLoop(bool loop)
{
    if (m_mpv)
        MpvLibrary::api().set_option_string(m_mpv, "loop-file", loop ? "inf" : "no");
}

void MPVPlayer::setOption(const QString& name, const QString& value)
{
    if (m_mpv)
        MpvLibrary::api().set_option_string(m_mpv, name.toUtf8().constData(), value.toUtf8().constData());
}

void MPVPlayer::setMedia(const QString& file)
{
    // Cleared before loading, so that an end-of-file report without a value is not taken for the
    // end of the new file.
    m_playbackTime = 0;
    if (!mpvCommand({ QStringLiteral("loadfile"), file }))
        return;
    m_currentFile = file;
    // The remembered volume and mute are applied again with each file.
    setMpvProperty("volume", m_volume);
    setMpvProperty("mute", m_mute);
}

// The unit of pos depends on the mode: seconds for a relative seek, milliseconds for an absolute
// one, where 1500 is sent as 1.5. positionJumped() carries milliseconds in both.
void MPVPlayer::seek(int pos, bool relative)
{
    // Position reports that arrived before the seek must not overtake it.
    QCoreApplication::processEvents();
    if (relative) {
        mpvCommand({ QStringLiteral("seek"), pos });
        // Stays 0 when the position cannot be read, and the jump is then reported as 0.
        double seconds = 0;
        if (m_mpv)
            MpvLibrary::api().get_property(m_mpv, "playback-time", MPV_FORMAT_DOUBLE, &seconds);
        emit positionJumped(static_cast<int>(toMsecs(seconds)));
    } else {
        mpvCommand({ QStringLiteral("seek"), pos / 1000.0, QStringLiteral("absolute") });
        emit positionJumped(pos);
    }
}

void MPVPlayer::frameStep(bool forward)
{
    mpvCommand({ forward ? QStringLiteral("frame-step") : QStringLiteral("frame-back-step") });
}

void MPVPlayer::setVolume(int volume)
{
    // Held between 0 and 130, so 150 becomes 130. The bounded value is remembered, and setMedia()
    // sends it again.
    m_volume = qBound(0, volume, 130);
    setMpvProperty("volume", m_volume);
}

void MPVPlayer::setMute(bool mute)
{
    setMpvProperty("mute", mute);
    m_mute = mute;
}

void MPVPlayer::pause()
{
    // Sent even when m_state is already Paused, in which case setState() returns without sending
    // anything; resume() does the same for Playing.
    setMpvProperty("pause", true);
    setState(Paused);
}

void MPVPlayer::resume()
{
    setMpvProperty("pause", false);
    setState(Playing);
}

// Asks libmpv directly instead of trusting m_state; a missing player or a failed query counts as
// not paused.
bool MPVPlayer::isPaused()
{
    int paused = 0;
    if (!m_mpv || MpvLibrary::api().get_property(m_mpv, "pause", MPV_FORMAT_FLAG, &paused) < 0)
        return false;
    return paused != 0;
}

void MPVPlayer::stopPlay()
{
    // Pausing first leaves the pause property set after the stop, and it holds for a file loaded
    // next until something clears it.
    setState(Paused);
    setState(Stopped);
}

// Only sends the request; the player is given up when its shutdown event reaches on_mpv_events().
void MPVPlayer::quitPlay()
{
    setState(Quit);
}

void MPVPlayer::setSpeed(double speed)
{
    setMpvProperty("speed", speed < 0 ? 0.0 : speed);
}

void MPVPlayer::setVideoAspect(double aspect)
{
    // Newer mpv knows only the override's name.
    if (!setMpvProperty("video-aspect", aspect))
        setMpvProperty("video-aspect-override", aspect);
}

void MPVPlayer::screenshot(const QString& filename)
{
    mpvCommand({ QStringLiteral("screenshot-to-file"), filename });
}

void MPVPlayer::setState(MPVPlayer::PlayState newState)
{
    // Asking for the present state does nothing, so a repeated stop neither sends a second command
    // nor emits a second signal.
    if (newState == m_state)
        return;
    switch (newState) {
    case Playing:
        setMpvProperty("pause", false);
        m_state = Playing;
        break;
    case Paused:
        setMpvProperty("pause", true);
        m_state = Paused;
        break;
    case Stopped:
        mpvCommand({ QStringLiteral("stop") });
        m_state = Stopped;
        m_currentFile.clear();
        update();
        // Emitted here because no observed property stands for a stop.
        emit stateChanged(Stopped);
        break;
    case Quit:
        mpvCommand({ QStringLiteral("quit") });
        m_state = Quit;
        break;
    // Reached through libmpv's report alone; asking for it changes nothing.
    case EndReached:
        break;
    }
}
