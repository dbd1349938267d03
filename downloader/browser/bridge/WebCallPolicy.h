#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Which pages may call native code. Outside sites that the user browses never may; the app pages of
// the page server and our own pages in the program folder may.
class WebCallPolicy final
{
public:
    // `webBase` is the page server followed by its script folder; `localFolders` are the program's
    // own page folders (absolute paths).
    WebCallPolicy(const QString& webBase, const QStringList& localFolders);

    // The policy of the running program: its page server and its player/ and web/ folders.
    static WebCallPolicy current(const QString& webBase);

    // A browser tab: only while it shows an address under the web base (same scheme, host and
    // port, and a path below the base's path).
    bool allowsTab(const QUrl& address) const;
    // A view of our own pages: only while it shows a page of the page server's origin, or one of
    // our local pages. A view sent elsewhere loses the right.
    bool allowsAppView(const QUrl& address) const;

    // The address for the log: no user, query or fragment.
    static QString loggable(const QUrl& address);

private:
    bool sameOrigin(const QUrl& address) const;
    bool isLocalPage(const QUrl& address) const;

    QUrl m_base;
    QStringList m_localFolders;
};
