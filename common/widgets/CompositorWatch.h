#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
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
    // For a window whose card sits centred in a larger transparent window (the band is the
    // window's own size, not a layout margin): while nothing composites the window shrinks to the
    // card, where the card was, and is cut to its rounded corners; the card's drop shadows are off.
    static void followWithCard(QWidget* window, QWidget* card, int radius);
    // For a window that is a rounded card of its own size (a toast whose width follows its text):
    // while nothing composites it is cut to its rounded corners at whatever size it has.
    static void followWithRoundedCorners(QWidget* window, int radius);
    // For a modal overlay that lies see-through over `area` (asked each time) with a card of fixed
    // size in its middle: while nothing composites the see-through part would show black, so the
    // overlay is then the card alone, centred over the same area, with rounded corners.
    static void followAsOverlay(QWidget* overlay, QWidget* card, int radius, std::function<QRect()> area);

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
