/*
 * Finds the web view library, loads it on demand and makes pages through the function it exports.
 * The folder set by setLibraryFolder() feeds both the file check and the loading. The resolved
 * function is kept for the life of the process, so a folder must be set before the first lookup.
 */
#include "converter/webview/EmbeddedWebView.h"

#include "platform/webview/WebEngineLoader.h"

#include <QCoreApplication>
#include <QFileInfo>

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

CreateEmbeddedWebViewFunction factory()
{
    // Resolved once, and a null result is kept as well: a library that was not found on the first
    // call is not searched for again.
    static CreateEmbeddedWebViewFunction resolved = [] {
        const auto function = reinterpret_cast<CreateEmbeddedWebViewFunction>(WebEngineLoader::resolveBesideProgram(
            LibraryName, libraryFolder(), HARLUNE_CREATE_WEB_VIEW_SYMBOL));
        if (function)
            WebEngineLoader::ensureSharedGlContext();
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
    // The file check comes first, so with the library in place the answer needs no loading;
    // factory() is the fallback when the file is not at that path.
    return WebEngineLoader::displayCanShowPages() && (QFileInfo::exists(libraryPath()) || factory());
}

EmbeddedWebView* EmbeddedWebView::create(const Options& options, QWidget* parent)
{
    if (!WebEngineLoader::displayCanShowPages())
        return nullptr;
    const CreateEmbeddedWebViewFunction function = factory();
    return function ? function(options, parent) : nullptr;
}
