#pragma once

#include <QString>

// What the downloader was told about its surroundings: by its command line and by the converter's
// messages. GUI thread only.
struct AppState
{
    static AppState& instance();

    bool closeRequested = false;
    bool loggedIn = false;
    QString product;
    QString version;
    QString email;
};
