#pragma once

#include <QObject>
#include <QTimer>

#include <optional>

class QRect;
class QRegion;
class QString;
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
    // while nothing composites, and gives it back when compositing starts: layout margins go to 0,
    // the window shrinks by them around its content, and its drop-shadow effects are switched off.
    static void followWithLayoutMargins(QWidget* window);

    // For a window whose shadow is painted rather than laid out (a background picture with a
    // transparent rim, a card inside a transparent frame): while nothing composites the window is
    // clipped to `card`, so neither the rim nor rounded corners show black; with a compositor it
    // is whole again.
    static void followWithShape(QWidget* window, const QRegion& card);
    // The picture's pixels that are at least half opaque, at its own size.
    static QRegion opaquePart(const QString& picture);
    // A rectangle with rounded corners, as a card's style sheet draws it.
    static QRegion roundedRect(const QRect& rect, int radius);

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
