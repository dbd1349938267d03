#pragma once

#include <QString>

class WebEngineBackend;

// Loads the engine library beside the program, once, when a page or the browser profile is first
// needed: a program that never shows a page never maps the web engine or an OpenGL driver.
namespace WebEngineLoader {

// Whether this display can show pages at all (not the offscreen or minimal platform). Loads nothing.
bool displayCanShowPages();
// The engine's process-wide side, loaded on the first call; null where the library cannot be
// loaded. Never unloaded: the engine cannot be started twice in a process.
WebEngineBackend* backend();
bool isLoaded();
// Where the library is looked for: the program's folder unless a test says otherwise.
void setLibraryFolder(const QString& folder);
// A scheme for the engine to know; kept until the engine is loaded, which registers it before
// its first profile exists.
void registerScheme(const QString& name);

} // namespace WebEngineLoader
