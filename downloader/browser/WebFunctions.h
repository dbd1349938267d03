#pragma once

#include <QObject>
#include <QString>

// The calls native code makes into the program's own pages, and the ready flags that gate them: a
// call for a page that has not reported ready is dropped, not kept for later. GUI thread only.
class WebFunctions final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(WebFunctions)

public:
    static void setSearchPageReady(bool ready);
    static void setSitesPageReady(bool ready);
    static void setHomePageReady(bool ready);
    static bool searchPageReady();
    static bool sitesPageReady();
    static bool homePageReady();

    static void downloadDefaultQuality(int quality);
    static void downloadSubtitles(const QString& language);
    static void userReload();
    static void hideAdult(bool hide);
    // `info` goes in as a script value: a JSON object text, anything else becomes "{}".
    static void getUserInfo(const QString& info);

private:
    WebFunctions() = default;
};
