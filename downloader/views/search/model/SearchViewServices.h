#pragma once

#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

// What the search views use of the search service, the download queue, the web bridge and
// analytics, in one place: the program binds the real services once at start-up, and tests put
// their own in place. Unbound, a question answers "no" and a request does nothing, except
// analytics, which goes to GAnalytics. One per process, never deleted; GUI thread.
class SearchViewServices final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchViewServices)

public:
    struct Hooks
    {
        // Whether a finished download with this source address and the media class of the format
        // exists.
        std::function<bool(const QString& url, const QString& format)> isDownloaded;
        // The preview player's video data; an empty text stops the preview.
        std::function<void(const QString& json)> setPreviewVideoData;
        // A notice the preview player shows in place of a preview.
        std::function<void(const QString& text)> showPreviewNotice;
        // A new image request id; the image arrives through sUpdateImage.
        std::function<int(const QString& url)> requestImage;
        // Repeats the current search on the site with a filter address.
        std::function<void(int siteType, const QString& url)> searchWithFilterUrl;
        // Announces a new search type to every view; unbound, sChangeSearchType is emitted at once.
        std::function<void(int searchSiteType, const QString& searchType)> changeSearchType;
        std::function<void(const QString& category, const QString& eventName, const QString& paramName,
            const QString& paramValue)>
            sendEvent;
        // One download with a chosen quality, and a batch of checked items, for the download queue.
        std::function<void(const QJsonObject& json)> downloadFromJson;
        std::function<void(const QJsonObject& batch, bool animate)> batchDownload;
    };

    static SearchViewServices* instance();

    // Replaces every hook; an empty member restores its unbound behaviour.
    void setHooks(const Hooks& hooks);
    Hooks hooks() const { return m_hooks; }

    bool isDownloaded(const QString& url, const QString& format) const;
    void setPreviewVideoData(const QString& json) const;
    // Plays a result's preview address; an empty one (the result's player is one the preview may
    // not open) makes the player say that the preview cannot be shown.
    void showPreview(const QString& address) const;
    // -1 when no image service is bound.
    int requestImage(const QString& url) const;
    void searchWithFilterUrl(int siteType, const QString& url) const;
    void changeSearchType(int searchSiteType, const QString& searchType);
    // Unbound, nothing is queued.
    void downloadFromJson(const QJsonObject& json) const;
    void batchDownload(const QJsonObject& batch, bool animate) const;
    void sendEvent(const QString& eventName) const;
    void sendEvent(const QString& category, const QString& eventName, const QString& paramName,
        const QString& paramValue) const;

signals:
    // The bound services' signals, passed on to the views.
    void sUpdateImage(int callbackId, QImage img);
    void sChangeSearchType(int searchSiteType, QString searchType);

private:
    SearchViewServices() = default;

    Hooks m_hooks;
};
