/*
 * Carries a result row from the click to the download request. Opening the row asks the engine to
 * parse the page, or feeds a cached reply into the same handler; onParseUtubedlUrl then checks the
 * reply, orders the subtitles, builds audio rows before video rows, picks a default and opens the
 * panel. From there the quality button assembles a request from the checked row and the two
 * combos, while the one-click button needs no parse and queues a batch entry made from the
 * settings. Retry, sign-in, preview, folder, ad and already-downloaded handling work on the same
 * row state.
 */
#include "downloader/views/searchitems/rows/SearchListItemWd.h"

#include "accounts/UserManager.h"
#include "common/core/DebugLog.h"
#include "common/core/JsonText.h"
#include "common/widgets/BubbleTipsWidget.h"
#include "common/widgets/ButtonV2.h"
#include "common/widgets/IconDropdown.h"
#include "common/widgets/StdLabel.h"
#include "common/widgets/StdLoading.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/AppTheme.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/Pages.h"
#include "downloader/app/SystemUtils.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/ui/FolderRefusal.h"
#include "downloader/engine/CefCookiesManage.h"
#include "downloader/engine/Search.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/search/model/ListItemPrivateData.h"
#include "downloader/views/search/model/SearchSafety.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "downloader/views/searchitems/SearchListItemAudioWd.h"
#include "downloader/views/searchitems/SearchListItemQualityWd.h"
#include "downloader/views/searchitems/SearchListItemVideoWd.h"
#include "downloader/views/searchitems/rows/SearchRowCache.h"
#include "downloader/views/searchitems/rows/SearchRowSeams.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Combo entries hold two values: the language key under Qt::UserRole and the link under one of
// these roles. Both numbers lie above Qt::UserRole (256), so they do not collide with Qt's own
// roles.
constexpr int SubtitleUrlRole = 1234;
constexpr int AudioTrackUrlRole = 1235;

// A missing key or a value that is not a string gives an empty string. In the two language slots
// below, the parameter of the same name hides this helper.
QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

// Builds the icon address from the scheme and host of the page. The search starts at index 9, past
// the two slashes of an https prefix (8 characters), so the slash it finds is the one that ends
// the host. An address with no slash after the host gives an empty string.
QString faviconOf(const QString& url)
{
    const int slash = url.indexOf(QLatin1Char('/'), 9);
    return slash < 0 ? QString() : url.left(slash) + QStringLiteral("/favicon.ico");
}

} // namespace

// Every call replaces the awaited id, so a reply to an earlier request no longer matches and is
// dropped by onParseUtubedlUrl. The id is also written to the item's model data when there is any.
void SearchListItemWd::startParse()
{
    const QString url = QUrl::fromEncoded(m_url.toUtf8()).toString();
    m_parseCallbackId = Spindrel::instance()->parseUtubedlUrl(url, 0, 0);
    if (data())
        data()->setParseCallbackId(m_parseCallbackId);
}

// Acts as a toggle with four starting points: a click while parsing cancels, a click on a closed
// failed row only resets it, a click on an open row closes it, and any other click opens the panel
// or starts a parse.
void SearchListItemWd::onSearchItemDownloadBtnClicked()
{
    // Reported once in the life of the row, however often the panel is opened.
    if (!m_moreFormatsReported) {
        m_moreFormatsReported = true;
        SearchViewServices::instance()->sendEvent(QStringLiteral("dl_more_format"));
    }
    // Must come first, because everything below reads m_detail.
    ensureDetailPanel();
    if (isParsing()) {
        collapseDetail();
        return;
    }
    // This click only clears the failure and restores the arrow and the "Download" text; the next
    // click starts a new attempt. Setting the id to 0 makes a late reply of the old parse fail the
    // id check.
    if (isParseFailed() && !isDetailOpen()) {
        setParseFailed(false);
        ui.downloadBtnIcon->setPixmap(SearchRowCache::pixmap(SearchRowCache::editionPath(":/image/download_list_widget/arrow_down_%1.png")));
        setDownloadButton(QCoreApplication::translate("WebParseWd", "Download"));
        m_parseCallbackId = 0;
        return;
    }
    QString buttonText = tr("Cancel");
    claimPopup();
    if (isDetailOpen()) {
        setDetailOpen(false);
        buttonText = QCoreApplication::translate("WebParseWd", "Download");
    } else if (m_rowsReady) {
        // The rows are still there from an earlier reply, so no loading state is needed.
        setDetailOpen(true);
    } else {
        m_detail->loadingBlock->setVisible(true);
        // Must be set before the cached reply is handled below: onParseUtubedlUrl opens the panel
        // or marks a failure only while the row is parsing.
        setParsing(true);
    }
    setDownloadButton(buttonText);
    refreshFolderLabel();
    // The cached reply runs through the normal handler at once. The stored id and the passed id
    // are both 1, so the id check passes. If the rows were built before, the handler returns
    // without touching anything.
    if (data() && data()->hasParseResult()) {
        m_parseCallbackId = 1;
        onParseUtubedlUrl(1, 200, data()->parseResult(), 0, 0);
    }
    // Read again because the cached reply may just have completed the rows. A cached reply that
    // gave no rows leaves the flag false, and a fresh parse is started.
    if (!m_rowsReady)
        startParse();
    if (QListWidget* list = listItem() ? listItem()->listWidget() : nullptr)
        list->scrollToItem(listItem(), QAbstractItemView::EnsureVisible);
    // Taken from the blocks themselves rather than from the branch above, since a cached reply may
    // have switched the panel from loading to open in the meantime.
    const bool open = m_detail->detailBlock->isVisible() || m_detail->loadingBlock->isVisible();
    ui.downloadBtnIcon->setPixmap(SearchRowCache::pixmap(open ? SearchRowCache::editionPath(":/image/download_list_widget/arrow_up_%1.png")
                                               : SearchRowCache::editionPath(":/image/download_list_widget/arrow_down_%1.png")));
}

// Switches the texts of the failure block and of the row's button between signing in and trying
// again. It uses m_detail without a test, so the panel must exist. The remembered mode is what
// onSearchItemRetryBtnClicked acts on.
void SearchListItemWd::setRetryMode(bool login)
{
    m_retryIconHidden = login;
    m_detail->mp3BtnTitle_3->setVisible(!login);
    setDownloadButton(login ? tr("Login") : tr("Retry"));
    m_detail->mp3BtnIcon_3->setText(login ? tr("Login") : tr("Retry"));
    m_detail->label_10->setVisible(login);
    m_detail->label_7->setVisible(!login);
}

// Checks the reply in stages: HTTP status, JSON, the engine's own error code, then whether there
// is any media. Each failing stage sets the id back to 0, which the retry button requires before
// it does anything. The failed state itself is set only while the row is parsing, so a row the
// user has cancelled does not turn into a failed one. Only a reply that passes all stages builds
// rows, and it does so once.
void SearchListItemWd::onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx)
{
    Q_UNUSED(page)
    Q_UNUSED(downloadIdx)
    if (callbackId != m_parseCallbackId || m_rowsBuilt)
        return;
    // Kept false until the end of the build, so a half-built panel never counts as ready.
    m_rowsReady = false;
    setDetailHeight(0);
    ensureDetailPanel();
    if (httpcode != 200) {
        m_parseCallbackId = 0;
        if (isParsing()) {
            setParseFailed(true);
            setRetryMode(false);
        }
        return;
    }
    QJsonObject reply;
    if (parseJsonObject(response, reply) != 0) {
        m_parseCallbackId = 0;
        if (isParsing())
            setParseFailed(true);
        return;
    }
    const QString error = reply.value(QLatin1String("code")).toObject().value(QLatin1String("error")).toString();
    // "0000" is the code for success. The two codes compared below put the panel into login mode,
    // and any other code, including a missing one, into plain retry mode.
    if (error != QLatin1String("0000")) {
        m_parseCallbackId = 0;
        if (isParsing())
            setParseFailed(true);
        setRetryMode(error == QLatin1String("10003") || error == QLatin1String("100032"));
        return;
    }
    const QJsonObject replyData = reply.value(QLatin1String("data")).toObject();
    setMetaText(replyData);
    const QJsonArray audios = replyData.value(QLatin1String("audios")).toArray();
    const QJsonArray videos = replyData.value(QLatin1String("videos")).toArray();
    const QJsonArray images = replyData.value(QLatin1String("images")).toArray();
    // A value set earlier by the list is kept. Otherwise the richest kind present wins: videos
    // give 3 even when audios are there too, then audios give 1, then images 4.
    if (m_mediaBit == -1)
        m_mediaBit = !videos.isEmpty() ? 3 : !audios.isEmpty() ? 1 : !images.isEmpty() ? 4 : -1;
    if (audios.isEmpty() && videos.isEmpty() && images.isEmpty()) {
        m_parseCallbackId = 0;
        if (isParsing())
            setParseFailed(true);
        return;
    }
    // Set before any widget is added, so from here on a second reply is dropped instead of
    // appending the same rows again.
    m_rowsBuilt = true;
    orderSubtitles(replyData.value(QLatin1String("subtitles")).toArray());
    // The panel height is a sum: 90 as the base, 22 for each selector line shown, plus the height
    // of the quality area. With subtitles, audio tracks and a quality area of 200, that is 90 + 22
    // + 22 + 200 = 334.
    int height = 90;
    if (!m_orderedSubtitles.isEmpty()) {
        fillSubtitles();
        height += 22;
    }
    m_detail->subtitleConWd->setVisible(!m_orderedSubtitles.isEmpty());
    // The four fields are working state of the build below and must be cleared before the first
    // row is added.
    m_anyChecked = false;
    m_lastCheckButton = nullptr;
    m_defaultChecked = nullptr;
    m_audioHint = false;
    // Runs even for an empty list, since it then adds the two stand-by mp3 rows. Running before
    // the video rows also gives audio the first chance at the default check.
    buildAudioRows(audios);
    if (!videos.isEmpty())
        buildVideoRows(videos);
    if (!m_audioHint)
        m_detail->audioTrackWd->hide();
    // Asks isHidden rather than isVisible: the panel may not be on screen yet, and isVisible would
    // then be false even for a line that is going to be shown.
    if (!m_detail->audioTrackWd->isHidden())
        height += 22;
    auto* qualityLayout = static_cast<QHBoxLayout*>(m_detail->qualityWd->layout());
    // Added after the audio and video columns so that the spare width collects on their right. The
    // layout takes ownership of the spacer.
    qualityLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Measured only now, when all columns are in the layout; an earlier size hint would miss some
    // of them.
    const int qualityHeight = qualityLayout->sizeHint().height();
    height += qualityHeight;
    m_detail->qualityWd->setFixedHeight(qualityHeight);
    setDetailHeight(height);
    // Reached when no row took the default, for example an audio-only result while useMP4 is on.
    // The last row added is checked, so the download button has a row to work with.
    if (!m_anyChecked && m_lastCheckButton)
        m_lastCheckButton->setChecked(true);
    m_rowsReady = true;
    // If the user cancelled during the parse, the panel stays closed, but the rows are kept and
    // the next click opens them directly.
    if (isParsing())
        setDetailOpen(true);
    if (m_defaultChecked)
        setRepeatDown(SearchViewServices::instance()->isDownloaded(m_url, m_defaultChecked->format()));
}

// Moves the first entry named "English", in any letter case, to the front and keeps the order of
// the rest: French, English, German becomes English, French, German. Without such an entry,
// english stays -1, no index is skipped and the order is unchanged.
void SearchListItemWd::orderSubtitles(const QJsonArray& subtitles)
{
    m_orderedSubtitles = QJsonArray();
    int english = -1;
    for (int i = 0; i < subtitles.size(); ++i) {
        if (subtitles.at(i).toObject().value(QLatin1String("showname")).toString().toLower()
            == QLatin1String("english")) {
            english = i;
            m_orderedSubtitles.append(subtitles.at(i));
            break;
        }
    }
    for (int i = 0; i < subtitles.size(); ++i) {
        if (i != english)
            m_orderedSubtitles.append(subtitles.at(i));
    }
}

// Expects at least one subtitle, because its last fallback selects position 1. The choice goes by
// the saved language: "None" or nothing saved selects "None", then comes a matching abbreviation,
// then "en", then the first subtitle.
void SearchListItemWd::fillSubtitles()
{
    IconDropdown* combo = m_detail->subtitlesCombo;
    combo->clear();
    // Gets no link under SubtitleUrlRole, so choosing it gives a request with an empty subtitle
    // address.
    combo->addOption(QStringLiteral("None"), QStringLiteral("None"));
    const QString saved = Config::instance()->getSearchSubtitleLanguage();
    int match = -1;
    int englishPosition = -1;
    for (int i = 0; i < m_orderedSubtitles.size(); ++i) {
        const QJsonObject subtitle = m_orderedSubtitles.at(i).toObject();
        // Shifted by one because "None" holds position 0; the link must be attached to the entry
        // just added.
        const int position = i + 1;
        const QString abbr = text(subtitle, "abbr");
        combo->addOption(text(subtitle, "showname"), abbr);
        combo->setItemData(position, text(subtitle, "url"), SubtitleUrlRole);
        if (saved.compare(abbr, Qt::CaseInsensitive) == 0)
            match = position;
        if (abbr.toLower() == QLatin1String("en"))
            englishPosition = position;
    }
    if (saved == QLatin1String("None") || saved.isEmpty())
        combo->setCurrentIndex(0);
    else if (match >= 0)
        combo->setCurrentIndex(match);
    else
        combo->setCurrentIndex(englishPosition >= 0 ? englishPosition : 1);
}

// Places the row and registers its button in the shared group, so that checkedQualityRow looks at
// audio and video rows alike.
void SearchListItemWd::addQualityRow(QWidget* container, SearchListItemQualityWd* row)
{
    container->layout()->addWidget(row);
    m_qualityButtons->addButton(row->button());
    m_lastCheckButton = row->button();
}

// Gives the default to the first row that qualifies. With useMP4 on, audio rows are passed over
// and the first video row gets it; with it off, the first audio row does, because audio rows are
// built first.
void SearchListItemWd::applyDefaultCheck(SearchListItemQualityWd* row, bool audio)
{
    if (audio && AppInfo::instance()->useMP4())
        return;
    if (m_anyChecked)
        return;
    row->button()->setChecked(true);
    m_anyChecked = true;
    m_defaultChecked = row;
}

// Fills the audio column and, when the entries name their tracks, the audio track combo. One reply
// entry can therefore add a quality row, a combo entry, or both.
void SearchListItemWd::buildAudioRows(const QJsonArray& audios)
{
    auto* container = new QWidget(this);
    m_detail->qualityWd->layout()->addWidget(container);
    container->setMinimumWidth(250);
    auto* layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SearchListItemAudioWd(container));
    // With no audio in the reply, 320k and 128k mp3 rows are offered without a link. Choosing one
    // ends in startQuickDownload(1, 320) or (1, 128), so the queue gets the page address instead
    // of a media link. m_audioHint stays false and the track selector is hidden.
    if (audios.isEmpty()) {
        const struct
        {
            const char* quality;
            bool high;
        } fallbacks[] = {{"320k", true}, {"128k", false}};
        for (const auto& fallback : fallbacks) {
            auto* row = new SearchListItemQualityWd(container);
            row->setFileSize(QStringLiteral("--"));
            row->setExt(QStringLiteral("mp3"));
            row->setQuality(1, fallback.high, QLatin1String(fallback.quality));
            row->setUrl(QString());
            addQualityRow(container, row);
            applyDefaultCheck(row, true);
        }
        layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
        return;
    }
    IconDropdown* combo = m_detail->audioTrackCombo;
    combo->clear();
    // Carries no link, so while it is selected a request uses the link of the chosen quality row.
    combo->addOption(QCoreApplication::translate("LanguageTables", "Original Audio"), QStringLiteral("Original Audio"));
    const QString saved = Config::instance()->getSearchAudioTrackLanguage();
    QStringList trackNames;
    int savedMatch = -1;
    int original = -1;
    bool m4aTaken = false;
    for (const QJsonValue& value : audios) {
        const QJsonObject audio = value.toObject();
        const QString ext = text(audio, "ext");
        const QString trackName = text(audio, "format_note");
        if (!trackName.isEmpty()) {
            trackNames.append(trackName);
            combo->addOption(trackName, trackName);
            // The entry just added is the last one, whatever was put in before it.
            const int position = combo->count() - 1;
            combo->setItemData(position, text(audio, "url"), AudioTrackUrlRole);
            if (!saved.isEmpty() && trackName.contains(saved, Qt::CaseInsensitive))
                savedMatch = position;
            if (trackName.contains(QLatin1String("original"), Qt::CaseInsensitive))
                original = position;
        }
        // Only the first m4a entry gets a quality row. Later ones have already added their track
        // name to the combo above, so their languages can still be chosen there.
        if (ext.compare(QLatin1String("m4a"), Qt::CaseInsensitive) == 0) {
            if (m4aTaken)
                continue;
            m4aTaken = true;
        }
        auto* row = new SearchListItemQualityWd(container);
        row->setFileSize(text(audio, "fileSize"));
        row->setExt(ext);
        row->setQuality(1, audio.value(QLatin1String("hd")).toBool(), text(audio, "formatNote"));
        row->setUrl(text(audio, "url"));
        addQualityRow(container, row);
        applyDefaultCheck(row, true);
    }
    // The reply names the original track itself, so the general entry at 0 is dropped and the
    // remembered positions move down by one. With the general entry at 0, an original track at 1
    // and a saved French track at 2, French ends up at 1 and is selected there.
    if (original >= 0) {
        combo->removeItem(0);
        --original;
        if (savedMatch >= 0)
            --savedMatch;
    }
    // The saved language wins, then the track marked as original, then the first entry. With no
    // track names at all, nothing is selected here.
    if (savedMatch >= 0)
        combo->setCurrentIndex(savedMatch);
    else if (!trackNames.isEmpty())
        combo->setCurrentIndex(original >= 0 ? original : 0);
    m_audioHint = !trackNames.isEmpty();
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// Builds the video column inside a scroll area. The container is created without a parent because
// setWidget hands it to the area, which then owns it.
void SearchListItemWd::buildVideoRows(const QJsonArray& videos)
{
    auto* area = new QScrollArea(this);
    area->setStyleSheet(QStringLiteral("border: 0; background-color: transparent;"));
    area->setMinimumWidth(250);
    area->setWidgetResizable(true);
    m_detail->qualityWd->layout()->addWidget(area);
    auto* container = new QWidget;
    auto* layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SearchListItemVideoWd(container));
    for (const QJsonValue& value : videos) {
        const QJsonObject video = value.toObject();
        const bool audioExists = video.value(QLatin1String("audio_exist")).toBool();
        auto* row = new SearchListItemQualityWd(container);
        row->setExt(text(video, "ext"));
        row->setQuality(2, video.value(QLatin1String("hd")).toBool(), text(video, "formatNote"));
        row->setFileSize(text(video, "fileSize"));
        row->setUrl(text(video, "url"));
        // Filled only for a video without sound of its own. A link here later turns the request
        // from bit 2 into bit 3, meaning video plus a separate audio file.
        row->setOriginAudioUrl(audioExists ? QString() : text(video, "orgin_audio_url"));
        addQualityRow(container, row);
        applyDefaultCheck(row, false);
        QStringList standby;
        for (const QJsonValue& entry : video.value(QLatin1String("standby_items")).toArray())
            standby.append(entry.toObject().value(QLatin1String("url")).toString());
        // The spare links are packed into one string, divided by a double quote, a character that
        // cannot stand unescaped in a URL.
        row->setStandbyUrls(standby.join(QLatin1Char('"')));
    }
    auto* filler = new QWidget(container);
    filler->setMinimumSize(10, 20);
    layout->addWidget(filler);
    area->setWidget(container);
}

// Goes through the button group rather than the layouts, so audio and video rows come back in one
// list. Buttons whose parent is not a quality row are left out. The group must already exist.
QList<SearchListItemQualityWd*> SearchListItemWd::qualityRows() const
{
    QList<SearchListItemQualityWd*> rows;
    for (QAbstractButton* button : m_qualityButtons->buttons()) {
        if (auto* row = qobject_cast<SearchListItemQualityWd*>(button->parentWidget()))
            rows.append(row);
    }
    return rows;
}

SearchListItemQualityWd* SearchListItemWd::checkedQualityRow() const
{
    for (QAbstractButton* button : m_qualityButtons->buttons()) {
        if (button->isChecked())
            return qobject_cast<SearchListItemQualityWd*>(button->parentWidget());
    }
    return nullptr;
}

// Works only after a failure and with no parse pending. In login mode it may open a sign-in page
// and then returns the row to its untouched state, so the user starts the download again; in retry
// mode it parses again at once.
void SearchListItemWd::onSearchItemRetryBtnClicked()
{
    ensureDetailPanel();
    if (m_parseCallbackId != 0 || !isParseFailed())
        return;
    if (m_retryIconHidden) {
        // The sign-in addresses come from the cached failed reply, so they must be read before
        // clearParseResult below discards it.
        const QJsonObject code = jsonObjectFromString(data() ? data()->parseResult() : QString())
                                     .value(QLatin1String("code"))
                                     .toObject();
        const QString redirectUrl = text(code, "redirect_url");
        const QString sourceUrl = text(code, "source_url");
        QString cookies;
        CefCookiesManage* sites = CefCookiesManage::instance();
        // Only a web page of the site that asked for the login, or the sign-in page the engine
        // names for that site, is opened.
        const bool known = SearchSafety::isWebAddress(redirectUrl)
            && (SearchSafety::isSameSite(redirectUrl, sourceUrl) || sites->isEngineLoginPage(redirectUrl, sourceUrl));
        // A sign-in page is requested only when no login cookies are obtained for this address;
        // otherwise the row is just reset. An address that fails the check above is answered with
        // a toast, and an empty one with nothing.
        if (!sites->getLoginCookies(redirectUrl, cookies)) {
            if (known) {
                sites->requestWebLogin(redirectUrl, sourceUrl, QString(), CefCookiesManage::OperateParseItem, -1);
            } else if (!redirectUrl.isEmpty()) {
                SearchRowSeams::showToast(parentWidget(), false,
                    QCoreApplication::translate("RequestLoginWd",
                        "This sign-in page was not opened: it is not a page of the site you searched."),
                    toastBand());
            }
        }
        // Without this, the next click would feed the same failed reply into the handler again.
        if (data())
            data()->clearParseResult(false);
        setParseFailed(false);
        m_parseCallbackId = 0;
        resetState(true);
        setAdShown(false);
        ui.downloadBtnIcon->setPixmap(SearchRowCache::pixmap(SearchRowCache::editionPath(":/image/download_list_widget/arrow_down_%1.png")));
        setDownloadButton(QCoreApplication::translate("WebParseWd", "Download"));
        return;
    }
    // Set before the request so that the reply may open the panel or mark a new failure.
    setParsing(true);
    startParse();
}

// Starts the preview in this row, or stops it when it already runs here. The player container is
// one widget shared between rows, and previewHost records which row has it.
void SearchListItemWd::onSearchItemPlayBtnClicked()
{
    ensureDetailPanel();
    if (isPreviewing()) {
        stopPreview();
        return;
    }
    claimPreview();
    ui.searchItemPlayBtn->setIcon(SearchRowCache::icon(QStringLiteral(":/image/downloaded_stop@2x.png")));
    if (std::shared_ptr<SearchItemSharedState> shared = sharedState()) {
        shared->previewHost = this;
        if (QWidget* player = shared->previewContainer) {
            // Adding the widget to this layout also gives it a new parent, so it moves here from
            // wherever it was shown before.
            m_detail->moviePlayerBlock->layout()->addWidget(player);
            player->show();
        }
    }
    SearchViewServices::instance()->sendEvent(
        QStringLiteral("User"), QStringLiteral("search_result_preview"), QStringLiteral("view_time"), m_duration);
    setPreviewing(true);
    // The preview page gets only a site's https embed address, never the reply's HTML.
    const QString address = SearchSafety::previewAddress(m_player, m_url);
    qDebug() << "[Player]" << SearchSafety::withoutQuery(address);
    SearchViewServices::instance()->showPreview(address);
    if (QListWidget* list = listItem() ? listItem()->listWidget() : nullptr) {
        // Brings the item below to the bottom edge, which leaves room for this row and its player
        // above it. The last row has no item below, as item() returns null past the end, and is
        // used itself.
        const int row = list->row(listItem());
        QListWidgetItem* below = list->item(row + 1);
        list->scrollToItem(below ? below : listItem(), QAbstractItemView::PositionAtBottom);
    }
}

void SearchListItemWd::onSubtitlesCheckBtnToggled(bool bToggled)
{
    ensureDetailPanel();
    Config::instance()->setSearchIsDownloadSubtitles(bToggled);
}

// Runs when a language is picked and saves the entry's key rather than its shown name.
// fillSubtitles compares that key with the abbreviations of the next result. A text that is not in
// the combo changes nothing.
void SearchListItemWd::onSubtitlesLanguageChanced(QString text)
{
    if (!m_detail)
        return;
    const int index = m_detail->subtitlesCombo->findText(text, Qt::MatchExactly);
    if (index >= 0)
        Config::instance()->setSearchSubtitleLanguage(m_detail->subtitlesCombo->itemData(index).toString());
}

// The saved value is later searched for inside the track names, so a name that merely contains it
// is selected too.
void SearchListItemWd::onAudioTrackLanguageChanced(QString text)
{
    if (!m_detail)
        return;
    const int index = m_detail->audioTrackCombo->findText(text, Qt::MatchExactly);
    if (index >= 0)
        Config::instance()->setSearchAudioTrackLanguage(m_detail->audioTrackCombo->itemData(index).toString());
}

// "320k" with type 1 gives 320, "1080p60" with type 2 gives 1080, and "720" without a letter gives
// 720. The letter is matched in lower case only, and other types convert the whole text.
int SearchListItemWd::qualityNumber(int type, const QString& quality)
{
    QString number = quality;
    if (type >= 1 && type <= 3) {
        const QChar letter = type == 1 ? QLatin1Char('k') : QLatin1Char('p');
        const int at = quality.indexOf(letter);
        if (at >= 0)
            number = quality.left(at);
    }
    bool ok = false;
    const int value = number.toInt(&ok);
    return ok ? value : 0;
}

// Both download routes pass the folder the file would go to and stop silently on false.
bool SearchListItemWd::checkDiskSpace(const QString& folder) const
{
    Q_UNUSED(folder)
    // The low-disk-space reminder is switched off in this edition (Config::skipDiskFullTip).
    return true;
}

// Turns the checked row, the combos and the stored fields into one request. The outer object
// describes the item, and downloadInfo inside it holds the links, split into audio, video or image
// parts according to bit.
void SearchListItemWd::onSearchItemQualityDownloadBtnClicked()
{
    ensureDetailPanel();
    // A first guess from the kind of media; the format of the checked row replaces it below.
    QString ext = m_mediaBit == 1 ? QStringLiteral("mp3")
        : (m_mediaBit == 2 || m_mediaBit == 3) ? QStringLiteral("mp4")
        : m_mediaBit == 4 ? QStringLiteral("jpg")
                          : QString();
    bool sizeOk = false;
    const qlonglong totalSize = m_fileSize.toLongLong(&sizeOk);
    const QString saveLocation = m_hasOwnFolder ? m_ownFolder : QString();
    if (!checkDiskSpace(saveLocation.trimmed().isEmpty() ? StoragePath::instance()->getLocation(false) : saveLocation))
        return;
    // Entries without a link, such as "None", give empty strings here, and the code below reads an
    // empty track link as "use the row's own audio".
    const QString subtitleUrl = m_detail->subtitlesCombo->currentData(SubtitleUrlRole).toString();
    const QString subtitleLanguage = m_detail->subtitlesCombo->currentData(Qt::UserRole).toString();
    const QString trackUrl = m_detail->audioTrackCombo->currentData(AudioTrackUrlRole).toString();
    const QString trackLanguage = m_detail->audioTrackCombo->currentData(Qt::UserRole).toString();

    QJsonObject json;
    json.insert(QStringLiteral("name"), m_title);
    json.insert(QStringLiteral("duration"), m_duration);
    json.insert(QStringLiteral("saveLocation"), saveLocation);
    json.insert(QStringLiteral("totalSize"), sizeOk ? totalSize : 0);
    json.insert(QStringLiteral("subtitles"), subtitleUrl);
    json.insert(QStringLiteral("downloadUrl"), m_url);
    json.insert(QStringLiteral("thumbnail"), m_thumbnailUrl);
    json.insert(QStringLiteral("playlistTitle"), data() ? data()->playlistTitle() : QString());
    json.insert(QStringLiteral("searchType"), data() ? data()->searchType() : QString());

    int bit = 0;
    int quality = 0;
    QString mediaUrl;
    QString audioUrl;
    QString standby;
    if (SearchListItemQualityWd* row = checkedQualityRow()) {
        bit = row->mediaType();
        quality = qualityNumber(bit, row->quality());
        mediaUrl = row->url();
        audioUrl = row->originAudioUrl();
        ext = row->format();
        standby = row->standbyUrls();
        // A silent video needs two files. A 1080p row with its own audio link becomes bit 3: the
        // video part with quality 1080 and an audio part with quality 0.
        if (bit == 2 && !audioUrl.isEmpty())
            bit = 3;
    }
    json.insert(QStringLiteral("ext"), ext);
    // Queued as a batch row, which tells its track itself.
    if (mediaUrl.isEmpty() && ext == QLatin1String("mp3")) {
        // Leaves before the event, the log and the saving of the chosen languages, which belong to
        // the direct route only.
        startQuickDownload(1, quality);
        return;
    }
    SearchViewServices::instance()->sendEvent(
        trackUrl.isEmpty() ? QStringLiteral("dl_original_audio") : QStringLiteral("dl_other_audio"));
    QJsonObject info;
    info.insert(QStringLiteral("bit"), bit);
    if (bit == 1 || bit == 3) {
        QJsonObject audio;
        // A track chosen in the combo takes precedence over the link of the row, both for plain
        // audio and for the sound of a silent video.
        if (bit == 1)
            audio.insert(QStringLiteral("link"), trackUrl.isEmpty() ? mediaUrl : trackUrl);
        else
            audio.insert(QStringLiteral("link"), trackUrl.isEmpty() ? audioUrl : trackUrl);
        audio.insert(QStringLiteral("quality"), bit == 1 ? quality : 0);
        info.insert(QStringLiteral("audio"), audio);
    }
    if (bit == 2 || bit == 3) {
        QJsonObject video;
        video.insert(QStringLiteral("link"), mediaUrl);
        video.insert(QStringLiteral("quality"), quality);
        video.insert(QStringLiteral("bkUrls"), standby);
        info.insert(QStringLiteral("video"), video);
    }
    if (bit == 4) {
        QJsonObject image;
        image.insert(QStringLiteral("link"), mediaUrl);
        image.insert(QStringLiteral("quality"), quality);
        info.insert(QStringLiteral("image"), image);
    }
    info.insert(QStringLiteral("meta"), jsonObjectFromString(m_metaText));
    json.insert(QStringLiteral("downloadInfo"), info);
    qDebug().noquote() << "[downloadInfo]"
                       << QString::fromUtf8(
                              QJsonDocument(SearchSafety::withoutQueries(json)).toJson(QJsonDocument::Compact));
    // Remembers both selections so that the next result opened preselects the same languages.
    Config::instance()->setSearchAudioTrackLanguage(trackLanguage);
    Config::instance()->setSearchSubtitleLanguage(subtitleLanguage);
    SearchViewServices::instance()->downloadFromJson(json);
}

// Uses the format and quality from the settings, not the row checked in the panel. Anything but
// "mp4" counts as audio.
void SearchListItemWd::onQuickDownloadBtnClicked()
{
    const int type = SearchRowCache::downloadFormat() == QLatin1String("mp4") ? 2 : 1;
    const int quality = SearchRowCache::downloadQuality();
    SearchViewServices::instance()->sendEvent(QStringLiteral("dl_one_click"));
    startQuickDownload(type, quality);
}

// A strip 50 pixels high directly above the list, in screen coordinates. For a parent at (100,
// 300) that is 800 wide, it is (100, 250, 800, 50). Without a parent, the row itself is the
// reference.
QRect SearchListItemWd::toastBand() const
{
    const QWidget* host = parentWidget() ? parentWidget() : this;
    const QPoint topLeft = host->mapToGlobal(QPoint(0, 0));
    return QRect(topLeft.x(), topLeft.y() - 50, host->width(), 50);
}

// Builds a batch entry that names only the page, the wanted format and the quality; no media link
// is included, so it can run before any parse.
void SearchListItemWd::startQuickDownload(int type, int quality)
{
    QJsonObject item;
    item.insert(QStringLiteral("checkedTitle"), m_title);
    item.insert(QStringLiteral("checkedUrl"), m_url);
    item.insert(QStringLiteral("checkedQuality"), QString::number(quality));
    if (type == 1) {
        item.insert(QStringLiteral("checkedType"), QStringLiteral("music"));
        item.insert(QStringLiteral("checkedExt"), QStringLiteral("mp3"));
    } else if (type == 2) {
        item.insert(QStringLiteral("checkedType"), QStringLiteral("video"));
        item.insert(QStringLiteral("checkedExt"), QStringLiteral("mp4"));
    } else if (type == 3) {
        item.insert(QStringLiteral("checkedType"), QStringLiteral("image"));
        item.insert(QStringLiteral("checkedExt"), QStringLiteral("png"));
    }
    item.insert(QStringLiteral("needChangeLocation"), m_hasOwnFolder);
    item.insert(QStringLiteral("checkedLocation"), m_ownFolder);
    item.insert(QStringLiteral("checkedNeedSubtitles"), false);
    item.insert(QStringLiteral("duration"), padTimeText(m_duration));
    if (!checkDiskSpace(m_ownFolder.trimmed().isEmpty() ? StoragePath::instance()->getLocation(false) : m_ownFolder))
        return;
    item.insert(QStringLiteral("checkedFavicon"), faviconOf(m_url));
    item.insert(QStringLiteral("checkedDuration"), m_duration);
    item.insert(QStringLiteral("checkedThumbnail"), m_thumbnailUrl);
    item.insert(QStringLiteral("playlistTitle"), data() ? data()->playlistTitle() : QString());
    item.insert(QStringLiteral("searchType"), data() ? data()->searchType() : QString());
    Config* config = Config::instance();
    // The language is sent only when this setting is on; otherwise the key is left out altogether.
    if (config->getSettingsIsHideDownloadSubtitles())
        item.insert(QStringLiteral("subtitleLanguage"), config->getSettingsSubtitleLanguage());
    const QString trackName = config->getSettingsAudiotrackLanguageName();
    // "Original Audio" is the neutral choice and is expressed by leaving the key out.
    if (trackName != QLatin1String("Original Audio"))
        item.insert(QStringLiteral("audioTrackLanguage"), trackName);
    // The entry travels as a batch of one. With the kind unknown (-1) or an image (4), nothing is
    // queued and the toast appears instead.
    if (m_mediaBit >= 1 && m_mediaBit <= 3) {
        QJsonObject batch;
        batch.insert(QStringLiteral("url"), QJsonArray{item});
        SearchViewServices::instance()->batchDownload(batch, true);
        return;
    }
    SearchRowSeams::showToast(parentWidget(), false, tr("Failed to add."), toastBand());
}

// Changes the storage folder itself, not just the one for this row. Cancelling the dialog, or
// choosing a folder that FolderRefusal turns down, leaves everything as it was.
void SearchListItemWd::onSearchItemChangeBtnClicked()
{
    ensureDetailPanel();
    const QString chosen = SearchRowSeams::chooseFolder(this, tr("Change saved Folder"), m_saveFolderText);
    if (chosen.isEmpty() || FolderRefusal::refuseUnwritable(chosen, this))
        return;
    // Ends the path with exactly one added slash when it has none, so that the comparison with the
    // storage folder below compares like with like.
    const QString path = chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/');
    StoragePath::instance()->setLocation(path);
    SearchViewServices::instance()->sendEvent(
        QStringLiteral("User"), QStringLiteral("set_chage_location"), QStringLiteral("id"), QStringLiteral("Search"));
    m_saveFolderText = path;
    m_detail->searchItemPathLabel->setText(elideMiddle(path, m_detail->searchItemPathLabel->font(), 310));
    m_hasOwnFolder = true;
    m_ownFolder = path;
    // Compared after setLocation. When the storage reports the same path, the row needs no folder
    // of its own and goes back to following the settings.
    if (path == StoragePath::instance()->getLocation(false)) {
        m_hasOwnFolder = false;
        m_ownFolder.clear();
    }
}

void SearchListItemWd::onSearchItemTitleClicked()
{
    if (SearchSafety::isWebAddress(m_url))
        Pages::instance()->browseUrl(m_url, true);
}

// Only the row numbered 1 shows the banner. Without a record the row stays as it is; a record
// without a picture hides the ad block. It can run repeatedly and then simply applies the current
// record.
void SearchListItemWd::onAdInfoUpdate()
{
    if (m_rowNumber != 1)
        return;
    const AdItemPtr record = Ad::instance()->adItem(QStringLiteral("SearchResultList"));
    if (!record)
        return;
    m_adItem = record;
    SearchViewServices::instance()->sendEvent(QStringLiteral("ad_view_search_result_banner"));
    if (record->newProductBannerUrl.isEmpty()) {
        setAdShown(false);
        return;
    }
    ensureDetailPanel();
    // A width of 0 means "up to the right edge": in a row 800 wide with pointX 20, the picture
    // gets 780.
    const int width = record->width != 0 ? record->width : this->width() - record->pointX;
    const QString file = record->newProductBannerUrl;
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        m_detail->adPic->setGeometry(record->pointX, record->pointY, width, record->height);
        m_detail->adPic->setFixedSize(width, record->height);
        m_detail->adPic->setScaledContents(true);
        m_detail->adPic->setPixmap(QPixmap(file));
    }
    // Includes the offset above the picture, so that its lower part is not cut off.
    m_detail->adBlock->setFixedHeight(record->pointY + record->height);
    setAdShown(true);
    SearchViewServices::instance()->sendEvent(Ad::instance()->isSearchKeyword
            ? QStringLiteral("ad_view_search_keywords_result_banner")
            : QStringLiteral("ad_view_search_url_result_banner"));
}

// The record's clickType picks how the address opens, and a value other than 0 to 2 opens nothing.
// The click events are sent in every case where a record exists.
void SearchListItemWd::onAdPicClicked()
{
    if (!m_adItem)
        return;
    // Ad addresses come from a service: only web addresses are opened.
    if (SearchSafety::isWebAddress(m_adItem->url)) {
        switch (m_adItem->clickType) {
        case 0:
            openUrl(m_adItem->url);
            break;
        case 1:
            Pages::instance()->browseUrl(m_adItem->url, false);
            break;
        case 2:
            Pages::instance()->openFrameUrl(m_adItem->url);
            break;
        default:
            break;
        }
    }
    SearchViewServices* services = SearchViewServices::instance();
    services->sendEvent(
        QStringLiteral("Conversion"), QStringLiteral("ad_click"), QStringLiteral("ad_id"), QStringLiteral("search_result_banner"));
    services->sendEvent(Ad::instance()->isSearchKeyword ? QStringLiteral("ad_click_search_keywords_result_banner")
                                                        : QStringLiteral("ad_click_search_url_result_banner"));
}

void SearchListItemWd::onUserInfoUpdate(int type)
{
    Q_UNUSED(type)
    onAdInfoUpdate();
}

// The label lives in the panel, so there is nothing to update before the panel exists.
void SearchListItemWd::onUseLocation(int locationId, QString location)
{
    Q_UNUSED(locationId)
    if (m_detail)
        m_detail->searchItemPathLabel->setText(elideMiddle(location, m_detail->searchItemPathLabel->font(), 356));
}

// Updates the already-downloaded mark to the format of the quality row just clicked, since the
// same page may have been fetched in one format but not in another.
void SearchListItemWd::onQuickBtnClick(QAbstractButton* button)
{
    auto* row = qobject_cast<SearchListItemQualityWd*>(button ? button->parentWidget() : nullptr);
    if (!row)
        return;
    setRepeatDown(SearchViewServices::instance()->isDownloaded(m_url, row->format()));
}

// A hidden checkbox is read as "not in batch selection". In that case the quality row checked in
// the panel decides the format, and the passed format serves only when there is no such row.
void SearchListItemWd::onUpdateRepeatDownTag(QString format)
{
    QString used = format;
    if (m_detail && ui.batchItemCheckbox->isHidden()) {
        if (SearchListItemQualityWd* row = checkedQualityRow())
            used = row->format();
    }
    setRepeatDown(SearchViewServices::instance()->isDownloaded(m_url, used));
}

// Follows a change of the one-click format in the button text. While the batch checkbox is shown,
// the already-downloaded mark is left alone.
void SearchListItemWd::onFastDownloadFormatChanged()
{
    const QString format = SearchRowCache::downloadFormat().toLower();
    ui.mp3BtnText->setText(format);
    if (!ui.batchItemCheckbox->isHidden())
        return;
    setRepeatDown(SearchViewServices::instance()->isDownloaded(m_url, format));
}
