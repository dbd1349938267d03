#pragma once

#include <QtGlobal>

#include <functional>

// Keeps a position slider and a player in step while the user seeks. While the slider is held
// the player's reports do not move it; after a seek they are ignored until one lands near the
// target, or until a second has passed, so a seek the player never reports precisely (a
// backward seek, a paused player) cannot freeze the slider.
class PreviewSeekTracker final
{
public:
    // Milliseconds since any fixed point; a monotonic clock unless a test gives its own.
    using Clock = std::function<qint64()>;

    static constexpr qint64 EarlyTolerance = 250;
    static constexpr qint64 LateTolerance = 1000;
    static constexpr qint64 SettleMs = 1000;

    explicit PreviewSeekTracker(Clock clock = Clock());

    void press();
    // A value the user pressed or dragged to; true when the player should seek there now (the
    // first value of a press).
    bool move(qint64 value);
    // The position to seek to on release, or -1 when the player is already headed there.
    qint64 release();
    // A position the player reported; true when the slider should show it.
    bool report(qint64 position);
    // A new file or a restart: no seek is outstanding any more.
    void reset();

    bool isHeld() const { return m_held; }
    qint64 target() const { return m_target; }

private:
    void seekIssued(qint64 value);

    Clock m_clock;
    bool m_held = false;
    bool m_freshPress = false;
    qint64 m_pending = -1;
    qint64 m_lastSeek = -1;
    qint64 m_target = -1;
    qint64 m_seekTime = 0;
};
