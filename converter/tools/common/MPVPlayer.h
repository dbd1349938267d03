#pragma once

#include <QOpenGLWidget>
#include <QString>
#include <QVariant>

struct mpv_handle;
struct mpv_render_context;
struct mpv_event_property;

// The video preview: libmpv drawing through its OpenGL render API into this widget. Every libmpv
// call happens on the widget's thread; libmpv's own threads only queue work to it. When libmpv
// cannot be set up the widget says so in its picture, and every operation does nothing.
class MPVPlayer final : public QOpenGLWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(MPVPlayer)

public:
    enum PlayState
    {
        Playing = 0,
        Paused = 1,
        Stopped = 2,
        EndReached = 3,
        Quit = 4
    };
    Q_ENUM(PlayState)

    explicit MPVPlayer(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MPVPlayer() override;

    // The trim dialog loops its preview.
    void setLoop(bool loop);
    // Any other mpv option, such as "ao"; set before loading.
    void setOption(const QString& name, const QString& value);
    // Why there is no preview, as the picture tells it; empty when libmpv is set up.
    QString unavailableText() const;

public slots:
    void setMedia(const QString& file);
    // Relative: pos in seconds from here. Absolute: pos in milliseconds.
    void seek(int pos, bool relative = false);
    void frameStep(bool forward = true);
    // 0 to 130.
    void setVolume(int volume);
    void setMute(bool mute);
    void pause();
    void resume();
    bool isPaused();
    void stopPlay();
    void quitPlay();
    void setSpeed(double speed);
    void setVideoAspect(double aspect);
    void screenshot(const QString& filename);

signals:
    void durationChanged(qint64 ms);
    void positionChanged(qint64 ms);
    void positionJumped(int value);
    void stateChanged(MPVPlayer::PlayState state);
    void speedChanged(double value);
    void volumeChanged(int value);
    void muteChanged(bool value);

protected:
    void initializeGL() override;
    void paintGL() override;

private slots:
    void on_mpv_events();
    void maybeUpdate();
    void setState(MPVPlayer::PlayState newState);

private:
    static void onWakeup(void* context);
    static void onRenderUpdate(void* context);

    void handlePropertyChange(const mpv_event_property& property);
    void release();
    void freeRenderContext();
    // True when libmpv accepted it, or when the player is gone and it was skipped.
    bool mpvCommand(const QVariantList& args);
    bool setMpvProperty(const char* name, const QVariant& value);

    mpv_handle* m_mpv = nullptr;
    mpv_render_context* m_renderContext = nullptr;
    PlayState m_state = Stopped;
    bool m_mute = false;
    int m_volume = 100;
    QString m_currentFile;
    double m_playbackTime = 0;
    bool m_released = false;
    // The step of setting up libmpv that failed ("load" when it is missing), or empty.
    QString m_unavailableStep;
};
