#pragma once

#include <QObject>
#include <QTimer>

#include <optional>

class QWidget;

// Whether the desktop composites windows. Frameless windows draw their shadow into a transparent
// margin around them; where nothing composites (plain X11 window managers) that margin shows as a
// solid black frame, so those windows then go without it. The answer is asked of the X server
// again every few seconds, as a compositor can be started or stopped while the program runs.
class CompositorWatch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CompositorWatch)

public:
    static constexpr int PollIntervalMs = 3000;

    static CompositorWatch* instance();

    bool isCompositing() const { return m_compositing; }
    // Tests: answers as given from now on (and announces the change); nullopt asks the display again.
    void setOverride(std::optional<bool> compositing);

    // Drops the transparent margin of a frameless window whose top-level layout holds its shadow
    // while nothing composites, and gives it back when compositing starts: layout margins go to 0
    // and the window's drop-shadow effects are switched off.
    static void followWithLayoutMargins(QWidget* window);

signals:
    void sChanged(bool compositing);

private:
    CompositorWatch();
    static bool askDisplay();
    void update();

    QTimer m_poll;
    bool m_compositing = true;
    std::optional<bool> m_override;
};
