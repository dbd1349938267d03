#include "WebEngineLoader.h"

#include "WebEngineBackend.h"

#include <QCoreApplication>
#include <QDebug>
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

WebEngineBackendFunction resolve()
{
    // Where the process has it already (a test that links it), that copy; else the one beside
    // the program. Two copies would each try to start the engine.
    if (void* handle = dlopen(LibraryName, RTLD_NOW | RTLD_NOLOAD))
        return reinterpret_cast<WebEngineBackendFunction>(dlsym(handle, HARLUNE_WEB_ENGINE_SYMBOL));
    const QString folder
        = libraryFolder().isEmpty() ? QCoreApplication::applicationDirPath() : libraryFolder();
    QLibrary library(folder + QLatin1Char('/') + QLatin1String(LibraryName));
    auto function = reinterpret_cast<WebEngineBackendFunction>(library.resolve(HARLUNE_WEB_ENGINE_SYMBOL));
    if (!function)
        qWarning() << "[WebView] no web pages:" << library.errorString();
    return function;
}

} // namespace

namespace WebEngineLoader {

bool displayCanShowPages()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

WebEngineBackend* backend()
{
    static bool tried = false;
    if (tried)
        return loaded();
    tried = true;
    const WebEngineBackendFunction function = resolve();
    if (!function)
        return nullptr;
    // Web views share their OpenGL resources through one global context, which the engine makes
    // itself only when it is loaded before the application object exists. Made only once the
    // library is there: it loads the display's OpenGL driver.
    if (!qt_gl_global_share_context() && displayCanShowPages()) {
        auto* shared = new QOpenGLContext(QCoreApplication::instance());
        shared->setFormat(QSurfaceFormat::defaultFormat());
        shared->create();
        qt_gl_set_global_share_context(shared);
    }
    loaded() = function();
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

void registerScheme(const QString& name)
{
    if (WebEngineBackend* engine = loaded())
        engine->registerSchemes({ name });
    else if (!pendingSchemes().contains(name))
        pendingSchemes().append(name);
}

} // namespace WebEngineLoader
