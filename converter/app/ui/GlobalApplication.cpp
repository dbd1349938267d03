/*
 * Sets up the application object, drops certain key presses in debug mode and brings the running
 * program forward when a second one starts. The request travels from the SingleInstance signal to
 * activateMainWindow(), which calls the stored handler or, without one, looks through the
 * top-level windows. The state is static because the methods that read it are static too.
 */
#include "converter/app/ui/GlobalApplication.h"

#include "converter/app/ui/GlobalEventFilter.h"
#include "platform/system/SingleInstance.h"

#include <QDebug>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Stays false until the constructor has run, so isDebugMode() means nothing before that.
bool s_debugMode = false;
SingleInstance* s_instance = nullptr;
std::function<void()> s_activationHandler;

const QString& instanceKey()
{
    static const QString key = QStringLiteral("HarluneMainProcess");
    return key;
}

} // namespace

GlobalApplication::GlobalApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Needs the QApplication base to be built first, as applicationDirPath() depends on it. A
    // plain file called debug does not count.
    s_debugMode = QFileInfo(applicationDirPath() + QStringLiteral("/debug/")).isDir();
    // A filter on the application object sees the events of the main thread's objects before their
    // receivers do.
    installEventFilter(GlobalEventFilter::instance());
}

GlobalApplication::~GlobalApplication()
{
    removeEventFilter(GlobalEventFilter::instance());
}

bool GlobalApplication::isDebugMode()
{
    return s_debugMode;
}

bool GlobalApplication::isSecondInstance()
{
    // Made and connected once, so repeated calls only read the answer and one request does not
    // activate the window twice.
    if (!s_instance) {
        // Held until the process ends; the kernel releases its lock when this process dies, so a
        // crashed converter never blocks the next start.
        s_instance = new SingleInstance(instanceKey());
        QObject::connect(s_instance, &SingleInstance::sActivationRequested, s_instance,
                         &GlobalApplication::activateMainWindow);
    }
    return s_instance->isSecondInstance();
}

void GlobalApplication::setActivationHandler(std::function<void()> handler)
{
    s_activationHandler = std::move(handler);
}

void GlobalApplication::activateMainWindow()
{
    if (s_activationHandler) {
        s_activationHandler();
        return;
    }
    // The main window has no title of its own, so its system title is the application name.
    const QString name = QStringLiteral("Harlune");
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* w : widgets) {
        // An untitled window takes part under the display name, so it matches only while that name
        // is Harlune.
        const QString title = w->windowTitle().isEmpty() ? QGuiApplication::applicationDisplayName() : w->windowTitle();
        if (title != name || !w->isWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        // A hidden window that is not minimized is passed over, so a second start does not reveal
        // it.
        if (!w->isVisible() && !w->isMinimized())
            continue;
        // Restored before it is raised, since raising alone leaves a minimized window minimized.
        if (w->isMinimized())
            w->showNormal();
        w->raise();
        w->activateWindow();
        qDebug() << "[GlobalApplication] window activated on a second start";
        return;
    }
}

bool GlobalApplication::isDebugBlockedKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl is tested as a bit, so Ctrl+Alt+1 is blocked as well as Ctrl+1, while a plain 1 passes;
    // F9 and F10 are blocked with or without modifiers.
    return key == Qt::Key_F9 || key == Qt::Key_F10 || (key == Qt::Key_1 && (modifiers & Qt::ControlModifier));
}

bool GlobalApplication::notify(QObject* receiver, QEvent* event)
{
    // Returning true without calling the base reports the press as handled, so neither filters nor
    // the receiver get it; the key's release is still delivered.
    if (s_debugMode && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isDebugBlockedKey(key->key(), key->modifiers()))
            return true;
    }
    return QApplication::notify(receiver, event);
}
