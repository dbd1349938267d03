/*
 * Finds the engine library, resolves its factory function and keeps the backend that function
 * returns. The folder and the scheme names given beforehand wait in function-local statics until
 * backend() reads them, so a folder set after its first call no longer changes what it loads. The
 * remaining functions tell callers what the display, the environment and the process offer without
 * loading the library.
 */
#include "platform/webview/WebEngineLoader.h"

#include "platform/webview/WebEngineBackend.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <QStringList>
#include <QSurfaceFormat>

#include <dlfcn.h>

// Qt's own, exported by Qt GUI without a public header.
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

const char LibraryName[] = "libHarluneCef.so";

// Function-local, so it exists from the first call on, even one made during static initialization.
QString& libraryFolder()
{
    static QString folder;
    return folder;
}

QStringList& pendingSchemes()
{
    static QStringList schemes;
    return schemes;
}

WebEngineBackend*& loaded()
{
    static WebEngineBackend* backend = nullptr;
    return backend;
}

} // namespace

namespace WebEngineLoader {

bool displayCanShowPages()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QFunctionPointer resolveBesideProgram(const char* name, const QString& folder, const char* symbol)
{
    // RTLD_NOLOAD maps nothing and gives a handle just for a library already in the process. The
    // handle stays open, so the function returned from it stays valid.
    if (void* handle = dlopen(name, RTLD_NOW | RTLD_NOLOAD))
        return reinterpret_cast<QFunctionPointer>(dlsym(handle, symbol));
    QLibrary library((folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder) + QLatin1Char('/')
        + QLatin1String(name));
    // The QLibrary object may go out of scope afterwards: its destructor does not unload the
    // library.
    const QFunctionPointer function = library.resolve(symbol);
    if (!function)
        qWarning() << "[WebView] no web pages:" << library.errorString();
    return function;
}

bool drawsWithoutOpenGl()
{
    return qgetenv("QT_QUICK_BACKEND") == "software" || qgetenv("QMLSCENE_DEVICE") == "softwarecontext";
}

bool hasRenderDevice()
{
    // Device nodes are not regular files, so QDir lists them only with QDir::System. One entry
    // such as renderD128 is enough.
    return !QDir(QStringLiteral("/dev/dri")).entryList({ QStringLiteral("renderD*") }, QDir::System).isEmpty();
}

void ensureSharedGlContext()
{
    if (qt_gl_global_share_context() || !displayCanShowPages())
        return;
    // The application owns the context, so it lives until the application object is destroyed.
    auto* shared = new QOpenGLContext(QCoreApplication::instance());
    shared->setFormat(QSurfaceFormat::defaultFormat());
    shared->create();
    qt_gl_set_global_share_context(shared);
}

WebEngineBackend* backend()
{
    static bool tried = false;
    if (tried)
        return loaded();
    // Set before the attempt, so a failure is remembered as well: later calls return null without
    // searching or warning again.
    tried = true;
    const auto function = reinterpret_cast<WebEngineBackendFunction>(
        resolveBesideProgram(LibraryName, libraryFolder(), HARLUNE_WEB_ENGINE_SYMBOL));
    if (!function)
        return nullptr;
    // Pages drawn by Qt Quick's software renderer share no OpenGL context.
    if (!drawsWithoutOpenGl())
        ensureSharedGlContext();
    // The shared context has to be in place by now, because the factory runs the engine's start-up
    // step, which uses it.
    loaded() = function();
    // Handed over before any caller gets the backend, and so before configureProfile() looks the
    // built-in scheme up.
    if (loaded() && !pendingSchemes().isEmpty())
        loaded()->registerSchemes(pendingSchemes());
    pendingSchemes().clear();
    return loaded();
}

bool isLoaded()
{
    return loaded() != nullptr;
}

void setLibraryFolder(const QString& folder)
{
    libraryFolder() = folder;
}

bool libraryInProcess()
{
    void* handle = dlopen(LibraryName, RTLD_LAZY | RTLD_NOLOAD);
    // A successful dlopen adds a reference even with RTLD_NOLOAD; this gives it back.
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

QString libraryPath()
{
    const QString& folder = libraryFolder();
    return (folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder) + QLatin1Char('/')
        + QLatin1String(LibraryName);
}

void registerScheme(const QString& name)
{
    // The duplicate check is case-sensitive, but the backend lowercases names and skips known
    // ones: "App" and "app" both wait here, and the second is skipped on registration.
    if (WebEngineBackend* engine = loaded())
        engine->registerSchemes({ name });
    else if (!pendingSchemes().contains(name))
        pendingSchemes().append(name);
}

} // namespace WebEngineLoader
