/*
 * Implements a video row of the result list: its texts, thumbnail, batch checkbox, quick download
 * tip and fold-out detail panel. The constructor builds the fixed part and connects the row to
 * shared services, while the panel is created on the first call to ensureDetailPanel(). The base
 * class holds the state flags (parsing, failed, open, previewing, batch), and updateRowLayout()
 * turns them into a height and a set of visible blocks, so it has to run after a flag changes.
 * Thumbnails arrive through a signal with a request id and are remembered by row uuid in a cache
 * shared between rows.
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
#include "downloader/app/ui/WidgetStyle.h"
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

// These colours go into style sheets as text and also through colorFromRgba(), so the notation
// must remain one that both can read.
const char* const Accent = "rgba(185, 125, 255, 1)";
const char* const AccentTint = "rgba(185, 125, 255, 0.08)";
const char* const AccentHover = "rgba(185, 125, 255, 0.7)";
bool isLiveSite(const QString& url)
{
    for (const char* domain : {"youtube.com", "facebook.com", "tiktok.com", "twitch.tv"}) {
        if (url.contains(QLatin1String(domain)))
            return true;
    }
    return false;
}

} // namespace

// One map for the whole process, from row uuid to the path of the image file; the pixels
// themselves are not kept. It is returned by reference so that callers can add to it, and it
// outlives the rows, which lets a rebuilt row show its picture without a new request. There is no
// lock, so keep its use on the GUI thread.
QHash<int, QString>& SearchListItemWd::thumbnailCache()
{
    static QHash<int, QString> cache;
    return cache;
}

SearchListItemWd::SearchListItemWd(int siteType, QListWidgetItem* item, ListItemPrivateData* data, QWidget* parent)
    : BaseSearchItemObject(siteType, item, data, parent)
{
    ui.setupUi(this);
    ui.searchItemDuration->setScaledContents(true);
    // The checkbox lets mouse events through to the widget beneath it, so a click on it does not
    // toggle it. Its state changes through toggleChecked(), setChecked(), onChecked() and
    // onCheckedChange().
    ui.batchItemCheckbox->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_qualityButtons = new QButtonGroup(this);
    // Exclusive: checking one quality button unchecks the one chosen before it.
    m_qualityButtons->setExclusive(true);
    ui.searchItemDescBtn->hide();

    const QString accent = QLatin1String(Accent);
    ui.mp3BtnText->setStyleSheet(QStringLiteral("color:%1;font-size: 14px;font-weight:460;").arg(accent));
    ui.downloadBtnTitle->setStyleSheet(QStringLiteral("color:%1;font-size: 14px;font-weight:460;").arg(accent));
    ui.searchItemQuickDownloadBtn->layout()->setContentsMargins(12, 0, 0, 0);
    ui.searchItemDownloadBtn->layout()->setContentsMargins(12, 0, 6, 0);
    // Both buttons share one look: a tinted fill, an accent border and rounded corners. Style
    // changes made in this loop reach the two of them together.
    for (ButtonV2* button : {ui.searchItemQuickDownloadBtn, ui.searchItemDownloadBtn}) {
        button->layout()->setSpacing(8);
        button->setBackgroundColors(colorFromRgba(QLatin1String(AccentTint)), Qt::transparent);
        button->setBorderColor(colorFromRgba(accent));
        button->setRadius(8);
    }
    ui.mp3BtnText->setPixmap(QPixmap());
    ui.mp3BtnText->setText(SearchRowCache::downloadFormat().toUpper());
    ui.mp3BtnIcon->setPixmap(SearchRowCache::pixmap(SearchRowCache::editionPath(":/image/download_list_widget/download_arrow_%1.png")));
    ui.batchItemCheckbox->setStyleSheet(
        QStringLiteral("QPushButton{margin-right: 16px; border-image: url(:/image/batch_chackable.png);}"
                       "QPushButton:checked{border-image: url(%1);}")
            .arg(SearchRowCache::editionPath(":/image/batch_checked_%1.png")));
    onQuickDownloadBtnLeave();
    onDownloadBtnLeave();
    updateQuickDownloadTip();
    const QString language = TesselTranslatorManage::instance()->language();
    static const QStringList wide = {QStringLiteral("fr"), QStringLiteral("pl"), QStringLiteral("sv"),
        QStringLiteral("nl"), QStringLiteral("ja"), QStringLiteral("es")};
    ui.searchItemDownloadBtn->setFixedWidth(
        wide.contains(language) ? 140 : language == QLatin1String("de") ? 145 : 116);

    connect(ui.searchItemQuickDownloadBtn, &Button::sEnter, this, &SearchListItemWd::onQuickDownloadBtnEnter);
    connect(ui.searchItemQuickDownloadBtn, &Button::sLeave, this, &SearchListItemWd::onQuickDownloadBtnLeave);
    connect(ui.searchItemQuickDownloadBtn, &QPushButton::clicked, this, &SearchListItemWd::onQuickDownloadBtnClicked);
    connect(ui.searchItemDownloadBtn, &Button::sEnter, this, &SearchListItemWd::onDownloadBtnEnter);
    connect(ui.searchItemDownloadBtn, &Button::sLeave, this, &SearchListItemWd::onDownloadBtnLeave);
    connect(ui.searchItemDownloadBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemDownloadBtnClicked);
    connect(ui.searchItemPlayBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemPlayBtnClicked);
    connect(ui.searchItemTitle, &StdLabel::sClicked, this, &SearchListItemWd::onSearchItemTitleClicked);
    // The image signal goes to each row that is connected, not just to the one that asked, so
    // onUpdateImage() has to filter by request id.
    connect(Search::instance(), &Search::sUpdateImageV2, this, &SearchListItemWd::onUpdateImage);
    connect(Ad::instance(), &Ad::sAdInfoUpdate, this, &SearchListItemWd::onAdInfoUpdate);
    connect(Config::instance(), &Config::sShowAdWidget, this, &SearchListItemWd::onAdInfoUpdate);
    // Passing this as the context object ends the connection when the row is destroyed. Without it
    // the lambda could run on a deleted row.
    connect(UserManager::Instance(), &User::sUserInfoUpdate, this, [this](int type) { onUserInfoUpdate(type); });
    if (data) {
        connect(data, &ListItemPrivateData::sParseUtubedlUrl, this, &SearchListItemWd::onParseUtubedlUrl);
        // The engine reports to the data object, and the row listens to the data object's own
        // signal. The data object may already be connected from an earlier row, and
        // UniqueConnection stops a second connection that would deliver each reply twice.
        connect(Spindrel::instance(), &Spindrel::sParseUtubedlUrl, data, &ListItemPrivateData::onParseUtubedlUrl,
            Qt::UniqueConnection);
        connect(data, &ListItemPrivateData::sChecked, this, &SearchListItemWd::onCheckedChange);
    }
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &SearchListItemWd::onUseLocation);
    connect(Config::instance(), &Config::sSettingDownloadFormatChanged, this,
        &SearchListItemWd::onSettingDownloadFormatChanged);
    connect(Config::instance(), &Config::sSettingDownloadQualityChanged, this,
        &SearchListItemWd::onSettingDownloadQualityChanged);
    connect(m_qualityButtons, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
        &SearchListItemWd::onQuickBtnClick);
    // The second slot on this signal. Qt calls slots in the order they were connected, so the tip
    // is updated before onFastDownloadFormatChanged() runs.
    connect(Config::instance(), &Config::sSettingDownloadFormatChanged, this,
        &SearchListItemWd::onFastDownloadFormatChanged);
    // Kept last because it goes on to updateRowLayout(), which gives the row its first height from
    // the finished widgets. While a constructor runs, virtual calls do not reach a derived class,
    // so an override further down would not be used here.
    updateBatchUi();
}

SearchListItemWd::~SearchListItemWd()
{
    // The tip is a child of the row's parent, not of the row, so Qt would not remove it together
    // with the row. Deleting a null pointer does nothing, which covers a row whose panel was never
    // built.
    delete m_audioTrackTip;
}

void SearchListItemWd::setTitle(const QString& title)
{
    // The full title is kept because resizeEvent() shortens it afresh for each new width. The
    // labels hold the full text until the next resize.
    m_title = title;
    ui.searchItemTitle->setText(title);
    ui.searchItemTitle_2->setText(title);
    onAdInfoUpdate();
}

void SearchListItemWd::setViews(const QString& views)
{
    // Drops the word only when the text starts with it: "views 1200" becomes " 1200", while "1200
    // views" stays as it is.
    QString shown = views;
    if (views.trimmed().startsWith(QLatin1String("views")))
        shown.remove(QStringLiteral("views"));
    ui.searchViewsLabel->setText(shown);
    ui.searchViewsLabel_2->setText(shown);
}

// Call this after the URL is set, since an empty duration is judged by m_url. With no duration, a
// URL on one of the live sites and isShort false, the label turns into a 48 by 20 live badge. A
// short, or a URL on another site, hides the label instead.
void SearchListItemWd::setDuration(const QString& duration, bool isShort)
{
    m_duration = duration;
    ui.searchItemDuration->setText(duration);
    if (!duration.isEmpty()) {
        ui.searchItemDuration->show();
        return;
    }
    if (!isShort && isLiveSite(m_url)) {
        ui.searchItemDuration->setFixedSize(48, 20);
        ui.searchItemDuration->setStyleSheet(
            QStringLiteral("border-image:url(:/image/download_list_widget/live.png)"));
        ui.searchItemDuration->show();
    } else {
        ui.searchItemDuration->hide();
    }
}

void SearchListItemWd::setThumbnail(const QString& url)
{
    m_thumbnailUrl = url;
    // Rows whose uuid is -1 skip the cache, because they would all share that one key and could
    // show each other's picture.
    if (uuid() != -1 && thumbnailCache().contains(uuid())) {
        showThumbnail(thumbnailCache().value(uuid()), true);
        return;
    }
    // The picture comes later through onUpdateImage(). Storing the newest id means that a late
    // reply to an earlier request of this row is ignored.
    m_thumbnailRequestId = Search::instance()->requestImage(url);
}

void SearchListItemWd::onUpdateImage(int callbackId, QString filePath)
{
    // The sign test matters as well as the comparison: a negative request id accepts no reply, not
    // even one that carries the same negative number.
    if (callbackId != m_thumbnailRequestId || m_thumbnailRequestId < 0)
        return;
    showThumbnail(filePath, false);
}

void SearchListItemWd::showThumbnail(const QString& filePath, bool fromCache)
{
    QPixmap picture(filePath);
    // Only a file that loads as a picture is remembered, so a broken download is not offered again
    // from the cache.
    if (!fromCache && !picture.isNull())
        thumbnailCache().insert(uuid(), filePath);
    // Fits the picture to a height of 90 and centres it on a grey 160 by 90 canvas. A 720 by 1280
    // picture gets the width 720 * 90 / 1280 = 50 and is drawn from x = (160 - 50) / 2 = 55. The
    // height test also prevents a division by zero. The file on disk is left alone here, so a
    // cached picture goes through the same steps again.
    if (siteType() == Search::TikTok) {
        if (picture.isNull() || picture.height() == 0)
            return;
        const int width = picture.width() * 90 / picture.height();
        QPixmap canvas(160, 90);
        canvas.fill(QColor(247, 247, 247));
        QPainter painter(&canvas);
        painter.drawPixmap((160 - width) / 2, 0,
            picture.scaled(width, 90, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        painter.end();
        ui.searchItemSnapshot->setPixmap(canvas);
        return;
    }
    // A cached file was already cropped and written back on its first load where that was needed,
    // so it only gets its rounded corners.
    if (fromCache) {
        ui.searchItemSnapshot->setPixmap(roundedPixmap(picture, 6));
        return;
    }
    QPixmap rounded = roundedPixmap(picture, 6);
    if (!rounded.isNull() && QFileInfo::exists(filePath)) {
        const int w = rounded.width();
        const int h = rounded.height();
        // Height of a centred band in the ratio 124 to 70, which cuts the bars above and below a
        // wide picture. For 480 by 360 the band is 270, so 45 pixels go from the top and 45 from
        // the bottom. For 1280 by 720 it would be 722, more than the picture has, so nothing is
        // cropped or saved.
        const int band = int(double(w) * 70 / 124);
        if (band < h) {
            rounded = rounded.copy(0, (h - band) / 2, w, band);
            // A large picture is also shrunk before it is saved: 640 by 480 gives a band of 361
            // and ends as 124 by 70. The ratio may be ignored because the band already has it,
            // apart from rounding.
            if (w > 500 || band > 500)
                rounded = rounded.scaled(124, 70, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            // Overwrites the downloaded file, so the path in the cache now leads to the cropped
            // picture.
            rounded.save(filePath);
        }
    }
    ui.searchItemSnapshot->setPixmap(rounded);
}

void SearchListItemWd::setParsed(bool parsed)
{
    m_isParsed = parsed;
    m_rowsReady = parsed;
}

// Sets the box and the data object but does not emit checkStateChanged, so listeners to that
// signal hear of toggleChecked() and not of this call.
void SearchListItemWd::setChecked(bool checked)
{
    ui.batchItemCheckbox->setChecked(checked);
    if (data())
        data()->setChecked(checked);
}

void SearchListItemWd::setRowNumber(int n)
{
    m_rowNumber = n;
    // Pads to two digits: 7 is shown as "07" and 12 as "12".
    m_rowNumberText = n <= 9 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
    ui.searchItemIndex->setText(m_rowNumberText);
}

void SearchListItemWd::setRepeatDown(bool on)
{
    // The mark is created on the first call, even a call with false, and later calls reuse it. As
    // a child of the snapshot label it moves with the label and is deleted with it.
    if (!m_repeatDownMark) {
        m_repeatDownMark = new QLabel(ui.searchItemSnapshot);
        m_repeatDownMark->setFixedSize(20, 20);
        m_repeatDownMark->move(ui.searchItemSnapshot->width() - 20, 0);
        m_repeatDownMark->setScaledContents(true);
        m_repeatDownMark->setPixmap(SearchRowCache::pixmap(QStringLiteral(":/image/download_list_widget/downloaded.png")));
    }
    m_repeatDownMark->setVisible(on);
    // The state is also written to the data object, so it is not held by the widget alone.
    if (data())
        data()->setRepeatDownState(on);
    qDebug() << "setRepeatDown:" << on;
}

bool SearchListItemWd::isRepeatDownShown() const
{
    // Uses isHidden() and not isVisible(): a mark that was switched on still counts while the row
    // itself is scrolled away or not yet shown.
    return m_repeatDownMark && !m_repeatDownMark->isHidden();
}

// Feeds in a reply that is already at hand. The expected callback id is set first, to the same
// number the reply is delivered under, and then the row goes on as if its download button had been
// clicked.
void SearchListItemWd::takeParseReply(const QString& reply)
{
    m_parseCallbackId = 1;
    onParseUtubedlUrl(1, 200, reply, 0, 0);
    onSearchItemDownloadBtnClicked();
}

QPoint SearchListItemWd::quickDownloadBtnGlobalPos() const
{
    return ui.searchItemQuickDownloadBtn->mapToGlobal(QPoint(0, 0));
}

// Pads each one-character part, so "1:2:30" becomes "01:02:30" and "1:05" becomes "01:05". Longer
// and empty parts are unchanged, and so is an empty text.
QString SearchListItemWd::padTimeText(const QString& text)
{
    QStringList parts = text.split(QLatin1Char(':'));
    for (QString& part : parts) {
        if (part.size() == 1)
            part.prepend(QLatin1Char('0'));
    }
    return parts.join(QLatin1Char(':'));
}

void SearchListItemWd::setMetaText(const QJsonObject& data)
{
    // Cleared first, so data without "meta" does not leave the text of an earlier call behind. A
    // "meta" that is not an object is written out as an empty object.
    m_metaText.clear();
    if (data.contains(QLatin1String("meta"))) {
        m_metaText = QString::fromUtf8(
            QJsonDocument(data.value(QLatin1String("meta")).toObject()).toJson(QJsonDocument::Indented));
    }
}

// Builds the tip from the current settings: MP3 with 320 reads "MP3 320k" and MP4 with 2160 reads
// "MP4 4K", each after the translated word for download. A quality outside the lists adds nothing,
// so the tip then ends after the format.
void SearchListItemWd::updateQuickDownloadTip()
{
    const QString format = SearchRowCache::downloadFormat().toUpper();
    const int quality = SearchRowCache::downloadQuality();
    QString qualityText;
    if (format == QLatin1String("MP3")) {
        if (quality == 320 || quality == 192 || quality == 128)
            qualityText = QString::number(quality) + QLatin1Char('k');
    } else if (format == QLatin1String("MP4")) {
        switch (quality) {
        // The one value shown as a word and not as a resolution, which is why it alone goes
        // through tr().
        case 8640:
            qualityText = tr("Best");
            break;
        case 4320:
            qualityText = QStringLiteral("8K");
            break;
        case 2160:
            qualityText = QStringLiteral("4K");
            break;
        case 1440:
            qualityText = QStringLiteral("2K");
            break;
        case 1080:
        case 720:
        case 480:
        case 360:
        case 240:
            qualityText = QString::number(quality) + QLatin1Char('p');
            break;
        default:
            break;
        }
    }
    ui.searchItemQuickDownloadBtn->setToolTip(
        smallTextHtml(tr("Download") + QLatin1Char(' ') + format + QLatin1Char(' ') + qualityText));
}

// Besides the row's own flag, this empties the preview data held in the shared service, then puts
// the play icon back on the button.
void SearchListItemWd::stopPreview()
{
    ensureDetailPanel();
    setPreviewing(false);
    SearchViewServices::instance()->setPreviewVideoData(QString());
    ui.searchItemPlayBtn->setIcon(SearchRowCache::icon(QStringLiteral(":/image/downloaded_play@2x.png")));
}

// Ends the parsing state and gives the button its closed look, with the download text and the down
// arrow. It is the counterpart of the open look that updateArrow() and changeEvent() choose.
void SearchListItemWd::collapseDetail()
{
    ensureDetailPanel();
    setParsing(false);
    ui.downloadBtnTitle->setText(tr("Download"));
    ui.downloadBtnIcon->setPixmap(SearchRowCache::pixmap(SearchRowCache::editionPath(":/image/download_list_widget/arrow_down_%1.png")));
}

// Builds the panel once; later calls return at the first test. Until then m_detail is null, so
// other methods must either call this first or check the pointer, as updateRowLayout() and
// changeEvent() do.
void SearchListItemWd::ensureDetailPanel()
{
    if (m_detail)
        return;
    m_detail = std::make_unique<DetailForm>();
    m_detail->setupUi(ui.detailBlockWd);
    // The blocks start hidden, and updateRowLayout() later shows those whose state flag is set. It
    // does not handle descBlock, so that one remains hidden as far as the layout is concerned.
    for (QFrame* block : {m_detail->retryBlock, m_detail->moviePlayerBlock, m_detail->loadingBlock,
             m_detail->descBlock, m_detail->detailBlock, m_detail->adBlock}) {
        block->hide();
        block->setFrameShape(QFrame::NoFrame);
    }
    m_detail->loadingLabel->setMaxDotSize(6.0F);
    m_detail->loadingLabel->setMinDotSize(1.0F);
    m_detail->loadingLabel->start();
    m_detail->mp3BtnTitle_3->setPixmap(SearchRowCache::pixmap(QStringLiteral(":/image/parse_retry.png")));
    const QString accent = QLatin1String(Accent);
    const QString buttonText = AppTheme::instance()->appButtonText();
    m_detail->label_3->setStyleSheet(QStringLiteral("font-size: 14px;  color: %1;").arg(accent));
    m_detail->searchItemChangeBtn->setStyleSheet(
        QStringLiteral("border: 0; font-size: 12px;  color: %1; text-align:bottom;").arg(accent));
    // The rule is added to the parent's existing style sheet so that the rules already there
    // survive. It finds the button by object name, so renaming the button in the form would drop
    // the style without an error.
    QWidget* retryHost = m_detail->searchItemRetryBtn->parentWidget();
    retryHost->setStyleSheet(retryHost->styleSheet()
        + QStringLiteral("QPushButton#searchItemRetryBtn { background: %1; border-radius: 8px;\tfont-size: 16px;  "
                         "color: %3; }QPushButton#searchItemRetryBtn:hover { background: %2; }")
              .arg(accent, QLatin1String(AccentHover), buttonText));
    m_detail->widget_14->setStyleSheet(m_detail->widget_14->styleSheet()
        + QStringLiteral("QPushButton#searchItemQualityDownloadBtn { background: %1; border-radius: 8px; font-size: "
                         "16px; color: %3; }QPushButton#searchItemQualityDownloadBtn:hover { background: %2; }")
              .arg(accent, QLatin1String(AccentHover), buttonText));
    m_detail->mp3BtnTitle_2->setPixmap(SearchRowCache::pixmap(QStringLiteral(":/image/download_list_widget/download_white.png")));
    connect(m_detail->searchItemRetryBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemRetryBtnClicked);
    connect(m_detail->searchItemChangeBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemChangeBtnClicked);
    connect(m_detail->searchItemQualityDownloadBtn, &QPushButton::clicked, this,
        &SearchListItemWd::onSearchItemQualityDownloadBtnClicked);
    connect(m_detail->adPic, &StdLabel::sClicked, this, &SearchListItemWd::onAdPicClicked);
    refreshFolderLabel();
    // Being a child of the row's parent, the bubble is not clipped at the edges of the row. The
    // price is that the destructor has to delete it.
    m_audioTrackTip = new BubbleTipsWidget(parentWidget(), true);
    m_audioTrackTip->setWatchedWidget(m_detail->helpBtn);
    m_audioTrackTip->setArrow(2, 0.46);
    m_audioTrackTip->setTipText(
        tr("The video has multiple language versions (audio tracks). Just choose your preferred one."),
        QColor(255, 255, 255, 255), true);
    m_audioTrackTip->setTextWidth(360);
    m_audioTrackTip->hide();
}

// Needs the panel to exist, since m_detail is used without a test. The full path stays in
// m_saveFolderText, while the label shows it cut in the middle to 310 pixels, with the beginning
// and the end still readable.
void SearchListItemWd::refreshFolderLabel()
{
    m_saveFolderText = StoragePath::instance()->getLocation(false);
    m_detail->searchItemPathLabel->setText(
        elideMiddle(m_saveFolderText, m_detail->searchItemPathLabel->font(), 310));
}

void SearchListItemWd::updateRowLayout()
{
    // Leaves before updates are switched off below. A return after that point would have to switch
    // them on again, or the row would stop repainting.
    if (!listItem())
        return;
    setUpdatesEnabled(false);
    // Batch rows are compact: a 72 pixel snapshot with margins of 12 above and below makes 96. The
    // panel blocks are hidden but the state flags are not touched, so leaving batch mode brings an
    // open block back.
    if (isBatchState()) {
        if (m_detail) {
            for (QFrame* block : {m_detail->retryBlock, m_detail->moviePlayerBlock, m_detail->loadingBlock,
                     m_detail->detailBlock, m_detail->adBlock})
                block->hide();
        }
        listItem()->setSizeHint(QSize(0, 96));
        ui.searchItemSnapshot->setFixedSize(128, 72);
        if (m_repeatDownMark)
            m_repeatDownMark->setGeometry(108, 0, 20, 20);
        ui.horizontalLayout_4->setContentsMargins(0, 12, 0, 12);
        setFixedHeight(96);
        ui.headConWd->setFixedWidth(70);
    } else {
        // The base height is the 90 pixel snapshot plus two margins of 12. Each active state adds
        // its own part, so a failed parse gives 114 + 248 = 362 and a running one 114 + 85 = 199.
        int h = 114;
        if (isParsing())
            h += 85;
        if (isParseFailed())
            h += 248;
        if (isDetailOpen()) {
            h += detailHeight();
            // The block is 10 pixels lower than the space reserved for it: a detail height of 300
            // adds 300 to the row and makes the block 290. qMax keeps the result from going
            // negative when the detail height is under 10.
            if (m_detail)
                m_detail->detailBlock->setFixedHeight(qMax(0, detailHeight() - 10));
        }
        // Space is added only for an ad that has a banner, and m_adItem is tested before it is
        // read because there may be no ad item at all.
        if (isAdShown() && m_adItem && !m_adItem->newProductBannerUrl.isEmpty())
            h += m_adItem->pointY + m_adItem->height;
        if (isPreviewing()) {
            h += itemHeight();
            if (m_detail)
                m_detail->moviePlayerBlock->setFixedHeight(itemHeight());
        }
        // The list item is 3 pixels taller than the widget, which leaves a gap below the row. The
        // two heights must change together, or rows would overlap or drift apart.
        listItem()->setSizeHint(QSize(0, h + 3));
        ui.searchItemSnapshot->setFixedSize(160, 90);
        if (m_repeatDownMark)
            m_repeatDownMark->setGeometry(140, 0, 20, 20);
        ui.horizontalLayout_4->setContentsMargins(8, 12, 0, 12);
        setFixedHeight(h);
        if (m_detail) {
            m_detail->retryBlock->setVisible(isParseFailed());
            m_detail->moviePlayerBlock->setVisible(isPreviewing());
            m_detail->loadingBlock->setVisible(isParsing());
            m_detail->detailBlock->setVisible(isDetailOpen());
            m_detail->adBlock->setVisible(isAdShown());
        }
        ui.headConWd->setFixedWidth(40);
    }
    setUpdatesEnabled(true);
    update();
}

// Unlike setChecked(), this tells listeners through checkStateChanged. If the data object reports
// the change back, onCheckedChange() merely sets the value the box already has.
void SearchListItemWd::toggleChecked()
{
    const bool checked = !ui.batchItemCheckbox->isChecked();
    ui.batchItemCheckbox->setChecked(checked);
    if (data())
        data()->setChecked(checked);
    emit checkStateChanged(checked);
}

void SearchListItemWd::updateBatchUi()
{
    const bool batch = isBatchState();
    ui.batchItemCheckbox->setVisible(batch);
    ui.downloadedData->setVisible(!batch);
    ui.searchItemPlayBtn->setVisible(!batch);
    // A disabled title receives no mouse events, so it cannot report clicks while rows are being
    // selected.
    ui.searchItemTitle->setEnabled(!batch);
    ui.stackedWidget->setCurrentIndex(batch ? 1 : 0);
    // Runs at the end because the row height also depends on the batch state.
    updateRowLayout();
}

void SearchListItemWd::retranslate()
{
    ui.retranslateUi(this);
    // The tip is put together at run time, so retranslateUi() cannot renew its wording; it has to
    // be rebuilt afterwards.
    updateQuickDownloadTip();
}

void SearchListItemWd::onSettingDownloadFormatChanged()
{
    updateQuickDownloadTip();
}

void SearchListItemWd::onSettingDownloadQualityChanged()
{
    updateQuickDownloadTip();
}

void SearchListItemWd::onCheckedChange(bool check)
{
    // The change comes from the data object, so the checkbox must not announce it again. The
    // blocker ends with the function and restores the earlier signal state.
    const QSignalBlocker blocker(ui.batchItemCheckbox);
    ui.batchItemCheckbox->setChecked(check);
}

void SearchListItemWd::onChecked(bool ischecked)
{
    // Changes the box alone: the data object is not told, and the checkbox's own signals are not
    // blocked.
    ui.batchItemCheckbox->setChecked(ischecked);
}

void SearchListItemWd::onQuickDownloadBtnEnter() {}

void SearchListItemWd::onQuickDownloadBtnLeave() {}

// The arrow points up while the row is parsing, has failed or shows its formats. A preview or an
// ad does not count as open. Entering and leaving the button both come here, so the icon is
// refreshed from the current state on either event.
void SearchListItemWd::updateArrow()
{
    const bool open = isParsing() || isParseFailed() || isDetailOpen();
    ui.downloadBtnIcon->setPixmap(SearchRowCache::pixmap(open ? SearchRowCache::editionPath(":/image/download_list_widget/arrow_up_%1.png")
                                               : SearchRowCache::editionPath(":/image/download_list_widget/arrow_down_%1.png")));
}

void SearchListItemWd::onDownloadBtnEnter()
{
    updateArrow();
}

void SearchListItemWd::onDownloadBtnLeave()
{
    updateArrow();
}

void SearchListItemWd::setDownloadButton(const QString& text)
{
    ui.downloadBtnTitle->setText(text);
}


void SearchListItemWd::resizeEvent(QResizeEvent* event)
{
    // Shortens from m_title and not from the label's text, so a row that grows wider gets its lost
    // letters back. 280 pixels are kept for the other parts: a row of 900 leaves 620 for the
    // title.
    const QString elided = elideRight(m_title, ui.searchItemTitle->font(), width() - 280);
    ui.searchItemTitle->setText(elided);
    ui.searchItemTitle_2->setText(elided);
    if (m_repeatDownMark)
        m_repeatDownMark->move(ui.searchItemSnapshot->width() - 20, 0);
    BaseSearchItemObject::resizeEvent(event);
}

void SearchListItemWd::showEvent(QShowEvent* event)
{
    BaseSearchItemObject::showEvent(event);
}

void SearchListItemWd::changeEvent(QEvent* event)
{
    // Other events go on to the base class. A language change is handled here in full and is not
    // passed on.
    if (event->type() != QEvent::LanguageChange) {
        BaseSearchItemObject::changeEvent(event);
        return;
    }
    ui.mp3BtnText->setText(SearchRowCache::downloadFormat().toUpper());
    if (m_detail) {
        // Same test as in updateArrow(), so the button's text and its arrow agree: "Cancel" goes
        // with the up arrow.
        const bool open = isParsing() || isParseFailed() || isDetailOpen();
        ui.downloadBtnTitle->setText(open ? tr("Cancel") : tr("Download"));
        m_detail->retranslateUi();
        // The bubble keeps the text it was given, so a new language reaches it only by setting the
        // text again.
        if (m_audioTrackTip) {
            m_audioTrackTip->setTipText(
                tr("The video has multiple language versions (audio tracks). Just choose your preferred one."),
                QColor(255, 255, 255), true);
        }
    } else {
        ui.downloadBtnTitle->setText(tr("Download"));
    }
    static const QStringList wide = {QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("pl"),
        QStringLiteral("sv"), QStringLiteral("nl"), QStringLiteral("ja")};
    ui.searchItemDownloadBtn->setFixedWidth(wide.contains(TesselTranslatorManage::instance()->language()) ? 140 : 116);
}
