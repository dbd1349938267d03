/*
 * Drives the header strip by switching a stacked widget between four pages and fixing the strip's
 * height to match the page shown. A press on a keyword tab goes to the search service, which
 * announces type changes to the headers connected to it, while a press on a channel or account tab
 * rewrites the stored search address and emits it with the tab's key. Header pictures arrive
 * asynchronously: a default is set first, the request id is kept, and the reply with that id
 * replaces the default. The search address must therefore be set before a channel or account tab
 * is pressed, and the keyword tabs exist only after they have been built for a site.
 */
#include "downloader/views/search/SearchTitlesWd.h"

#include "common/core/Teardown.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/SiteSources.h"
#include "downloader/app/SystemUtils.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/ui/WidgetStyle.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "ui_SearchTitlesWd.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace {

const QString kAccent = QStringLiteral("rgba(185, 125, 255, 1)");

// Markers the search service adds to list addresses; they never belong in a type tab's address.
const QStringList kSearchMarkers { QStringLiteral("/&pelmorasearch=1"), QStringLiteral("/&PelmoraSearch=1"),
    QStringLiteral("&pelmorasearch=1"), QStringLiteral("&PelmoraSearch=1") };

QString withoutSearchMarkers(QString url)
{
    for (const QString& marker : kSearchMarkers)
        url.remove(marker);
    return url;
}

// Cuts one slash at most, so that a segment beginning with "/" can be appended without doubling
// it.
QString withoutTrailingSlash(QString url)
{
    if (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

// The segment goes just before the first "?lang" query, or at the end.
QString insertBeforeLang(QString url, const QString& segment)
{
    const int lang = url.indexOf(QLatin1String("?lang"));
    if (lang < 0)
        return url + segment;
    return url.insert(lang, segment);
}

QString batchStyle()
{
    return QStringLiteral("QPushButton{font-size: 14px;font-weight: 460;color:#fff;background:%1;border-radius:6px;}")
               .arg(kAccent)
        + QStringLiteral("\t\t\t\t\t\t\t\t QPushButton:hover{background:%1;}QPushButton:disabled{background:%2;} ")
              .arg(QStringLiteral("rgba(185, 125, 255, 0.7)"), QStringLiteral("rgba(185, 125, 255, 0.3)"));
}

QPixmap roundedDefaultAvatar()
{
    const QPixmap avatar(QStringLiteral(":/image/channel_background.png"));
    return roundedPixmap(avatar, avatar.width() / 2);
}

} // namespace

// initUi has to come first, because both setters after it touch child widgets that setupUi
// creates. Each of the two also recalculates the fixed height.
SearchTitlesWd::SearchTitlesWd(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::SearchTitlesWd>())
{
    initUi();
    setFilterBarVisible(false);
    setHeaderPage(0);

    // The flag is sShowBatchList's bAutoLoad: false from the keyword page, true from the playlist,
    // channel and account pages.
    connect(ui->normal_batch_down, &QPushButton::clicked, this, [this] {
        emit sShowBatchList(false);
        SearchViewServices::instance()->sendEvent(QStringLiteral("dl_batch_button_normal"));
    });
    connect(ui->playlist_batch_down, &QPushButton::clicked, this, [this] {
        emit sShowBatchList(true);
        SearchViewServices::instance()->sendEvent(QStringLiteral("dl_batch_button_playlist"));
    });
    connect(ui->channel_batch_down, &QPushButton::clicked, this, [this] {
        emit sShowBatchList(true);
        SearchViewServices::instance()->sendEvent(QStringLiteral("dl_batch_button_channel"));
    });
    connect(ui->account_batch_down, &QPushButton::clicked, this, [this] {
        emit sShowBatchList(true);
        SearchViewServices::instance()->sendEvent(QStringLiteral("dl_batch_button_account"));
    });
    // The service's image signal carries only a request id and the image, so onUpdateImage
    // compares the id with the three stored ones and drops replies meant for other requesters.
    connect(SearchViewServices::instance(), &SearchViewServices::sUpdateImage, this, &SearchTitlesWd::onUpdateImage);
    connect(SearchViewServices::instance(), &SearchViewServices::sChangeSearchType, this,
        &SearchTitlesWd::onSearchTypeChange);
}

// Defined here because the unique_ptr needs the complete Ui type to delete it. The detach call
// runs while the child pointers in ui are still valid, as members are destroyed after this body.
SearchTitlesWd::~SearchTitlesWd()
{
    Teardown::detach(this);
}

void SearchTitlesWd::initUi()
{
    ui->setupUi(this);
    const QString style = batchStyle();
    m_playlistImageId = -1;
    m_channelImageId = -1;
    m_accountImageId = -1;
    // Hover and press on the filter button are handled in eventFilter, so no click signal is
    // connected for it.
    ui->filter_btn->installEventFilter(this);
    ui->filter_btn->setCursor(Qt::PointingHandCursor);
    // A plain widget paints its style sheet background only with this attribute.
    ui->filter_btn->setAttribute(Qt::WA_StyledBackground);
    ui->filter_btn->setStyleSheet(
        QStringLiteral("background:%1;border-radius:15px;").arg(QStringLiteral("rgba(241, 244, 248, 1)")));
    ui->filterIcon->setScaledContents(true);
    // The icon and the text let mouse events through, so that a press on them reaches the button
    // below and with it eventFilter.
    ui->filterIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->normal_filter_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->normal_batch_down->setStyleSheet(style);
    ui->channel_batch_down->setStyleSheet(style);
    ui->account_batch_down->setStyleSheet(style);

    m_channelTypeGroup = new QButtonGroup(this);
    m_channelTypeGroup->setExclusive(true);
    // These keys are compared literally in onChannelSearchTypeClicked and also go out with
    // sChannelSearchTypeChange, so a changed key has to be changed there as well.
    ui->channel_video_btn->setProperty("key", QStringLiteral("yt_channel_videos"));
    ui->channel_short_btn->setProperty("key", QStringLiteral("yt_channel_shorts"));
    ui->channel_live_btn->setProperty("key", QStringLiteral("yt_channel_streams"));
    for (QAbstractButton* button : { ui->channel_video_btn, ui->channel_short_btn, ui->channel_live_btn })
        m_channelTypeGroup->addButton(button);
    // buttonPressed fires on the user's press but not on setChecked, which lets setChannelType
    // mark a tab without starting a new search.
    connect(m_channelTypeGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonPressed), this,
        &SearchTitlesWd::onChannelSearchTypeClicked);

    m_accountTypeGroup = new QButtonGroup(this);
    m_accountTypeGroup->setExclusive(true);
    // Read back in accountSearchTypeChosen, where any key other than the videos and liked ones
    // leads to the favorites address.
    ui->account_videos_btn->setProperty("key", QStringLiteral("tiktok_account_videos"));
    ui->account_liked_btn->setProperty("key", QStringLiteral("tiktok_account_liked"));
    ui->account_favorites_btn->setProperty("key", QStringLiteral("tiktok_account_favorites"));
    for (QAbstractButton* button : { ui->account_videos_btn, ui->account_liked_btn, ui->account_favorites_btn })
        m_accountTypeGroup->addButton(button);
    connect(m_accountTypeGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonPressed), this,
        &SearchTitlesWd::onAccountSearchTypeClicked);

    ui->playlist_batch_down->setStyleSheet(style);
    ui->playlist_avatar->setScaledContents(true);
    ui->channel_avatar->setScaledContents(true);
}

// Only page 0 depends on the filter row: 120 with it, 60 without. Whatever changes m_pageIndex or
// m_filterBarShown must call this afterwards, or the strip keeps the height of its former state.
void SearchTitlesWd::updateFixedHeight()
{
    switch (m_pageIndex) {
    case 0:
        setFixedHeight(m_filterBarShown ? 120 : 60);
        break;
    case 1:
        setFixedHeight(122);
        break;
    case 2:
    case 3:
        setFixedHeight(168);
        break;
    default:
        setFixedHeight(110);
        break;
    }
}

// May be called again for another site: the old group, buttons and layout are discarded and
// rebuilt. Pointers to earlier tab buttons are invalid afterwards.
void SearchTitlesWd::setSiteSearchTypes(int searchSiteType)
{
    if (m_searchTypeGroup)
        m_searchTypeGroup->deleteLater();
    m_searchTypeGroup = new QButtonGroup(ui->tabs_wd);
    connect(m_searchTypeGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonPressed), this,
        &SearchTitlesWd::onSearchTypeClicked);

    QString checkedKey;
    // checkedKey is filled in by the call and names the tab that starts out checked. In each pair
    // the first value is the search type and the second the name from which the visible text is
    // made.
    const SiteList tabs = keywordSearchSites(siteSourceList(), searchSiteType, checkedKey);

    if (QLayout* old = ui->tabs_wd->layout()) {
        // The stretch at the end of the row has no widget, so widget() returns null for it and the
        // delete does nothing. Deleting a button also takes it out of its group.
        while (QLayoutItem* item = old->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        // The old layout must be gone before the next line, since Qt does not install a second
        // layout on a widget that already has one.
        delete old;
    }
    auto* row = new QHBoxLayout(ui->tabs_wd);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    for (const auto& tab : tabs) {
        auto* button = new QPushButton(ui->tabs_wd);
        button->setCursor(Qt::PointingHandCursor);
        button->setCheckable(true);
        button->setProperty("key", QStringLiteral("tabs"));
        // The properties carry everything the slots need: site and type identify the tab on a
        // press or an announced change, and the untranslated name lets changeEvent produce the
        // text again in a new language.
        button->setProperty("searchSiteType", searchSiteType);
        button->setProperty("searchType", tab.first);
        button->setProperty("name", tab.second);
        button->setText(searchTypeText(tab.second));
        button->setMinimumSize(76, 30);
        button->setChecked(tab.first == checkedKey);
        button->setVisible(true);
        m_searchTypeGroup->addButton(button);
        row->addWidget(button);
    }
    row->addStretch();
}

void SearchTitlesWd::setSearchUrl(const QString& url)
{
    m_searchUrl = url;
}

// The page number is stored before the height is updated, because updateFixedHeight reads it.
void SearchTitlesWd::setHeaderPage(int page)
{
    m_pageIndex = page;
    ui->stack_widget->setCurrentIndex(page);
    updateFixedHeight();
}

void SearchTitlesWd::setListHeader(bool isPlaylist, const QString& title, const QString& imageUrl, const QString& videoCount)
{
    QLabel* titleLabel = isPlaylist ? ui->playlist_title_text : ui->channel_title_text;
    QLabel* countLabel = isPlaylist ? ui->playlist_video_cnt : ui->channel_video_cnt;
    // The default picture goes in at once, so the previous header's picture does not stay while
    // the new one loads or when there is no address for one.
    if (isPlaylist)
        ui->playlist_avatar->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
    else
        ui->channel_avatar->setPixmap(roundedDefaultAvatar());
    // The label gets a title shortened in the middle; the full title remains readable in the
    // tooltip.
    titleLabel->setText(elideMiddle(title, titleLabel->font(), 390));
    titleLabel->setToolTip(smallTextHtml(title));
    countLabel->setText(videoCount + tr("  videos"));
    // A later header with a count shows the label again.
    countLabel->setVisible(!videoCount.isEmpty());
    if (!imageUrl.isEmpty()) {
        const int id = SearchViewServices::instance()->requestImage(imageUrl);
        (isPlaylist ? m_playlistImageId : m_channelImageId) = id;
    }
}

void SearchTitlesWd::setAccountHeader(const QString& title, const QString& imageUrl, const QString& videoCount)
{
    ui->account_avatar->setPixmap(roundedDefaultAvatar());
    ui->account_avatar->setScaledContents(true);
    ui->account_title_text->setText(elideMiddle(title, ui->account_title_text->font(), 390));
    ui->account_title_text->setToolTip(smallTextHtml(title));
    ui->account_video_cnt->setText(videoCount + tr("  videos"));
    if (!imageUrl.isEmpty())
        m_accountImageId = SearchViewServices::instance()->requestImage(imageUrl);
}

void SearchTitlesWd::setPlaylistBatchText(const QString& text)
{
    ui->playlist_batch_down->setText(text);
}

// 0 is videos, 1 shorts and 2 streams; another index changes nothing. Only the check mark moves:
// no address is built and no signal of this class is emitted.
void SearchTitlesWd::setChannelType(int index)
{
    const QList<QPushButton*> buttons { ui->channel_video_btn, ui->channel_short_btn, ui->channel_live_btn };
    if (index >= 0 && index < buttons.size())
        buttons.at(index)->setChecked(true);
}

// 0 is videos, 1 liked and 2 favorites; as with setChannelType, other values are ignored and no
// search starts.
void SearchTitlesWd::setAccountType(int index)
{
    const QList<QPushButton*> buttons { ui->account_videos_btn, ui->account_liked_btn, ui->account_favorites_btn };
    if (index >= 0 && index < buttons.size())
        buttons.at(index)->setChecked(true);
}

// The list follows the page numbers of setHeaderPage, so a page's button can be switched while
// another page is showing. Numbers outside 0 to 3 are ignored.
void SearchTitlesWd::setBatchButtonEnabled(int page, bool enabled)
{
    const QList<QPushButton*> buttons { ui->normal_batch_down, ui->playlist_batch_down, ui->channel_batch_down,
        ui->account_batch_down };
    if (page >= 0 && page < buttons.size())
        buttons.at(page)->setEnabled(enabled);
}

void SearchTitlesWd::setFilterBarVisible(bool shown)
{
    m_filterBarShown = shown;
    ui->normalVideoFilterWd->setVisible(shown);
    updateFixedHeight();
}

bool SearchTitlesWd::isFilterBarVisible() const
{
    // isHidden reflects the row's own setting. isVisible would also be false while the header or
    // one of its parents is not on screen yet.
    return !ui->normalVideoFilterWd->isHidden();
}

// Hides the tab buttons one by one and does nothing before setSiteSearchTypes has created them;
// rebuilt tabs start visible again.
void SearchTitlesWd::setTabsVisible(bool visible)
{
    if (!m_searchTypeGroup)
        return;
    for (QAbstractButton* button : m_searchTypeGroup->buttons())
        button->setVisible(visible);
}

void SearchTitlesWd::clearHeaderImages()
{
    ui->playlist_avatar->setPixmap(QPixmap());
    ui->channel_avatar->setPixmap(QPixmap());
}

void SearchTitlesWd::onSearchTypeClicked(QAbstractButton* btn)
{
    const int siteType = btn->property("searchSiteType").toInt();
    const QString key = btn->property("searchType").toString();
    // The filter row belongs to the "Videos" type of site type 1 alone, so a press on another tab
    // removes it and shrinks the strip.
    setFilterBarVisible(siteType == 1 && key == QLatin1String("Videos"));
    SearchViewServices::instance()->changeSearchType(siteType, key);
}

// Follows a type change announced by the service, whichever view caused it. Both site and type
// must match, so a header built for another site keeps its tab. setChecked does not emit
// buttonPressed, so the change is not sent back in a loop.
void SearchTitlesWd::onSearchTypeChange(int searchSiteType, QString searchType)
{
    if (!m_searchTypeGroup)
        return;
    for (QAbstractButton* button : m_searchTypeGroup->buttons()) {
        if (button->property("searchSiteType").toInt() == searchSiteType
            && button->property("searchType").toString() == searchType)
            button->setChecked(true);
    }
}

void SearchTitlesWd::onChannelSearchTypeClicked(QAbstractButton* btn)
{
    const QString key = btn->property("key").toString();
    // The markers have to go first: in "abc/videos/&pelmorasearch=1" the last segment would
    // otherwise be the marker and "videos" would not be recognised.
    QString url = withoutSearchMarkers(m_searchUrl);
    const int lastSlash = url.lastIndexOf(QLatin1Char('/'));
    const QString lastSegment = url.mid(lastSlash + 1);
    // Only a known type segment is replaced: "abc/videos" becomes "abc/shorts", while "abc" keeps
    // its whole text and becomes "abc/shorts" too. Without the check on lastSlash an address
    // consisting of just "videos" would be cut to nothing.
    if (lastSlash >= 0
        && (lastSegment == QLatin1String("videos") || lastSegment == QLatin1String("shorts")
            || lastSegment == QLatin1String("streams")))
        url.truncate(lastSlash + 1);
    url = withoutTrailingSlash(url);
    if (key == QLatin1String("yt_channel_videos"))
        url += QLatin1String("/videos");
    else if (key == QLatin1String("yt_channel_shorts"))
        url += QLatin1String("/shorts");
    else
        url += QLatin1String("/streams");
    emit sChannelSearchTypeChange(key, url);
}

// The choice is handled 100 ms after the press, using the search address held at that moment. The
// guarded pointer covers a button deleted in the meantime, and passing this as context drops the
// call if the header itself is gone. Each press starts its own timer, so two quick presses give
// two changes.
void SearchTitlesWd::onAccountSearchTypeClicked(QAbstractButton* btn)
{
    QPointer<QAbstractButton> pressed(btn);
    QTimer::singleShot(100, this, [this, pressed] {
        if (pressed)
            accountSearchTypeChosen(pressed);
    });
}

void SearchTitlesWd::accountSearchTypeChosen(QAbstractButton* btn)
{
    static const QRegularExpression kTypeSegments(QStringLiteral("(/videos|/like|/favorites)"));
    const QString key = btn->property("key").toString();
    QString url = withoutSearchMarkers(m_searchUrl);
    // A query can follow the type segment here, so it is cut by pattern rather than as the last
    // segment: for the liked tab "abc/videos?lang=en" becomes "abc?lang=en" and then
    // "abc/like?lang=en".
    url.remove(kTypeSegments);
    url = withoutTrailingSlash(url);
    QString segment = QStringLiteral("/favorites");
    if (key == QLatin1String("tiktok_account_videos"))
        segment = QStringLiteral("/videos");
    else if (key == QLatin1String("tiktok_account_liked"))
        segment = QStringLiteral("/like");
    emit sChannelSearchTypeChange(key, insertBeforeLang(url, segment));
}

void SearchTitlesWd::onUpdateImage(int callbackId, QImage img)
{
    QLabel* target = nullptr;
    bool cover = false;
    if (callbackId == m_playlistImageId) {
        target = ui->playlist_avatar;
        cover = true;
    } else if (callbackId == m_channelImageId) {
        target = ui->channel_avatar;
    } else if (callbackId == m_accountImageId) {
        target = ui->account_avatar;
    }
    // With an unknown id or a failed image the label keeps its default picture. The null check
    // also protects the division by the height below.
    if (!target || img.isNull())
        return;
    const QPixmap pixmap = QPixmap::fromImage(img);
    if (cover) {
        // The cover fills 100 px of height; wider images are cut at both sides, narrower ones
        // get grey bands.
        const int width = pixmap.width() * 100 / pixmap.height();
        const QPixmap scaled = pixmap.scaled(width, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmap canvas(180, 100);
        canvas.fill(QColor(245, 246, 247, 255));
        QPainter painter(&canvas);
        painter.drawPixmap((180 - width) / 2, 0, scaled);
        // Painting ends before the canvas is handed to the label, so no painter is still active on
        // it.
        painter.end();
        target->setPixmap(canvas);
        return;
    }
    const QPixmap rounded = roundedPixmap(pixmap, pixmap.width() / 2);
    // An empty result would blank the label, so the default avatar stays instead.
    if (!rounded.isNull())
        target->setPixmap(rounded);
}

// Entering and pressing both emit sShowFilterWd, so a receiver must cope with getting it twice in
// one visit. The event is passed on rather than swallowed, and the button still handles it itself.
bool SearchTitlesWd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->filter_btn) {
        switch (event->type()) {
        case QEvent::Enter:
            ui->normal_filter_text->setStyleSheet(
                QStringLiteral("font-size: 14px;font-weight: 400;color: %1;").arg(kAccent));
            ui->filterIcon->setPixmap(QPixmap(QStringLiteral(":/image/filter_h_%1.png").arg(editionName())));
            emit sShowFilterWd();
            break;
        case QEvent::Leave:
            ui->filterIcon->setPixmap(QPixmap(QStringLiteral(":/image/filter_n.png")));
            ui->normal_filter_text->setStyleSheet(
                QStringLiteral("font-size: 14px;font-weight: 400;color:rgba(92, 92, 92, 1); "));
            emit sFilterLeave();
            break;
        case QEvent::MouseButtonPress:
            emit sShowFilterWd();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchTitlesWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi knows only the widgets from the form; the tabs are created in code and
        // need their texts set here.
        if (m_searchTypeGroup) {
            const QList<QAbstractButton*> tabs = m_searchTypeGroup->buttons();
            for (QAbstractButton* tab : tabs)
                tab->setText(searchTypeText(tab->property("name").toString()));
        }
        // The widths depend on the new texts, so fitting has to follow retranslateUi.
        fitWidgetWidthToText(ui->normal_batch_down->text(), 125, ui->normal_batch_down, 8);
        fitWidgetWidthToText(ui->channel_batch_down->text(), 159, ui->channel_batch_down, 8);
        fitWidgetWidthToText(ui->playlist_batch_down->text(), 159, ui->playlist_batch_down, 8);
    }
    QWidget::changeEvent(event);
}
