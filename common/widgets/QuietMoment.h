#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

// Holds back something the user did not ask for (a question raised by a timer) until the user is
// not in the middle of using the program: no mouse button down, no press, release, pointer
// motion, wheel or key over its windows for a short while, and no modal window open. A window
// that opens while the user is reaching for something takes the click that was meant for what
// lay under it; one that opens beside another modal window is either blocked by it or blocks it,
// and looks open while it does not react.
class QuietMoment final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(QuietMoment)

public:
    static constexpr int QuietMs = 800;
    static constexpr int PollMs = 100;

    // Runs `action` once, at the first quiet moment; nothing when `context` goes first.
    static void run(QObject* context, std::function<void()> action);
    // Runs `action` at once when no modal window is open, else once the last one has closed;
    // nothing when `context` goes first.
    static void afterModals(QObject* context, std::function<void()> action);

    static QuietMoment* instance();
    bool isQuiet() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QuietMoment();

    QElapsedTimer m_sinceInput;
};
