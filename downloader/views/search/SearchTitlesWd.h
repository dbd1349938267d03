#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QButtonGroup;

namespace Ui {
class SearchTitlesWd;
}

// The header strip of a site's search result page. It shows one of four pages, each with its own
// batch button: the keyword search-type tabs (with the YouTube filter row), a playlist or TikTok
// tag, a YouTube channel with its type tabs, or a TikTok account with its type tabs. Presses
// become signals for the owning page and search-type changes for every view; header images come
// through the search service.
class SearchTitlesWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchTitlesWd)

public:
    explicit SearchTitlesWd(QWidget* parent = nullptr);
    ~SearchTitlesWd() override;

    // Builds the keyword tabs of the site from the site source list.
    void setSiteSearchTypes(int searchSiteType);
    void setSearchUrl(const QString& url);
    QString searchUrl() const { return m_searchUrl; }
    // 0 keyword results, 1 playlist or tag, 2 channel, 3 account.
    void setHeaderPage(int page);
    int headerPage() const { return m_pageIndex; }
    // The playlist header (true) or the channel header (false).
    void setListHeader(bool isPlaylist, const QString& title, const QString& imageUrl, const QString& videoCount);
    void setAccountHeader(const QString& title, const QString& imageUrl, const QString& videoCount);
    void setPlaylistBatchText(const QString& text);
    void setChannelType(int index);
    void setAccountType(int index);
    void setBatchButtonEnabled(int page, bool enabled);
    void setFilterBarVisible(bool shown);
    bool isFilterBarVisible() const;
    void setTabsVisible(bool visible);
    void clearHeaderImages();

public slots:
    void onChannelSearchTypeClicked(QAbstractButton* btn);
    void onAccountSearchTypeClicked(QAbstractButton* btn);
    void onSearchTypeClicked(QAbstractButton* btn);
    void onUpdateImage(int callbackId, QImage img);
    void onSearchTypeChange(int searchSiteType, QString searchType);

signals:
    void sShowBatchList(bool bAutoLoad);
    void sShowFilterWd();
    void sFilterLeave();
    void sChannelSearchTypeChange(QString searchType, QString url);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initUi();
    void updateFixedHeight();
    void accountSearchTypeChosen(QAbstractButton* btn);

    std::unique_ptr<Ui::SearchTitlesWd> ui;
    int m_pageIndex = 0;
    bool m_filterBarShown = false;
    QButtonGroup* m_searchTypeGroup = nullptr;
    QButtonGroup* m_channelTypeGroup = nullptr;
    QButtonGroup* m_accountTypeGroup = nullptr;
    QString m_searchUrl;
    int m_playlistImageId = -1;
    int m_channelImageId = -1;
    int m_accountImageId = -1;
};
