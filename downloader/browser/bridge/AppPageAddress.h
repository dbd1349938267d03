#pragma once

#include <QDateTime>
#include <QString>

// The addresses of the downloader's own pages, one per page kind. The pages are web content of the
// page server (a deployment setting) except the preview player, which ships in the program folder.
class AppPageAddress final
{
public:
    // Everything an address is made of, gathered once per call so the rule itself is plain.
    struct Inputs
    {
        QString sitesPageServer;
        QString scriptFolder;
        QString productTabUrl;
        bool useOemSitePage = false;
        QString sitesDefaultUrl;
        QString appFileName;
        QString playerFolderUrl;
        QString helpCenterUrl;
        QString searchEngineUrl;
        QString language;
        QDateTime now;
        QString version;
        QString appName;
    };

    // The settings, the program's version and name and the local time now.
    static Inputs current(const QString& language);

    static QString webBase(const Inputs& in);
    // "?language=..&dt=..&Version=..&product=..", each value percent-encoded.
    static QString query(const Inputs& in);
    // The address of a page kind; empty for kinds whose owner gives the address, and for app pages
    // while no page server is configured.
    static QString pageUrl(int kind, const Inputs& in);
    // Whether url is the download start page's address, whatever minute it was made in: the
    // address carries that minute, which may have passed since.
    static bool isDownloadStartPage(const QString& url, const Inputs& in);
};
