#pragma once

#include "downloader/views/search/SearchItemSharedState.h"

#include <QFrame>

#include <memory>

class SearchPage;

// The search area of the downloader window: one result page per search site and the one preview
// player that all result rows share. Each page decides by itself whether it shows; the stack only
// builds the pages and relays a source choice to them.
class SearchPages final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchPages)

public:
    explicit SearchPages(QWidget* parent = nullptr);
    ~SearchPages() override;

    // The page of a site type 0 to 8; null for any other value.
    SearchPage* page(int siteType) const;
    std::shared_ptr<SearchItemSharedState> sharedPreview() const { return m_sharedPreview; }
    QWidget* playerWidget() const;

    // The site type and source-chooser row of a source key.
    static void sourceOf(const QString& source, int& siteType, int& index);

signals:
    // A page asks the main window to show or hide the suggestion list under its search box.
    void sShowAssociate(bool show);

private slots:
    void onUseSource(QString source);

protected:
    void changeEvent(QEvent* event) override;
    // The preview page is made on the first show: a hidden window starts no web engine.
    void showEvent(QShowEvent* event) override;

private:
    void createPlayerView();

    SearchPage* archiveSearchListWd = nullptr;
    SearchPage* foursharedSearchListWd = nullptr;
    SearchPage* instagramSearchListWd = nullptr;
    SearchPage* jamendoSearchListWd = nullptr;
    SearchPage* soundcloundSearchListWd = nullptr;
    SearchPage* unknownSearchListWd = nullptr;
    SearchPage* youtubeSearchListWd = nullptr;
    SearchPage* tiktokSearchListWd = nullptr;
    SearchPage* orvantaSearchListWd = nullptr;
    std::shared_ptr<SearchItemSharedState> m_sharedPreview;
    bool m_playerViewMade = false;
};
