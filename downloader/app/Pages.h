#pragma once

#include <QObject>
#include <QString>

// The navigation hub: views deep inside the downloader ask for navigation here instead of holding
// the main window, which listens. It holds no state. One per process, never deleted; GUI thread.
class Pages final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Pages)

public:
    static Pages* instance();

    void browseFirstPage();
    void openFrameUrl(QString url);
    void openFullWebviewUrl(QString url);
    void openGiftWebView();
    void gotoHelp();
    void openAboutDialog();
    void showSettingPage();
    void searchPlaylistUrl(QString url);
    void browseUrl(QString url, bool bnew);

signals:
    void sBrowseFirstPage();
    void sOpenFrameUrl(const QString& url);
    void sOpenGiftWebView();
    void sOpenFullWebviewUrl(const QString& url);
    // Reached only through signal-to-signal connections.
    void sGotoHome();
    void sGotoDownloaded();
    void sGotoHelp();
    void sOpenAboutDialog();
    void sShowSettingPage();
    void sSearchPlaylistUrl(const QString& url);
    void sBrowseUrl(QString url, bool bnew);

private:
    Pages() = default;
};
