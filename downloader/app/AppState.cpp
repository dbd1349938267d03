/*
 * Creates the one shared state on the first call and hands out a reference to it.
 */
#include "downloader/app/AppState.h"

AppState& AppState::instance()
{
    static AppState state;
    return state;
}
