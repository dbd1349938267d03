#pragma once

#include <QApplication>

#include <functional>

class SingleInstance;

// The converter's application object: debug mode (a "debug" folder beside the program), a key
// filter for that mode, and the single-instance test that runs before anything else.
class GlobalApplication final : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY(GlobalApplication)

public:
    GlobalApplication(int& argc, char** argv);
    ~GlobalApplication() override;

    static bool isDebugMode();
    // True when another converter of this user runs; that one is asked to show its window.
    static bool isSecondInstance();

    bool notify(QObject* receiver, QEvent* event) override;

    // What a second start does in the running program; without one, its main window is raised.
    static void setActivationHandler(std::function<void()> handler);

    // Whether a key press is swallowed in debug mode.
    static bool isDebugBlockedKey(int key, Qt::KeyboardModifiers modifiers);

private:
    static void activateMainWindow();
};
