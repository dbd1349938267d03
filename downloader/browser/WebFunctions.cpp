/*
 * Builds script calls as text and hands them to the CefBridge instance, aimed at page kinds such
 * as PAGE_SEARCH or PAGE_HOME. The setters record that a page has reported ready, and each call
 * checks one of these flags and the bridge before it builds anything. The flags are shared by the
 * whole process, since the class has only static methods.
 */
#include "downloader/browser/WebFunctions.h"

#include "downloader/browser/CefBridge.h"
#include "downloader/browser/bridge/ScriptText.h"

#include <QDebug>

namespace {

// All start false, so calls are dropped until the matching setter has been called with true.
bool s_searchPageReady = false;
bool s_sitesPageReady = false;
bool s_homePageReady = false;

const char* flagText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

void WebFunctions::setSearchPageReady(bool ready)
{
    s_searchPageReady = ready;
    qDebug("[setSearchPageReady] %s", flagText(ready));
}

void WebFunctions::setSitesPageReady(bool ready)
{
    s_sitesPageReady = ready;
    qDebug("[setSitesPageReady] %s", flagText(ready));
}

void WebFunctions::setHomePageReady(bool ready)
{
    s_homePageReady = ready;
    qDebug("[setHomePageReady] %s", flagText(ready));
}

bool WebFunctions::searchPageReady()
{
    return s_searchPageReady;
}

bool WebFunctions::sitesPageReady()
{
    return s_sitesPageReady;
}

bool WebFunctions::homePageReady()
{
    return s_homePageReady;
}

void WebFunctions::downloadDefaultQuality(int quality)
{
    CefBridge* bridge = CefBridge::instance();
    if (!s_searchPageReady || !bridge)
        return;
    // The number goes in as a quoted script string: 720 is passed as "720".
    bridge->runJsEx(-1, PAGE_SEARCH,
        ScriptText::pageCall(QStringLiteral("downloadDefaultQuality"), QStringLiteral("\"%1\"").arg(quality)),
        false);
}

void WebFunctions::downloadSubtitles(const QString& language)
{
    CefBridge* bridge = CefBridge::instance();
    if (!s_searchPageReady || !bridge)
        return;
    // The language is free text, so it goes through ScriptText::quoted before it is put between
    // the quotes added here.
    bridge->runJsEx(-1, PAGE_SEARCH,
        ScriptText::pageCall(
            QStringLiteral("downloadSubtitles"), QStringLiteral("\"%1\"").arg(ScriptText::quoted(language))),
        false);
}

void WebFunctions::userReload()
{
    CefBridge* bridge = CefBridge::instance();
    if (!s_searchPageReady || !bridge)
        return;
    bridge->runJsEx(-1, PAGE_USER, ScriptText::pageCall(QStringLiteral("userReload")), false);
}

void WebFunctions::hideAdult(bool hide)
{
    CefBridge* bridge = CefBridge::instance();
    if (!s_sitesPageReady || !bridge)
        return;
    // The argument is a script string, not a boolean: the page gets 'true' or 'false' in quotes.
    const QString script = ScriptText::pageCall(
        QStringLiteral("hideAdult"), QStringLiteral("'%1'").arg(QLatin1String(flagText(hide))));
    qDebug().noquote() << "[hideAdult] " + script;
    bridge->runJs(PAGE_BROWSER_TAB, script, true);
    bridge->runJsEx(-1, PAGE_HOME, script, false);
}

void WebFunctions::getUserInfo(const QString& info)
{
    CefBridge* bridge = CefBridge::instance();
    // Empty info makes no call at all, whereas text that is not an object still reaches both pages
    // as an empty object.
    if (!s_sitesPageReady || !bridge || info.isEmpty())
        return;
    const QString script
        = ScriptText::pageCall(QStringLiteral("getUserInfo"), ScriptText::jsonObjectOrEmpty(info));
    bridge->runJsEx(-1, PAGE_HOME, script, false);
    bridge->runJsEx(-1, PAGE_HELP, script, false);
}
