/*
 * Builds one result page per search site, gives them a shared preview player and connects the
 * search views to the engine. The constructor binds the service hooks first, then creates the
 * pages, hands each its site number together with the shared preview state, and only after that
 * builds their lists and tabs. A source choice made on a page comes back here as text, is turned
 * into a site type and a row, stops the running preview and goes out to the pages again. The web
 * view inside the player container is made later, at a show event.
 */
#include "downloader/views/search/pages/SearchPages.h"

#include "common/browser/CefViewWidget.h"
#include "common/core/Teardown.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Search.h"
#include "downloader/views/search/BaseSearchItemObject.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "downloader/views/search/pages/SearchPage.h"
#include "platform/webview/QCefSetting.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {

// Serves both to look up the page address and as the kind given to the view, so the two cannot
// drift apart.
constexpr int PlayerPageKind = 0x2000000;

// The search views reach the engine, the queue and the web bridge through one seam; the program
// binds it here, once, keeping whatever a test bound before.
void bindSearchServices()
{
    // Without this flag a second SearchPages would repeat the two connects below, and the views
    // would get each image update and type change twice.
    static bool bound = false;
    if (bound)
        return;
    bound = true;
    SearchViewServices* services = SearchViewServices::instance();
    // This is a local copy: the lambdas assigned below take effect only when setHooks stores it
    // again.
    SearchViewServices::Hooks hooks = services->hooks();
    if (!hooks.isDownloaded) {
        hooks.isDownloaded = [](const QString& url, const QString& format) {
            return DataManage::instance()->isDownloaded(url, format);
        };
    }
    if (!hooks.setPreviewVideoData) {
        hooks.setPreviewVideoData = [](const QString& json) {
            // The bridge is looked up at each call, not at binding time, so it may be created
            // after this runs; while there is none, the call does nothing.
            if (CefBridge* bridge = CefBridge::instance())
                bridge->setVideoData(json);
        };
    }
    if (!hooks.showPreviewNotice) {
        hooks.showPreviewNotice = [](const QString& text) {
            if (CefBridge* bridge = CefBridge::instance())
                bridge->setVideoNotice(text);
        };
    }
    if (!hooks.requestImage)
        hooks.requestImage = [](const QString& url) { return Search::instance()->requestImage(url); };
    if (!hooks.searchWithFilterUrl) {
        hooks.searchWithFilterUrl = [](int siteType, const QString& url) {
            Search::instance()->searchNextPage(siteType, url);
        };
    }
    // The request comes back to the views in a loop: the hook emits the engine's signal, and the
    // connect below repeats it as the signal of the same name on the services object.
    if (!hooks.changeSearchType) {
        hooks.changeSearchType = [](int siteType, const QString& searchType) {
            emit Search::instance()->sChangeSearchType(siteType, searchType);
        };
    }
    if (!hooks.downloadFromJson)
        hooks.downloadFromJson = [](const QJsonObject& json) { DataManage::instance()->downloadFromJson(json, false); };
    if (!hooks.batchDownload) {
        hooks.batchDownload = [](const QJsonObject& batch, bool animate) {
            DataManage::instance()->batchDownload(batch, animate);
        };
    }
    services->setHooks(hooks);
    QObject::connect(Search::instance(), &Search::sUpdateImage, services, &SearchViewServices::sUpdateImage);
    QObject::connect(Search::instance(), &Search::sChangeSearchType, services, &SearchViewServices::sChangeSearchType);
}

} // namespace

SearchPages::SearchPages(QWidget* parent)
    : QFrame(parent)
{
    bindSearchServices();
    setObjectName(QStringLiteral("SearchPages"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto makePage = [this, layout](const char* name) {
        auto* page = new SearchPage(this);
        page->setObjectName(QLatin1String(name));
        layout->addWidget(page);
        return page;
    };
    archiveSearchListWd = makePage("archiveSearchListWd");
    foursharedSearchListWd = makePage("foursharedSearchListWd");
    instagramSearchListWd = makePage("instagramSearchListWd");
    jamendoSearchListWd = makePage("jamendoSearchListWd");
    soundcloundSearchListWd = makePage("soundcloundSearchListWd");
    unknownSearchListWd = makePage("unknownSearchListWd");
    youtubeSearchListWd = makePage("youtubeSearchListWd");
    tiktokSearchListWd = makePage("tiktokSearchListWd");
    orvantaSearchListWd = makePage("orvantaSearchListWd");

    // The shared state and its container must exist before the setSite loop below, which hands
    // them to the pages.
    m_sharedPreview = std::make_shared<SearchItemSharedState>();
    auto* playerWidget = new QWidget(this);
    playerWidget->setObjectName(QStringLiteral("playerWidget"));
    playerWidget->hide();
    playerWidget->setFixedSize(688, 284);
    auto* playerLayout = new QVBoxLayout(playerWidget);
    playerLayout->setContentsMargins(0, 0, 0, 0);
    m_sharedPreview->previewContainer = playerWidget;

    // The numbers must match those in page(): the youtube page is 1 here and page(1) returns it. A
    // new site needs an entry here, a case there and a higher bound in the last loop.
    const struct
    {
        SearchPage* page;
        int site;
    } order[] = {{archiveSearchListWd, 3}, {foursharedSearchListWd, 2}, {instagramSearchListWd, 6},
        {jamendoSearchListWd, 5}, {soundcloundSearchListWd, 4}, {unknownSearchListWd, 0}, {youtubeSearchListWd, 1},
        {tiktokSearchListWd, 7}, {orvantaSearchListWd, 8}};
    for (const auto& entry : order)
        entry.page->setSite(entry.site, m_sharedPreview);
    // An explicit hide keeps a child hidden when its parent is shown, so showing this frame does
    // not bring up all the pages at once.
    for (const auto& entry : order)
        entry.page->hide();
    // The result of page() is used without a check, so every number from 0 to 8 must have its case
    // there.
    for (int site = 0; site <= 8; ++site) {
        SearchPage* p = page(site);
        p->createResultLists(site);
        p->buildSearchTypeTabs(site);
        connect(p, &SearchPage::sUseSource, this, &SearchPages::onUseSource);
        connect(p, &SearchPage::sShowAssociate, this, &SearchPages::sShowAssociate);
    }
}

void SearchPages::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    createPlayerView();
}

// Does its work once, but is tried at every show: the flag is set only after the bridge and the
// container are found, so a show without a bridge leaves the next one free to try again.
void SearchPages::createPlayerView()
{
    QWidget* container = playerWidget();
    CefBridge* bridge = CefBridge::instance();
    if (m_playerViewMade || !bridge || !container)
        return;
    m_playerViewMade = true;
    // The preview page only plays a site's https embed address in a sandboxed frame: it gets no
    // bridge to native code.
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(true);
    const int viewId = bridge->newViewId(false);
    auto* view = new CefViewWidget(CefBridge::pageUrl(PlayerPageKind), &setting, PlayerPageKind, container);
    view->setViewId(viewId);
    // The constructor gave the container a layout without margins, so the view fills its fixed 688
    // by 284 area.
    container->layout()->addWidget(view);
    bridge->registerAppView(view);
}

SearchPages::~SearchPages()
{
    Teardown::detach(this);
    // A container that is still a child is deleted by the base destructor, and Qt then drops the
    // pending deleteLater. The call matters when the container has been moved to another parent.
    if (m_sharedPreview && m_sharedPreview->previewContainer)
        m_sharedPreview->previewContainer->deleteLater();
    // Gives up only this object's share: a copy obtained through sharedPreview() keeps the state
    // alive.
    m_sharedPreview.reset();
}

SearchPage* SearchPages::page(int siteType) const
{
    switch (siteType) {
    case 0:
        return unknownSearchListWd;
    case 1:
        return youtubeSearchListWd;
    case 2:
        return foursharedSearchListWd;
    case 3:
        return archiveSearchListWd;
    case 4:
        return soundcloundSearchListWd;
    case 5:
        return jamendoSearchListWd;
    case 6:
        return instagramSearchListWd;
    case 7:
        return tiktokSearchListWd;
    case 8:
        return orvantaSearchListWd;
    default:
        return nullptr;
    }
}

QWidget* SearchPages::playerWidget() const
{
    return m_sharedPreview ? m_sharedPreview->previewContainer.data() : nullptr;
}

// Case does not matter: "SoundCloud" gives Search::SoundCloud and row 3. An empty or unknown key
// falls back to YouTube and row 0, so both outputs are always set.
void SearchPages::sourceOf(const QString& source, int& siteType, int& index)
{
    const QString key = source.toLower();
    if (key == QLatin1String("jamendo")) {
        siteType = Search::Jamendo;
        index = 1;
    } else if (key == QLatin1String("fourshared")) {
        siteType = Search::FourShared;
        index = 2;
    } else if (key == QLatin1String("soundcloud")) {
        siteType = Search::SoundCloud;
        index = 3;
    } else {
        siteType = Search::YouTube;
        index = 0;
    }
}

void SearchPages::onUseSource(QString source)
{
    int siteType = Search::YouTube;
    int index = 0;
    sourceOf(source, siteType, index);
    // The preview stops before the pages react, so it does not play on while they switch.
    if (m_sharedPreview && m_sharedPreview->previewOwner)
        m_sharedPreview->previewOwner->stopPreview();
    const auto site = static_cast<Search::SiteType>(siteType);
    for (SearchPage* p : {archiveSearchListWd, foursharedSearchListWd, instagramSearchListWd, jamendoSearchListWd,
             soundcloundSearchListWd, unknownSearchListWd, youtubeSearchListWd})
        p->onUseSource(site, index);
}

// A language change is kept from the base handler, as this frame shows no text of its own. The
// children still get it, because QWidget::event passes it on to them after this returns.
void SearchPages::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange)
        QFrame::changeEvent(event);
}
