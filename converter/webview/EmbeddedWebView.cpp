#include "EmbeddedWebView.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <dlfcn.h>

// Qt's own, exported by Qt GUI without a public header.
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

const char LibraryName[] = "libHarluneWebViews.so";

QString& libraryFolder()
{
    static QString folder;
    return folder;
}

QString libraryPath()
{
    const QString folder = libraryFolder().isEmpty() ? QCoreApplication::applicationDirPath() : libraryFolder();
    return folder + QLatin1Char('/') + QLatin1String(LibraryName);
}

bool displayCanShowPages()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

CreateEmbeddedWebViewFunction factory()
{
    static CreateEmbeddedWebViewFunction resolved = [] {
        // Web views share their OpenGL resources through one global context, which the engine
        // makes itself only when it is loaded before the application object exists.
        if (!qt_gl_global_share_context()) {
            auto* shared = new QOpenGLContext(QCoreApplication::instance());
            shared->setFormat(QSurfaceFormat::defaultFormat());
            shared->create();
            qt_gl_set_global_share_context(shared);
        }
        // Where the process has it already (a test that links it), that copy; else the one beside
        // the program. Two copies would each try to start the engine.
        if (void* loaded = dlopen(LibraryName, RTLD_NOW | RTLD_NOLOAD)) {
            return reinterpret_cast<CreateEmbeddedWebViewFunction>(dlsym(loaded, HARLUNE_CREATE_WEB_VIEW_SYMBOL));
        }
        QLibrary library(libraryPath());
        auto function = reinterpret_cast<CreateEmbeddedWebViewFunction>(library.resolve(HARLUNE_CREATE_WEB_VIEW_SYMBOL));
        if (!function)
            qWarning() << "[WebView] no web pages:" << library.errorString();
        // Never unloaded: the engine cannot be started twice in a process.
        return function;
    }();
    return resolved;
}

} // namespace

void EmbeddedWebView::setLibraryFolder(const QString& folder)
{
    libraryFolder() = folder;
}

bool EmbeddedWebView::isAvailable()
{
    return displayCanShowPages() && (QFileInfo::exists(libraryPath()) || factory());
}

EmbeddedWebView* EmbeddedWebView::create(const Options& options, QWidget* parent)
{
    if (!displayCanShowPages())
        return nullptr;
    const CreateEmbeddedWebViewFunction function = factory();
    return function ? function(options, parent) : nullptr;
}
