/*
 * Forwards each call of the search views to the hook bound for it, and supplies the fallback when
 * that hook is empty. All calls go through the one object from instance() and read the same
 * m_hooks, so setHooks has to run before the first call that needs a real service.
 */
#include "downloader/views/search/model/SearchViewServices.h"

#include "common/core/GAnalytics.h"

SearchViewServices* SearchViewServices::instance()
{
    // Created on the first call and held by pointer, so no destructor runs at exit and late
    // callers still find it.
    static SearchViewServices* services = new SearchViewServices;
    return services;
}

void SearchViewServices::setHooks(const Hooks& hooks)
{
    // The whole set is replaced. To change one hook, take a copy from hooks(), edit it and pass it
    // back.
    m_hooks = hooks;
}

bool SearchViewServices::isDownloaded(const QString& url, const QString& format) const
{
    return m_hooks.isDownloaded ? m_hooks.isDownloaded(url, format) : false;
}

void SearchViewServices::setPreviewVideoData(const QString& json) const
{
    if (m_hooks.setPreviewVideoData)
        m_hooks.setPreviewVideoData(json);
}

void SearchViewServices::showPreview(const QString& address) const
{
    // An empty address must not reach setPreviewVideoData, where empty text means stopping the
    // preview.
    if (!address.isEmpty())
        setPreviewVideoData(address);
    else if (m_hooks.showPreviewNotice)
        m_hooks.showPreviewNotice(tr("This preview cannot be shown."));
}

int SearchViewServices::requestImage(const QString& url) const
{
    return m_hooks.requestImage ? m_hooks.requestImage(url) : -1;
}

void SearchViewServices::searchWithFilterUrl(int siteType, const QString& url) const
{
    if (m_hooks.searchWithFilterUrl)
        m_hooks.searchWithFilterUrl(siteType, url);
}

void SearchViewServices::changeSearchType(int searchSiteType, const QString& searchType)
{
    // Either the hook or the signal, not both, so that views do not hear of one change twice when
    // the bound service passes its own signal on.
    if (m_hooks.changeSearchType)
        m_hooks.changeSearchType(searchSiteType, searchType);
    else
        emit sChangeSearchType(searchSiteType, searchType);
}

void SearchViewServices::sendEvent(const QString& eventName) const
{
    // Goes through the full overload, so the choice between hook and GAnalytics is made in one
    // place.
    sendEvent(QString(), eventName, QString(), QString());
}

void SearchViewServices::sendEvent(
    const QString& category, const QString& eventName, const QString& paramName, const QString& paramValue) const
{
    if (m_hooks.sendEvent)
        m_hooks.sendEvent(category, eventName, paramName, paramValue);
    else
        GAnalytics::instance()->sendEvent(category, eventName, paramName, paramValue);
}

void SearchViewServices::downloadFromJson(const QJsonObject& json) const
{
    if (m_hooks.downloadFromJson)
        m_hooks.downloadFromJson(json);
}

void SearchViewServices::batchDownload(const QJsonObject& batch, bool animate) const
{
    if (m_hooks.batchDownload)
        m_hooks.batchDownload(batch, animate);
}
