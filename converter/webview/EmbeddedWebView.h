#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// A web page shown inside a converter window (the products page, the trimmer's waveform). The web
// engine is in a library of its own, HarluneWebViews, which is loaded when the first page is
// made: the converter starts, and most of its runs end, without the engine ever being loaded.
class EmbeddedWebView
{
public:
    struct Options
    {
        QString url;
        int frameRate = 30;
        // Told back with every call the page makes on the bridge object.
        int pageType = -1;
        // The page may start sound without a click in it.
        bool playbackWithoutGesture = false;
        // After every load of the page; ok is false when the page could not be reached.
        std::function<void(bool ok)> loadFinished;
        std::function<void(const QString& data, int viewId, int pageId)> webCall;
    };

    virtual ~EmbeddedWebView() = default;

    // The view's widget; its parent owns it, and this object goes with it.
    virtual QWidget* widget() const = 0;
    virtual void runJavascript(const QString& script) = 0;
    virtual void navigateTo(const QString& url) = 0;
    virtual QUrl pageUrl() const = 0;

    // Whether pages can be shown here: a display the engine can draw on and the library beside
    // the program. Loads nothing.
    static bool isAvailable();
    // Loads the library on first use; null where pages cannot be shown.
    static EmbeddedWebView* create(const Options& options, QWidget* parent);
    // Where the library is looked for: the program's folder unless a test says otherwise.
    static void setLibraryFolder(const QString& folder);

protected:
    EmbeddedWebView() = default;
    EmbeddedWebView(const EmbeddedWebView&) = default;
    EmbeddedWebView& operator=(const EmbeddedWebView&) = default;
};

// The one function the library exports, with C linkage.
using CreateEmbeddedWebViewFunction = EmbeddedWebView* (*)(const EmbeddedWebView::Options& options, QWidget* parent);
#define HARLUNE_CREATE_WEB_VIEW_SYMBOL "harluneCreateEmbeddedWebView"
