/*
 * Turns one snapshot of settings, version, program name and time into page addresses. current() is
 * the only function here that reads the singletons and the clock; the others work from the Inputs
 * they are handed, so equal Inputs give equal addresses. pageUrl() joins webBase(), a route and
 * query(), and isDownloadStartPage() builds that address again to compare it with a given one.
 */
#include "downloader/browser/bridge/AppPageAddress.h"

#include "common/core/DeploymentSettings.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/AppUrl.h"
#include "downloader/browser/bridge/PageType.h"
#include "downloader/storage/StoragePath.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Percent-encoding leaves only ASCII, so the Latin-1 conversion loses nothing. A value "a&b"
// becomes "a%26b" and cannot split the query into an extra parameter.
QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

AppPageAddress::Inputs AppPageAddress::current(const QString& language)
{
    const AppUrl* urls = AppUrl::instance();
    Inputs in;
    in.sitesPageServer = urls->sitesPageServer();
    in.scriptFolder = urls->jsServerDirectory();
    in.productTabUrl = urls->productTabUrl();
    in.useOemSitePage = urls->useOemSitePage();
    in.sitesDefaultUrl = urls->sitesDefaultUrl();
    in.appFileName = AppInfo::instance()->appFileName();
    in.playerFolderUrl = StoragePath::getPlayerUrl();
    in.helpCenterUrl = DeploymentSettings::instance().value(QStringLiteral("helpCenterPage"));
    in.searchEngineUrl = DeploymentSettings::instance().value(QStringLiteral("searchEnginePage"));
    in.language = language.isEmpty() ? QStringLiteral("en") : language;
    in.now = QDateTime::currentDateTime();
    in.version = AppInfo::instance()->version();
    in.appName = QCoreApplication::applicationName();
    return in;
}

QString AppPageAddress::webBase(const Inputs& in)
{
    // No separator is inserted between the two, so one of the settings has to carry the slash.
    return in.sitesPageServer + in.scriptFolder;
}

QString AppPageAddress::query(const Inputs& in)
{
    // The four values go into a single arg() call, which substitutes them in one pass. With
    // chained calls, the "%20" in an encoded "A B" could itself be taken for a placeholder. The
    // time has minute precision: 14:07 on the 5th gives a dt ending in 051407.
    return QStringLiteral("?language=%1&dt=%2&Version=%3&product=%4")
        .arg(encoded(in.language.isEmpty() ? QStringLiteral("en") : in.language),
            encoded(in.now.toString(QStringLiteral("yyMMddHHmm"))), encoded(in.version), encoded(in.appName));
}

QString AppPageAddress::pageUrl(int kind, const Inputs& in)
{
    const QString downloadBase = webBase(in) + QStringLiteral("/download2");
    const QString userBase = webBase(in) + QStringLiteral("/user2");
    const QString q = query(in);
    // Without a page server there is no app page to show: the views show their offline state.
    const bool served = !in.sitesPageServer.isEmpty();

    switch (kind) {
    case PAGE_DOWNLOAD:
    case PAGE_BROWSER_TAB:
    case PAGE_HOME:
        return served ? downloadBase + QStringLiteral("/#/index") + q : QString();
    case PAGE_SEARCH:
        return served ? downloadBase + QStringLiteral("/#/search2") + q : QString();
    case PAGE_DISCOVER_DOWNLOAD:
        return served ? downloadBase + QStringLiteral("/#/discover-download") + q : QString();
    case PAGE_USER:
        return served ? userBase + QStringLiteral("/#/index") + q : QString();
    case PAGE_HELP:
        return in.helpCenterUrl;
    case PAGE_UPDATE_INFO:
        // Built from the server root, without the script folder or the query; a file name "abc"
        // gives a path ending in "/updates/abc-win.json".
        return served ? QStringLiteral("%1/download-software/updates/%2-win.json").arg(in.sitesPageServer, in.appFileName)
                      : QString();
    case PAGE_POPUP:
    case PAGE_FULL_FRAME:
        return QString();
    case PAGE_PRODUCT_TAB:
        // The empty check also keeps a missing setting from yielding an address made of the query
        // alone.
        return in.useOemSitePage || in.productTabUrl.isEmpty() ? QString() : in.productTabUrl + q;
    case PAGE_PLAYLIST_ALL:
        // This route brings its own "?type=all", so the query, which starts with a "?" too, is not
        // appended.
        return served ? downloadBase + QStringLiteral("/#/playlist-all?type=all") : QString();
    case PAGE_SEARCH_ASSOCIATE:
        return served ? downloadBase + QStringLiteral("/#/search-associate") + q : QString();
    case PAGE_SEARCH_HISTORY:
        return served ? downloadBase + QStringLiteral("/#/search-history") + q : QString();
    case PAGE_PLAYER:
        return in.playerFolderUrl + QStringLiteral("play.html");
    case PAGE_SEARCH_ENGINE:
        return in.searchEngineUrl;
    default:
        // A kind without a case of its own ends up here, so a new page kind shows the default
        // sites address until it is given one.
        return in.sitesDefaultUrl;
    }
}

bool AppPageAddress::isDownloadStartPage(const QString& url, const Inputs& in)
{
    const QString page = pageUrl(PAGE_DOWNLOAD, in);
    // Without this check an empty url would equal the empty address that pageUrl() gives when no
    // page server is set.
    if (page.isEmpty() || url.isEmpty())
        return false;
    // Blanks the stamp up to the next "&" or "#", so "&dt=051407&Version=1" becomes
    // "&dt=&Version=1". A different language or version still counts as a different page.
    static const QRegularExpression stamp(QStringLiteral("([?&]dt=)[^&#]*"));
    QString given = url;
    QString ours = page;
    return given.replace(stamp, QStringLiteral("\\1")) == ours.replace(stamp, QStringLiteral("\\1"));
}
