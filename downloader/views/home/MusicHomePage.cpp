/*
 * Ties the home page's widgets to the shared services and reacts to their signals. Text submitted
 * from the search box, its button or the dropdown ends in searchFor, while typing goes through a
 * pause timer to the engine, whose answers come back as signals and fill the dropdown only while
 * the box has the focus. The embedded web page is made after the first show, and the loading sign,
 * the offline page and the web view take turns in one area. The banner band has two sources:
 * configured banners, whose pictures are fetched to disk and laid out on a second pass, and the
 * advertisement record, which gives way while the configured banners are switched on.
 */
#include "downloader/views/home/MusicHomePage.h"
#include "common/core/Teardown.h"
#include "downloader/app/ui/FirstPaint.h"

#include "accounts/UserManager.h"
#include "common/browser/CefViewWidget.h"
#include "common/browser/PageAnswerProbe.h"
#include "common/core/GAnalytics.h"
#include "common/core/JsonText.h"
#include "common/widgets/OfflinePage.h"
#include "common/widgets/StdLoading.h"
#include "downloader/app/AppUrl.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/Pages.h"
#include "downloader/app/SiteSources.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/engine/Search.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/search/pages/SearchMusicHistoryList.h"
#include "platform/webview/QCefSetting.h"
#include "platform/webview/WebEngineLibraryPreload.h"
#include "platform/webview/WebEngineLoader.h"
#include "ui_MusicHomePage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Written as a style sheet colour because it is pasted as text into both the search box's style
// and the banner link's HTML.
const char* const Accent = "rgba(185, 125, 255, 1)";

// Addresses from the services open only as web addresses.
bool isWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void openWebAddress(const QString& address)
{
    if (isWebAddress(address))
        openUrl(address);
    else
        qDebug() << "[MusicHomePage] not a web address; not opened";
}

void sendEvent(const char* name)
{
    GAnalytics::instance()->sendEvent(QString::fromLatin1(name));
}

} // namespace

MusicHomePage::MusicHomePage(QWidget* parent)
    : QFrame(parent)
    , LanguageNotify()
    , m_ui(std::make_unique<Ui::MusicHomePage>())
{
    // Registering the pointer type by name lets it travel as an argument through queued
    // connections.
    qRegisterMetaType<QAbstractButton*>("QAbstractButton*");
    m_ui->setupUi(this);

    m_searchSiteType = HomeSearchSiteType;
    m_ui->homeNetworkWd->hide();
    m_ui->homeAdWd->hide();
    m_ui->widget_4->hide();

    m_ui->label_how_text->setStyleSheet(
        QStringLiteral("border: 0; font-size: 14px;font-weight:460; color: %1;").arg(QStringLiteral("#797979")));
    // setStyleSheet replaces the whole sheet, so the existing rules are read first and the search
    // box's rule is appended to them.
    m_ui->widget_2->setStyleSheet(
        m_ui->widget_2->styleSheet()
        + QStringLiteral("QLineEdit#homeSearchEdit { background: #FFFFFF; border: 2px solid %1; box-shadow: 0px 6px "
                         "10px 0px #1C8DFC; border-radius: 24px; font-size: 14px;  padding: 0 82px 0 22px; color:%2}")
              .arg(QLatin1String(Accent), QStringLiteral("#9C9C9C")));

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocus();

    m_ui->homeSearchBtn->setIcon(QIcon(QStringLiteral(":/image/home_search@2x_%1.png").arg(editionName())));

    QTimer::singleShot(100, this, [this] {
        m_ui->homeSearchEdit->setFocus();
        m_ui->homeSearchEdit->clearFocus();
    });

    initSearchTypeButtons(HomeSearchSiteType);

    // The anchor's address comes from the advertisement service: it opens only as a web address.
    m_ui->bannerLab->setOpenExternalLinks(false);
    // The label must accept link clicks by mouse to emit linkActivated; with external links off,
    // that signal is the only way the anchor opens, and it leads through the web address check.
    m_ui->bannerLab->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(m_ui->bannerLab, &QLabel::linkActivated, this, [](const QString& link) { openWebAddress(link); });
    m_ui->bannerLab->hide();
    connect(m_ui->bannerLab, &StdLabel::sClicked, this, [] { sendEvent("ad_click_home_anchor"); });

    FocusLineEdit* edit = m_ui->homeSearchEdit;
    connect(edit, &FocusLineEdit::sFocus, this, &MusicHomePage::onSearchEditFocusIn);
    // A click that focused the box has asked already, with the focus.
    connect(edit, &FocusLineEdit::clicked, this, [this, edit] {
        if (!edit->clickGaveFocus())
            onSearchEditFocusIn();
    });
    // textEdited fires for the user's edits only, not for setText or clear. Text placed by code
    // therefore asks for no suggestions, and the slots that place or clear it must update the
    // clear button themselves.
    connect(edit, &QLineEdit::textEdited, this, &MusicHomePage::onSearchEditTextChange);
    connect(edit, &FocusLineEdit::sUnfocus, this, &MusicHomePage::onSearchEditFocusOut);
    connect(edit, &QLineEdit::returnPressed, this, &MusicHomePage::onSearchEditReturnPressed);
    connect(m_ui->homeSearchBtn, &QPushButton::clicked, this, &MusicHomePage::onSearchEditReturnPressed);
    connect(m_ui->homeSearchBtn, &Button::sEnter, this, &MusicHomePage::onSearchBtnEnter);
    connect(m_ui->homeSearchBtn, &Button::sLeave, this, &MusicHomePage::onSearchBtnLeave);
    connect(m_ui->homeSearchClearBtn, &QPushButton::clicked, this, &MusicHomePage::onSearchEditClearPressed);
    connect(Search::instance(), &Search::sSearchKeyword, this, &MusicHomePage::onUpdateEditTextChange);
    connect(Search::instance(), &Search::sSearchTypeChange, this, &MusicHomePage::onSearchTypeChange);
    connect(Spindrel::instance(), &Spindrel::sAssociate, this, &MusicHomePage::onAssociate);
    connect(Spindrel::instance(), &Spindrel::sAssociateHistory, this, &MusicHomePage::onAssociateHistory);
    connect(m_ui->homeHowToDownloadBtn, &StdWidget::sClicked, this, &MusicHomePage::onHomeHowToDownloadBtnClicked);
    connect(m_ui->howToDownloadTip, &StdLabel::sClicked, this, &MusicHomePage::onHowToDownloadTipClicked);
    connect(m_ui->popularSitesLabel, &StdWidget::sClicked, this, &MusicHomePage::onPopularSitesLabelClicked);
    connect(m_ui->homeNetworkWd, &NetworkError::sRetry, this, &MusicHomePage::onRetry);
    connect(Config::instance(), &Config::sHideHomeAdultChange, this, &MusicHomePage::onHideHomeAdultChange);
    connect(Ad::instance(), &Ad::sAdInfoUpdate, this, &MusicHomePage::onAdInfoUpdate);
    connect(UserManager::Instance(), &User::sUserInfoUpdate, this, &MusicHomePage::onUserInfoUpdate);
    connect(m_ui->homeAdPic, &StdLabel::sClicked, this, &MusicHomePage::onAdPicClicked);
    m_historyList = new SearchMusicHistoryList(this);
    // Without a focus policy the list is not focused by a click on it, which matters because
    // showAssociateList fills it only while the search box holds the focus.
    m_historyList->setFocusPolicy(Qt::NoFocus);
    m_historyList->hide();
    connect(m_historyList, &SearchMusicHistoryList::sSearchText, this, &MusicHomePage::onHistorySearchText);
    connect(m_historyList, &SearchMusicHistoryList::sKillSearchText, this, &MusicHomePage::onKillSearchText);
    // One request per pause in typing rather than one per key: the engine answers every request.
    m_suggestionPause = new QTimer(this);
    m_suggestionPause->setSingleShot(true);
    m_suggestionPause->setInterval(SuggestionPauseMs);
    connect(m_suggestionPause, &QTimer::timeout, this, &MusicHomePage::askForSuggestions);
    m_ui->homeSearchClearBtn->hide();

    auto* shadow = new QGraphicsDropShadowEffect(m_ui->homeSearchEdit);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 20));
    shadow->setOffset(2, 4);
    m_ui->homeSearchEdit->setGraphicsEffect(shadow);

    hideNetworkError();

    connect(m_ui->homeSitesBlockWd, &MusicHomeSitesBlockWd::sShowNetworkError, this, &MusicHomePage::showNetworkError);
    connect(m_ui->homeSitesBlockWd, &MusicHomeSitesBlockWd::sHideNetworkError, this, &MusicHomePage::hideNetworkError);

    Config* config = Config::instance();
    // A stored count of 0 or 1 leaves the tip visible and is saved as 1 or 2; from 2 on the tip is
    // hidden. The tip thus shows for the first two pages constructed.
    const int shown = config->getFirstTimeShowHomeHowToDownloadTooltip();
    if (shown < 2)
        config->setFirstTimeShowHomeHowToDownloadTooltip(shown + 1);
    else
        m_ui->widget_tip->hide();

    if (CefBridge* bridge = CefBridge::instance()) {
        connect(bridge, &CefBridge::sContentsSizeChanged, this, &MusicHomePage::onContentsSizeChanged);
        connect(bridge, &CefBridge::sPageScrolled, this, &MusicHomePage::onPageScrolled);
    }
    m_ui->homeSitesBlockWd->hide();

    // The web page and its offline state share the area; the offline state never needs the engine.
    auto* webLayout = new QVBoxLayout(m_ui->cef_view_wid);
    webLayout->setContentsMargins(0, 0, 0, 0);
    m_offline = new OfflinePage(m_ui->cef_view_wid);
    m_offline->hide();
    webLayout->addWidget(m_offline);
    connect(m_offline, &OfflinePage::sTryAgain, this, &MusicHomePage::onTryAgain);
    m_answerProbe = new PageAnswerProbe(this);
    // The probe's answer arrives some time after onHomePageReached has started it. Only error
    // answers are passed on as they are: 503 stays 503, while 200 becomes 0.
    connect(m_answerProbe, &PageAnswerProbe::sAnswered, this,
        [this](int status) { m_offline->setAnswerStatus(status >= 400 ? status : 0); });
    m_loading = new StdLoading(m_ui->cef_view_wid);
    m_loading->setFixedSize(48, 48);
    m_loading->hide();
    webLayout->addWidget(m_loading, 0, Qt::AlignHCenter | Qt::AlignTop);

    loadHomePageAdBanners();
}

// Defined here, where Ui::MusicHomePage and WebEngineLibraryPreload are complete types, as the
// unique_ptr members need in order to delete them.
MusicHomePage::~MusicHomePage()
{
    Teardown::detach(this);
}

void MusicHomePage::resizeEvent(QResizeEvent* event)
{
    // The layouts place everything; the frame's own handling is not wanted here.
    Q_UNUSED(event)
}

void MusicHomePage::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (m_webViewTried)
        return;
    // Set before anything is created, so that hiding and showing the page again cannot schedule a
    // second view. Later attempts come only through onTryAgain.
    m_webViewTried = true;
    if (CefBridge::pageUrl(HomePageKind).isEmpty()) {
        createHomeWebView();
        return;
    }
    // Loading the web engine takes a good part of a second: the window goes on the screen and is
    // painted first, and the view is made in the turn after that first paint. Its library is
    // mapped on a thread meanwhile, from the moment the window is on the screen: started before,
    // the mapping would hold up every library the window's own start opens until then.
    setLoading(true);
    afterFirstPaint(this, [this] { createHomeWebView(); });
    atFirstExpose(this, [this] {
        // The view may already exist by the time this runs, and then there is nothing left to
        // preload.
        if (!m_webView && WebEngineLoader::displayCanShowPages())
            m_enginePreload = std::make_unique<WebEngineLibraryPreload>();
    });
}

// Each switch to false also reports the first page as settled, so every path that gives up on the
// page has to come through here, or the work waiting on it would not be told to run.
void MusicHomePage::setLoading(bool loading)
{
    m_loading->setVisible(loading);
    if (loading) {
        m_loading->start();
    } else {
        m_loading->stop();
        // Its page is there, failed, or never comes: the window's waiting work may run.
        firstPageSettled(this);
    }
}

// Can be called again to rebuild the row: the old buttons, layout and group are taken down before
// new ones are made for the given site type. The buttons follow the order of the site list.
void MusicHomePage::initSearchTypeButtons(int searchSiteType)
{
    if (m_typeLayout) {
        // A layout does not own its widgets, so deleting its items alone would leave the old
        // buttons on widget_8. The trailing stretch is an item without a widget, hence the check.
        while (QLayoutItem* item = m_typeLayout->takeAt(0)) {
            if (QWidget* widget = item->widget()) {
                widget->setParent(nullptr);
                widget->deleteLater();
            }
            delete item;
        }
        // The old layout has to go before setLayout below, because a widget that already has a
        // layout refuses another one.
        delete m_typeLayout;
        m_typeLayout = nullptr;
    }
    m_typeButtons.clear();
    m_searchSiteType = searchSiteType;

    const QString style = QStringLiteral(
        "QPushButton{font-size: 14px;color:rgba(92, 92, 92, 1);background: %1;border-radius:8px;}"
        "QPushButton:hover{font-size: 14px; color:#fff;background:rgba(16, 20, 23, 1);border-radius:8px;}"
        "QPushButton:checked{font-size: 14px;color:#fff; background:rgba(16, 20, 23, 1);border-radius:8px;}")
                              .arg(QStringLiteral("rgba(241, 244, 248, 1)"));
    // Handed to the lookup empty and compared with each entry's key afterwards. If no entry
    // matches, no button starts checked and checkedSiteKey returns an empty string.
    QString checkedKey;
    const SiteList entries = keywordSearchSites(siteSourceList(), searchSiteType, checkedKey);

    if (m_typeGroup)
        m_typeGroup->deleteLater();
    m_typeLayout = new QHBoxLayout;
    m_typeGroup = new QButtonGroup(this);
    for (const auto& entry : entries) {
        auto* button = new QPushButton(m_ui->widget_8);
        button->setCursor(Qt::PointingHandCursor);
        button->setText(searchTypeText(entry.second));
        // The key identifies the entry in signals and comparisons. The name is kept untranslated
        // beside it, so that onLanguageChangedNotify can derive the visible text anew.
        button->setProperty("key", entry.first);
        button->setProperty("name", entry.second);
        button->setStyleSheet(style);
        button->setCheckable(true);
        button->setChecked(entry.first == checkedKey);
        button->setMinimumSize(76, 30);
        m_typeGroup->addButton(button);
        m_typeLayout->addWidget(button);
        m_typeButtons.append(button);
    }
    m_typeLayout->addStretch();
    m_typeLayout->setSpacing(16);
    m_typeLayout->setContentsMargins(90, 0, 0, 0);
    m_ui->widget_8->setLayout(m_typeLayout);
    // buttonClicked follows clicks, not setChecked, so the checks made above and in
    // onSearchTypeChange do not come back as a choice by the user.
    connect(m_typeGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &MusicHomePage::onButtonGroupChange);
}

QString MusicHomePage::checkedSiteKey() const
{
    const QAbstractButton* button = m_typeGroup ? m_typeGroup->checkedButton() : nullptr;
    return button ? button->property("key").toString() : QString();
}

QString MusicHomePage::checkedSiteName() const
{
    // The document's own name, whatever language the button is shown in.
    const QAbstractButton* button = m_typeGroup ? m_typeGroup->checkedButton() : nullptr;
    return button ? button->property("name").toString() : QString();
}

void MusicHomePage::onButtonGroupChange(QAbstractButton* btn)
{
    if (!btn)
        return;
    const QString key = btn->property("key").toString();
    Search* search = Search::instance();
    search->setSearchType(key);
    // The tab chooses the kind of the next search: the result page follows it without sending
    // the last search again.
    search->setSwitchingForNewSearch(true);
    // The flag is raised only while this signal is being delivered. Slots connected directly see
    // it set; one running later through a queued connection would find it lowered again.
    emit search->sChangeSearchType(m_searchSiteType, key);
    search->setSwitchingForNewSearch(false);
}

// Follows a type chosen elsewhere by checking the button with the same key. A type that matches no
// button leaves the current choice as it is.
void MusicHomePage::onSearchTypeChange(QString searchType)
{
    if (m_typeGroup) {
        // The group stays silent while its button is changed from code. The earlier blocking state
        // is restored instead of plain false, so an outer block would survive.
        const bool blocked = m_typeGroup->blockSignals(true);
        for (QPushButton* button : qAsConst(m_typeButtons)) {
            if (button->property("key").toString() == searchType) {
                button->setChecked(true);
                break;
            }
        }
        m_typeGroup->blockSignals(blocked);
    }
    if (searchType == QLatin1String("Videos"))
        sendEvent("search_source_YT_Videos_click");
    else if (searchType == QLatin1String("Music"))
        sendEvent("search_source_YT_Music_click");
    else if (searchType == QLatin1String("Shorts"))
        sendEvent("search_source_YT_Shorts_click");
}

void MusicHomePage::onSearchEditFocusIn()
{
    // Only sends the request; the answer comes back through onAssociateHistory and may find the
    // focus gone by then.
    Spindrel::instance()->associateHistory();
}

void MusicHomePage::onSearchEditTextChange(QString txt)
{
    m_ui->homeSearchClearBtn->setVisible(!txt.trimmed().isEmpty());
    if (!txt.isEmpty()) {
        // Starting a running timer begins its wait again: with keys at 0, 200 and 400 ms and a
        // pause of 300 ms, one request goes out at 700 ms.
        m_suggestionPause->start();
    } else {
        m_suggestionPause->stop();
        m_historyList->hide();
    }
}

void MusicHomePage::askForSuggestions()
{
    // The text is read when the pause ends, so the request carries the latest state of the box. It
    // can be empty here, since onUpdateEditTextChange may clear the box without stopping the
    // timer.
    const QString text = m_ui->homeSearchEdit->text();
    if (!text.isEmpty())
        Spindrel::instance()->associate(text);
}

void MusicHomePage::onAssociate(int callbackId, QString jsonString)
{
    Q_UNUSED(callbackId)
    showAssociateList(jsonString, false);
}

void MusicHomePage::onAssociateHistory(int callbackId, QString jsonString)
{
    Q_UNUSED(callbackId)
    showAssociateList(jsonString, true);
}

// Shared end of both kinds of answer. A malformed or empty list changes nothing, so a dropdown
// that is already open keeps its earlier entries.
void MusicHomePage::showAssociateList(const QString& jsonString, bool isHistory)
{
    // Answers arrive later than their requests. One that comes after the focus has left the box
    // must not open the dropdown, because the delayed hide in onSearchEditFocusOut may already
    // have run.
    if (QApplication::focusWidget() != m_ui->homeSearchEdit)
        return;
    // History is welcome under an empty box, but suggestions for text that has since been cleared,
    // or that is only spaces, are dropped.
    if (!isHistory && m_ui->homeSearchEdit->text().simplified().isEmpty())
        return;
    QJsonArray array;
    if (parseJsonArray(jsonString, array) != 0 || array.isEmpty())
        return;
    QStringList texts;
    for (const QJsonValue& value : qAsConst(array))
        texts.append(value.toString());
    m_historyList->setHistory(isHistory, texts);
    if (!m_historyList->isVisible()) {
        FocusLineEdit* edit = m_ui->homeSearchEdit;
        // The list is a child of the page and in no layout, so it is placed by hand in page
        // coordinates. A box whose top maps to y = 100 and that is 48 high puts the list at y =
        // 153. A list already open is only refilled, not moved.
        const QPoint below = edit->mapTo(this, QPoint(0, edit->height())) + QPoint(0, 5);
        m_historyList->setGeometry(below.x(), below.y(), edit->width(), m_historyList->height());
        m_historyList->show();
        m_historyList->raise();
    }
}

void MusicHomePage::onSearchEditFocusOut()
{
    // The hide is put off by 200 ms and skipped if the box has the focus again by then, as it does
    // after onKillSearchText.
    QTimer::singleShot(200, this, [this] {
        if (!m_ui->homeSearchEdit->hasFocus())
            m_historyList->hide();
    });
}

// Common path for typed text and dropdown entries. The search type is set before the two signals,
// so their slots already find it in place.
void MusicHomePage::searchFor(const QString& text)
{
    // The text is searched; suggestions for it would only come after the fact.
    m_suggestionPause->stop();
    Search::instance()->setSearchType(checkedSiteName());
    emit searchKeywordOrUrl(text);
    emit updateSearchKeyWord(text);
}

void MusicHomePage::onSearchEditReturnPressed()
{
    // Runs of white space shrink to single spaces: "  blue   sky " is searched as "blue sky".
    // Input of spaces only starts no search.
    const QString text = m_ui->homeSearchEdit->text().simplified().trimmed();
    if (!text.isEmpty()) {
        sendEvent("search_home");
        searchFor(text);
    }
    onSearchEditFocusOut();
}

void MusicHomePage::onSearchBtnEnter()
{
}

void MusicHomePage::onSearchBtnLeave()
{
}

// Clearing by code emits no textEdited, so the timer and the button are handled here. The empty
// keyword that follows tells listeners that the text is gone.
void MusicHomePage::onSearchEditClearPressed()
{
    m_suggestionPause->stop();
    m_ui->homeSearchEdit->clear();
    m_ui->homeSearchClearBtn->hide();
    emit updateSearchKeyWord(QString());
}

void MusicHomePage::onHistorySearchText(QString text)
{
    m_ui->homeSearchEdit->setText(text);
    searchFor(text);
    // The focus moves from the box to the page only after half a second, once the search has been
    // announced. The page is the timer's context, so nothing runs if it is destroyed first.
    QTimer::singleShot(500, this, [this] { setFocus(); });
}

// Giving the focus back to the box makes a pending hide from onSearchEditFocusOut leave the
// dropdown open after an entry is removed.
void MusicHomePage::onKillSearchText(QString txt)
{
    Q_UNUSED(txt)
    m_ui->homeSearchEdit->setFocus();
}

void MusicHomePage::onUpdateEditTextChange(QString txt)
{
    m_ui->homeSearchEdit->setText(txt);
    m_ui->homeSearchClearBtn->setVisible(!txt.isEmpty());
}

void MusicHomePage::onHomeHowToDownloadBtnClicked()
{
    emit sHomeHowToDownload();
}

void MusicHomePage::onHowToDownloadTipClicked()
{
    m_ui->widget_tip->hide();
}

void MusicHomePage::onPopularSitesLabelClicked()
{
    Pages::instance()->browseFirstPage();
}

void MusicHomePage::onRetry()
{
}

void MusicHomePage::showNetworkError()
{
}

// Restores the normal content whatever the current state, so it can be called repeatedly; the
// constructor, the adult-content settings and a language change all use it.
void MusicHomePage::hideNetworkError()
{
    m_ui->homeNetworkWd->hide();
    m_ui->homeNetworkWd->spinner()->hide();
    m_ui->homeBlockWd->show();
}

void MusicHomePage::onHideHomeAdultChange()
{
    hideNetworkError();
}

void MusicHomePage::onHidePorn()
{
    Config* config = Config::instance();
    // The setting is written only when it is on, which avoids a needless store and whatever change
    // notice goes with it.
    if (config->getShowAdult())
        config->setShowAdult(false);
    hideNetworkError();
}

// Runs after the first show and again from onTryAgain while there is no view. It ends in one of
// three states: the offline page when there is no address, an empty area when the engine is
// unavailable, or a hidden view with the loading sign running.
void MusicHomePage::createHomeWebView()
{
    // The preload serves only until this point, so it is dropped before any of the early returns.
    m_enginePreload.reset();
    const QString url = CefBridge::pageUrl(HomePageKind);
    // No page server: there is no page to show, and no reason to start the web engine.
    if (url.isEmpty()) {
        setLoading(false);
        m_offline->show();
        return;
    }
    CefBridge* bridge = CefBridge::instance();
    // Without the web engine (no display, or no OpenGL) the page simply has no embedded part.
    if (!bridge || !CefViewWidget::isBrowserAvailable()) {
        setLoading(false);
        return;
    }
    m_offline->hide();
    setLoading(true);
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    const int id = bridge->newViewId(false);
    m_webView = new CefViewWidget(url, &setting, HomePageKind, m_ui->cef_view_wid);
    // The view carries its id before it is registered with the bridge further down; keep that
    // order.
    m_webView->setViewId(id);
    // Out of sight until its page is there: the loading state stands in for it meanwhile.
    m_webView->hide();
    connect(m_webView, &CefViewWidget::sLoadFinished, bridge, &CefBridge::onLoadFinished);
    connect(m_webView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    connect(m_webView, &CefViewWidget::sPageReached, this, &MusicHomePage::onHomePageReached);
    m_ui->cef_view_wid->layout()->addWidget(m_webView);
    bridge->registerAppView(m_webView);
    qDebug() << "[MusicHomePage] web page made";
}

// Ends every load attempt, the first and each retry: the loading sign stops, and exactly one of
// the web view and the offline page is left switched on.
void MusicHomePage::onHomePageReached(bool reached)
{
    // The engine's own error page stays behind the offline state.
    setLoading(false);
    // The engine fails a page the same way whether the server answered an error or not at all;
    // only the first is worth telling the user to check the connection for.
    if (!reached && m_webView) {
        // A fresh failure starts with no known answer (-1) until the probe reports. If the offline
        // page is already up, its status is kept, so this test must come before the page is made
        // visible below.
        if (m_offline->isHidden())
            m_offline->setAnswerStatus(-1);
        m_answerProbe->start(QUrl(CefBridge::pageUrl(HomePageKind)));
    }
    m_offline->setVisible(!reached);
    if (m_webView)
        m_webView->setVisible(reached);
}

// Without a view the whole creation is attempted again; otherwise the existing view is sent back
// to the address, read anew in case it has changed. The outcome arrives in onHomePageReached.
void MusicHomePage::onTryAgain()
{
    if (!m_webView) {
        createHomeWebView();
        return;
    }
    const QString url = CefBridge::pageUrl(HomePageKind);
    if (url.isEmpty())
        return;
    m_offline->hide();
    setLoading(true);
    m_webView->navigateToUrl(url);
}

void MusicHomePage::onContentsSizeChanged(int pageId, QSizeF size)
{
    qDebug() << "content" << size;
    // The bridge reports sizes for other pages as well; only the home page may resize this area.
    if (pageId != HomePageKind)
        return;
    m_ui->cef_view_wid->show();
    // With the block at 1500, a content height of 1800 raises the minimum to 1800, 1200 changes
    // nothing, and 900 lowers the minimum to 900. The comparison uses the block's current height,
    // not its minimum.
    if (size.height() > m_ui->homeBlockWd->height() || size.height() < 1000)
        m_ui->homeBlockWd->setMinimumHeight(int(size.height()));
}

void MusicHomePage::onPageScrolled(int direction, int position)
{
    Q_UNUSED(position)
    QScrollBar* bar = m_ui->scrollArea->verticalScrollBar();
    // Each report moves the outer scroll area by a fixed 25 pixels, down for a negative direction
    // and up otherwise: from 100, -1 gives 125 and 1 gives 75. The scroll bar itself keeps the
    // value within its range.
    bar->setValue(bar->value() + (direction < 0 ? 25 : -25));
}

// Works in passes. Pictures already on disk are shown at once and missing ones are requested; when
// the last request has finished the function runs again and finds the new files. A failed picture
// is remembered as requested, so the passes come to an end.
void MusicHomePage::loadHomePageAdBanners()
{
    if (!m_coverManager)
        m_coverManager = new QNetworkAccessManager(this);
    const QJsonObject config = AppUrl::instance()->homePageAd();
    // With the configured banners off, only their two labels are hidden; the band itself is left
    // to onAdInfoUpdate.
    if (!config.value(QStringLiteral("show")).toBool()) {
        m_ui->homeAdPic_2->hide();
        m_ui->homeAdPic_3->hide();
        return;
    }
    m_pendingCovers = 0;
    const QJsonArray banners = config.value(QStringLiteral("arry")).toArray();
    for (int i = 0; i < banners.size(); ++i) {
        const QJsonObject banner = banners.at(i).toObject();
        const QString url = banner.value(QStringLiteral("url")).toString();
        // The key is spelled as the configuration spells it, like "arry" above; correcting it here
        // would make the lookup return an empty string.
        const QString coverUrl = banner.value(QStringLiteral("converUrl")).toString();
        const int w = banner.value(QStringLiteral("w")).toInt();
        const int h = banner.value(QStringLiteral("h")).toInt();
        const int x = banner.value(QStringLiteral("x")).toInt();
        const int y = banner.value(QStringLiteral("y")).toInt();
        const QString local = StoragePath::getSnapshotPath(coverUrl);
        if (QFileInfo::exists(local)) {
            // The proportions are kept within the given box: a 400 by 100 picture in a box of 200
            // by 100 becomes 200 by 50, while the label still takes the full box.
            const QPixmap pixmap
                = QPixmap(local).scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            StdLabel* label = nullptr;
            const char* clickEvent = nullptr;
            if (i == 0) {
                label = m_ui->homeAdPic_2;
                sendEvent("ad_view_home_banner1");
                clickEvent = "ad_click_home_banner1";
            } else if (i == 1) {
                label = m_ui->homeAdPic_3;
                sendEvent("ad_view_home_banner2");
                clickEvent = "ad_click_home_banner2";
            }
            if (label) {
                label->setGeometry(x, y, w, h);
                label->setPixmap(pixmap);
                // A later pass sets up the same label again. Without dropping the earlier
                // connections, one click would open the address and send the event once per pass.
                disconnect(label, &StdLabel::sClicked, nullptr, nullptr);
                connect(label, &StdLabel::sClicked, this, [url, clickEvent] {
                    openWebAddress(url);
                    sendEvent(clickEvent);
                });
            }
            // The band is made to reach the banner's lower edge: y = 10 and h = 120 give 130.
            m_ui->homeAdWd->setFixedHeight(h + y);
            m_ui->homeAdWd->show();
            continue;
        }
        // Each picture is fetched at most once per run, and only from a web address; one that
        // cannot be had leaves its banner out instead of being asked for again and again.
        if (!isWebAddress(coverUrl) || m_requestedCovers.contains(coverUrl))
            continue;
        m_requestedCovers.insert(coverUrl);
        // Replies finish from the event loop, not inside get, so the loop counts all its requests
        // before the first one is subtracted.
        ++m_pendingCovers;
        QNetworkRequest request{QUrl(coverUrl)};
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        // A stalled transfer is aborted after 30 seconds and still emits finished. Without that
        // the counter might not reach zero and the pictures that did arrive would wait for their
        // second pass.
        request.setTransferTimeout(30000);
        QNetworkReply* reply = m_coverManager->get(request);
        connect(reply, &QNetworkReply::finished, this, [this, reply, local] {
            // Deletion is deferred to the event loop, so the reply can still be read below.
            // Calling it first covers the error case as well.
            reply->deleteLater();
            if (reply->error() == QNetworkReply::NoError) {
                QFile file(local);
                if (file.open(QIODevice::WriteOnly))
                    file.write(reply->readAll());
            }
            if (--m_pendingCovers == 0)
                loadHomePageAdBanners();
        });
    }
}

// Chooses what the record shows, in this order: nothing new while configured banners are on, then
// the text anchor, then a picture, and otherwise no band. It may run many times, since account
// changes lead here too.
void MusicHomePage::onAdInfoUpdate()
{
    const AdItemPtr record = Ad::instance()->adItem(QStringLiteral("Home"));
    if (!record)
        return;
    // Kept before the check on the configured banners, so onAdPicClicked works with the newest
    // record in either case.
    m_adItem = record;
    if (AppUrl::instance()->homePageAd().value(QStringLiteral("show")).toBool())
        return;
    if (record->showBanner) {
        // The service's texts are shown as text: the address and the anchor text are escaped.
        m_ui->bannerLab->setTextFormat(Qt::RichText);
        // All three values go into one arg call, which replaces the markers in a single pass.
        // Chained calls would treat a sequence such as %20 in the address as another marker.
        m_ui->bannerLab->setText(
            QStringLiteral("<span style=\"font-family: 'Poppins'; font-size: 12px;\"><a href=\"%1\" style=\"color: "
                           "%3;text-decoration: underline;\">%2</a></span>")
                .arg(record->bannerUrl.toHtmlEscaped(), record->bannerUrlText.toHtmlEscaped(),
                     QLatin1String(Accent)));
        m_ui->bannerLab->show();
        sendEvent("ad_view_home_anchor");
        return;
    }
    const QString bannerFile = record->newProductBannerUrl;
    // Despite its name the field is used as a local path, so the picture appears only once that
    // file exists.
    if (!bannerFile.isEmpty() && QFileInfo(bannerFile).isFile()) {
        const int available = m_ui->widget->width();
        // A width of 0 means the space left after pointX: with 1000 available and pointX at 200
        // the picture is 800 wide and starts at x = 100. A given width of 600 starts at 200, and
        // pointX then plays no part.
        const int width = record->width != 0 ? record->width : available - record->pointX;
        m_ui->homeAdPic->setGeometry((available - width) / 2, record->pointY, width, record->height);
        m_ui->homeAdPic->setPixmap(QPixmap(bannerFile));
        m_ui->homeAdWd->setFixedHeight(record->pointY + record->height);
        m_ui->homeAdWd->show();
        m_ui->bannerLab->hide();
        return;
    }
    m_ui->homeAdWd->hide();
}

void MusicHomePage::onAdPicClicked()
{
    if (!m_adItem)
        return;
    // The click is counted before the target is examined, so it is reported even when the address
    // is refused or the click type is unknown.
    sendEvent("ad_click_home_banner");
    const QString target = m_adItem->url;
    // Type 0 hands the address to openUrl, while 1 and 2 open it through Pages in two different
    // ways. Each route checks the address first, and other values do nothing.
    switch (m_adItem->clickType) {
    case 0:
        openWebAddress(target);
        break;
    case 1:
        if (isWebAddress(target))
            Pages::instance()->browseUrl(target, false);
        break;
    case 2:
        if (isWebAddress(target))
            Pages::instance()->openFrameUrl(target);
        break;
    default:
        break;
    }
}

void MusicHomePage::onUserInfoUpdate(int type)
{
    Q_UNUSED(type)
    onAdInfoUpdate();
}

void MusicHomePage::onLanguageChangedNotify()
{
    // This restores only the texts from the form. Texts set at run time, the tip and the type
    // buttons, must be put back after it, the buttons from their stored names.
    m_ui->retranslateUi(this);
    m_ui->howToDownloadTip->setText(tr("Get a quick start guide"));
    for (QPushButton* button : qAsConst(m_typeButtons))
        button->setText(searchTypeText(button->property("name").toString()));
    // Advertisement data is fetched again only if it had been loaded before; otherwise there is
    // nothing in the old language to replace.
    if (Ad::instance()->isDataLoaded())
        Ad::instance()->reloadAdData();
    hideNetworkError();
}
