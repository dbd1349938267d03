#pragma once

#include <QString>
#include <QtGlobal>

class WebEngineBackend;

// Loads the engine library beside the program, once, when a page or the browser profile is first
// needed: a program that never shows a page never maps the web engine or an OpenGL driver.
namespace WebEngineLoader {

// Whether this display can show pages at all (not the offscreen or minimal platform). Loads nothing.
bool displayCanShowPages();
// The function `symbol` of the library `name`: the copy the process has already (a test links it),
// else the one in `folder` (the program's folder when empty); two copies would each try to start
// the engine. Null, with a warning, where there is neither. Never unloaded.
QFunctionPointer resolveBesideProgram(const char* name, const QString& folder, const char* symbol);
// Whether pages are drawn by Qt Quick's software renderer, which needs no OpenGL context.
bool drawsWithoutOpenGl();
// Whether a graphics device (a DRM render node) is there to render with.
bool hasRenderDevice();
// Makes the OpenGL context web views share their resources through, where there is none yet: the
// engine makes it itself only when loaded before the application object exists. Loads the
// display's OpenGL driver, so only once an engine library has been found.
void ensureSharedGlContext();
// The engine's process-wide side, loaded on the first call; null where the library cannot be
// loaded. Never unloaded: the engine cannot be started twice in a process.
WebEngineBackend* backend();
bool isLoaded();
// Where the library is looked for: the program's folder unless a test says otherwise.
void setLibraryFolder(const QString& folder);
// The library's path in that folder.
QString libraryPath();
// Whether a copy of the library is in the process already (a test links it, or it was mapped).
bool libraryInProcess();
// A scheme for the engine to know; kept until the engine is loaded, which registers it before
// its first profile exists.
void registerScheme(const QString& name);

} // namespace WebEngineLoader
