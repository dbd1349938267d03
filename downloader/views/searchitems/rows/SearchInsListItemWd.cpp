/*
 * Shows one Instagram result as a list row and starts its downloads, its preview and its batch
 * selection. The setters fill the row, and m_mediaBit decides the route: with 4 the download
 * button saves a photo through Spindrel, and SearchPhotoDownloads tracks it; otherwise the button
 * opens a panel of qualities whose choice goes to SearchViewServices as JSON. The panel is built
 * late, so code that uses m_detail first calls ensureDetailPanel or tests the pointer.
 * updateRowLayout turns the open, previewing and batch states into heights and visible blocks.
 */
#include "downloader/views/searchitems/rows/SearchInsListItemWd.h"

#include "common/widgets/ButtonV2.h"
#include "common/widgets/StdLabel.h"
#include "downloader/app/AppTheme.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/Pages.h"
#include "downloader/app/SystemUtils.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/ui/FolderRefusal.h"
#include "downloader/engine/Search.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/search/model/ListItemPrivateData.h"
#include "downloader/views/search/model/SearchSafety.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "downloader/views/searchitems/SearchListItemQualityWd.h"
#include "downloader/views/searchitems/rows/SearchListItemWd.h"
#include "downloader/views/searchitems/rows/SearchPhotoDownloads.h"
#include "downloader/views/searchitems/rows/SearchRowCache.h"
#include "downloader/views/searchitems/rows/SearchRowSeams.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// These strings go into style sheets and also through colorFromRgba, so they have to stay in the
// rgba(...) form.
const char* const Accent = "rgba(185, 125, 255, 1)";
const char* const AccentTint = "rgba(185, 125, 255, 0.08)";

// The pattern needs one %1, which takes the edition name; the result is a resource path such as
// the download arrow of that edition.
QString edition(const char* pattern)
{
    return QString::fromLatin1(pattern).arg(editionName());
}

void styleButton(ButtonV2* button)
{
    button->setBackgroundColors(colorFromRgba(QLatin1String(AccentTint)), Qt::transparent);
    button->setBorderColor(colorFromRgba(QLatin1String(Accent)));
    button->setRadius(8);
}

// Hands the two labels back through the references, so the caller's form fields are set once it
// returns. iconFirst picks both the order and the icon size: 16 pixels before the text, 20 after
// it. Margins and spacing of the button's layout are left for the caller to adjust.
ButtonV2* actionButton(QWidget* parent, const QString& name, int minWidth, QLabel*& icon, QLabel*& text,
    const QString& iconName, const QString& textName, bool iconFirst)
{
    auto* button = new ButtonV2(parent);
    button->setObjectName(name);
    button->setMinimumSize(minWidth, 32);
    button->setMaximumHeight(32);
    button->setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(button);
    icon = new QLabel(button);
    icon->setObjectName(iconName);
    icon->setFixedSize(iconFirst ? 16 : 20, iconFirst ? 16 : 20);
    icon->setScaledContents(true);
    icon->setStyleSheet(QStringLiteral("background: none;"));
    text = new QLabel(button);
    text->setObjectName(textName);
    text->setStyleSheet(QStringLiteral("background: none;"));
    if (iconFirst) {
        layout->addWidget(icon);
        layout->addWidget(text);
    } else {
        layout->addWidget(text);
        layout->addWidget(icon);
    }
    return button;
}

QString faviconOf(const QString& url)
{
    const int slash = url.indexOf(QLatin1Char('/'), 9);
    return slash < 0 ? QString() : url.left(slash) + QStringLiteral("/favicon.ico");
}

} // namespace

// Plain pointers into the row's widget tree. Qt's parent chain deletes the widgets, so this struct
// frees nothing.
struct SearchInsListItemWd::Form
{
    QWidget* mainBlock = nullptr;
    QWidget* headConWd = nullptr;
    QPushButton* batchItemCheckbox = nullptr;
    QLabel* searchItemIndex = nullptr;
    // Belongs to the head layout; kept so that updateRowLayout can switch its width between 6 and
    // 15.
    QSpacerItem* indexSpacer = nullptr;
    QLabel* searchItemSnapshot = nullptr;
    QPushButton* searchItemPlayBtn = nullptr;
    QWidget* searchItemTypeWd = nullptr;
    QLabel* searchItemTypeIcon = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    StdLabel* searchItemTitle = nullptr;
    QLabel* searchViewsLabel = nullptr;
    QWidget* downloadedData = nullptr;
    ButtonV2* searchItemQuickDownloadBtn = nullptr;
    QLabel* mp3BtnIcon = nullptr;
    QLabel* mp3BtnText = nullptr;
    ButtonV2* searchItemDownloadBtn = nullptr;
    QLabel* downloadBtnTitle = nullptr;
    QLabel* downloadBtnIcon = nullptr;
    ButtonV2* imageDownloadBtn = nullptr;
    QLabel* imgBtnIcon = nullptr;
    QLabel* imgBtnText = nullptr;
    StdLabel* searchItemTitle_2 = nullptr;
    QLabel* searchViewsLabel_2 = nullptr;
    QWidget* detailBlockWd = nullptr;
};

// The lower part of the row. It exists only after ensureDetailPanel has run, and its widgets
// belong to detailBlockWd.
struct SearchInsListItemWd::DetailForm
{
    QFrame* detailBlock = nullptr;
    QWidget* deatailInfoConWd = nullptr;
    QWidget* qualityWd = nullptr;
    QLabel* searchItemPathLabel = nullptr;
    QPushButton* searchItemChangeBtn = nullptr;
    ButtonV2* searchItemQualityDownloadBtn = nullptr;
    QLabel* mp3BtnTitle_2 = nullptr;
    QLabel* mp3BtnIcon_2 = nullptr;
    QFrame* moviePlayerBlock = nullptr;
    QFrame* adBlock = nullptr;
    StdLabel* adPic = nullptr;

    // Stacks the quality block, the player block and the ad block in the host. They aren't hidden
    // here; ensureDetailPanel does that right after this call.
    void setupUi(QWidget* host)
    {
        auto* layout = new QVBoxLayout(host);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        detailBlock = new QFrame(host);
        detailBlock->setObjectName(QStringLiteral("detailBlock"));
        auto* detailLayout = new QVBoxLayout(detailBlock);
        detailLayout->setContentsMargins(0, 0, 0, 0);
        auto* label_9 = new QLabel(detailBlock);
        label_9->setObjectName(QStringLiteral("label_9"));
        label_9->setFixedHeight(1);
        label_9->setStyleSheet(QStringLiteral("background: #E1E1E1; margin-left: 44px; margin-right: 44px;"));
        detailLayout->addWidget(label_9);
        deatailInfoConWd = new QWidget(detailBlock);
        deatailInfoConWd->setObjectName(QStringLiteral("deatailInfoConWd"));
        auto* infoLayout = new QVBoxLayout(deatailInfoConWd);
        infoLayout->setContentsMargins(70, 0, 0, 6);
        // Starts with an empty layout, to which setMediaList adds the scroll area with the quality
        // rows.
        qualityWd = new QWidget(deatailInfoConWd);
        qualityWd->setObjectName(QStringLiteral("qualityWd"));
        qualityWd->setMinimumHeight(30);
        auto* qualityLayout = new QHBoxLayout(qualityWd);
        qualityLayout->setContentsMargins(0, 0, 0, 0);
        infoLayout->addWidget(qualityWd);
        auto* pathLine = new QWidget(deatailInfoConWd);
        pathLine->setFixedHeight(20);
        auto* pathLayout = new QHBoxLayout(pathLine);
        pathLayout->setContentsMargins(0, 0, 0, 0);
        searchItemPathLabel = new QLabel(pathLine);
        searchItemPathLabel->setObjectName(QStringLiteral("searchItemPathLabel"));
        searchItemPathLabel->setStyleSheet(QStringLiteral("font-size: 12px; color: #9C9C9C;"));
        pathLayout->addWidget(searchItemPathLabel);
        searchItemChangeBtn = new QPushButton(pathLine);
        searchItemChangeBtn->setObjectName(QStringLiteral("searchItemChangeBtn"));
        searchItemChangeBtn->setCursor(Qt::PointingHandCursor);
        pathLayout->addWidget(searchItemChangeBtn);
        pathLayout->addStretch(1);
        infoLayout->addWidget(pathLine);
        // The names run crosswise: mp3BtnTitle_2 receives the icon label and mp3BtnIcon_2 the text
        // label. That is why the pixmap is later set on the first and the translated text on the
        // second.
        searchItemQualityDownloadBtn = actionButton(deatailInfoConWd, QStringLiteral("searchItemQualityDownloadBtn"), 148,
            mp3BtnTitle_2, mp3BtnIcon_2, QStringLiteral("mp3BtnTitle_2"), QStringLiteral("mp3BtnIcon_2"), true);
        searchItemQualityDownloadBtn->setFixedSize(148, 32);
        infoLayout->addWidget(searchItemQualityDownloadBtn);
        detailLayout->addWidget(deatailInfoConWd);
        layout->addWidget(detailBlock);
        moviePlayerBlock = new QFrame(host);
        moviePlayerBlock->setObjectName(QStringLiteral("moviePlayerBlock"));
        // Left empapered with nothing but margins until a preview starts, when the shared player
        // container is added to this layout.
        auto* playerLayout = new QHBoxLayout(moviePlayerBlock);
        playerLayout->setContentsMargins(49, 0, 0, 12);
        layout->addWidget(moviePlayerBlock);
        adBlock = new QFrame(host);
        adBlock->setObjectName(QStringLiteral("adBlock"));
        adPic = new StdLabel(adBlock);
        adPic->setObjectName(QStringLiteral("adPic"));
        adPic->setCursor(Qt::PointingHandCursor);
        layout->addWidget(adBlock);
        // This struct has no tr() of its own, so the context is spelled out. retranslate() has to
        // use the same contexts and the same source text, including the space after "Change", or
        // the lookup finds no translation.
        searchItemChangeBtn->setText(QCoreApplication::translate("SearchInsItemDetailInfoWd", "Change "));
        mp3BtnIcon_2->setText(QCoreApplication::translate("SearchInsListItemWd", "Download"));
    }
};

SearchInsListItemWd::SearchInsListItemWd(QListWidgetItem* item, ListItemPrivateData* data, QWidget* parent)
    : BaseSearchItemObject(Search::Instagram, item, data, parent)
    , ui(std::make_unique<Form>())
{
    // Kept apart from parentWidget(), which can change when the row is placed in a list.
    m_owningPage = parent;
    setupUi();
    m_formatButtons = new QButtonGroup(this);
    // Being exclusive, the group has at most one checked button, so checkedFormatRow can stop at
    // the first one it finds.
    m_formatButtons->setExclusive(true);
    const QString accent = QLatin1String(Accent);
    ui->downloadBtnTitle->setStyleSheet(QStringLiteral("color:%1;font-size: 14px;font-weight: 460;").arg(accent));
    ui->mp3BtnText->setStyleSheet(QStringLiteral("color:%1;;font-size: 14px;font-weight:460;").arg(accent));
    ui->imgBtnText->setStyleSheet(QStringLiteral("color:%1;;font-size: 14px;font-weight:460;").arg(accent));
    ui->searchItemDownloadBtn->layout()->setContentsMargins(12, 0, 12, 0);
    ui->searchItemQuickDownloadBtn->layout()->setContentsMargins(12, 0, 0, 0);
    ui->imageDownloadBtn->layout()->setContentsMargins(12, 0, 0, 0);
    for (ButtonV2* button : {ui->searchItemDownloadBtn, ui->searchItemQuickDownloadBtn, ui->imageDownloadBtn}) {
        button->layout()->setSpacing(8);
        styleButton(button);
    }
    ui->mp3BtnText->setText(SearchRowCache::downloadFormat().toUpper());
    ui->imgBtnIcon->setPixmap(SearchRowCache::pixmap(edition(":/image/download_list_widget/download_arrow_%1.png")));
    ui->mp3BtnIcon->setPixmap(SearchRowCache::pixmap(edition(":/image/download_list_widget/download_arrow_%1.png")));
    // Sets the first arrow picture, since the leave handler picks it from the open state just as
    // the enter handler does.
    onDownloadBtnLeave();

    connect(ui->searchItemDownloadBtn, &Button::sEnter, this, &SearchInsListItemWd::onDownloadBtnEnter);
    connect(ui->searchItemDownloadBtn, &Button::sLeave, this, &SearchInsListItemWd::onDownloadBtnLeave);
    connect(ui->searchItemDownloadBtn, &QPushButton::clicked, this, &SearchInsListItemWd::onSearchItemDownloadBtnClicked);
    // Shares its slot with the button above; the slot tells a photo from a video by m_mediaBit,
    // not by the sender.
    connect(ui->imageDownloadBtn, &QPushButton::clicked, this, &SearchInsListItemWd::onSearchItemDownloadBtnClicked);
    connect(ui->searchItemPlayBtn, &QPushButton::clicked, this, &SearchInsListItemWd::onSearchItemPlayBtnClicked);
    connect(ui->searchItemTitle, &StdLabel::sClicked, this, &SearchInsListItemWd::onSearchItemTitleClicked);
    connect(ui->searchItemTitle_2, &StdLabel::sClicked, this, &SearchInsListItemWd::onSearchItemTitleClicked);
    connect(ui->searchItemQuickDownloadBtn, &QPushButton::clicked, this, &SearchInsListItemWd::onQuickDownloadBtnClicked);
    // The signal comes from the shared Search object and reaches all connected rows, so
    // onUpdateImage compares the request id before it acts.
    connect(Search::instance(), &Search::sUpdateImage, this, &SearchInsListItemWd::onUpdateImage);
    connect(Ad::instance(), &Ad::sAdInfoUpdate, this, &SearchInsListItemWd::onAdInfoUpdate);
    connect(Config::instance(), &Config::sShowAdWidget, this, &SearchInsListItemWd::onAdInfoUpdate);
    connect(ui->batchItemCheckbox, &QPushButton::toggled, this, &BaseSearchItemObject::checkStateChanged);
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &SearchInsListItemWd::onUseLocation);
    connect(Config::instance(), &Config::sSettingDownloadFormatChanged, this,
        &SearchInsListItemWd::onFastDownloadFormatChanged);
    // The engine's reports of photo downloads go to the photo list, which outlives the row.
    SearchPhotoDownloads::instance();
    updateBatchUi();
}

// Defined here, where Form and DetailForm are complete types, because the unique_ptr members need
// that to delete them.
SearchInsListItemWd::~SearchInsListItemWd() = default;

void SearchInsListItemWd::setupUi()
{
    setObjectName(QStringLiteral("SearchInsListItemWd"));
    resize(661, 200);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    setStyleSheet(QStringLiteral("background: none;"));
    auto* root = new QVBoxLayout(this);
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);
    ui->mainBlock = new QWidget(this);
    ui->mainBlock->setObjectName(QStringLiteral("mainBlock"));
    ui->mainBlock->setMaximumHeight(108);
    auto* main = new QHBoxLayout(ui->mainBlock);
    main->setSpacing(0);
    main->setContentsMargins(0, 12, 0, 12);
    ui->headConWd = new QWidget(ui->mainBlock);
    ui->headConWd->setObjectName(QStringLiteral("headConWd"));
    ui->headConWd->setMinimumHeight(40);
    auto* head = new QHBoxLayout(ui->headConWd);
    head->setSpacing(0);
    head->setContentsMargins(0, 0, 0, 0);
    ui->batchItemCheckbox = new QPushButton(ui->headConWd);
    ui->batchItemCheckbox->setObjectName(QStringLiteral("batchItemCheckbox"));
    ui->batchItemCheckbox->setCheckable(true);
    ui->batchItemCheckbox->setFixedSize(16, 16);
    // The box takes no mouse events, so a click on it goes to the widget beneath. Its state is
    // changed from code, by toggleChecked and onChecked.
    ui->batchItemCheckbox->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    ui->batchItemCheckbox->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/image/batch_chackable.png);}"
                                                        "QPushButton:checked{border-image: url(%1);}")
                                             .arg(edition(":/image/batch_checked_%1.png")));
    head->addWidget(ui->batchItemCheckbox);
    ui->searchItemIndex = new QLabel(ui->headConWd);
    ui->searchItemIndex->setObjectName(QStringLiteral("searchItemIndex"));
    ui->searchItemIndex->setText(QStringLiteral("01"));
    ui->searchItemIndex->setStyleSheet(QStringLiteral("font-size: 14px; color: #9C9C9C;"));
    // As wide as any two digits, so "01" leaves its thumbnail in line with those below it.
    QFont indexFont = ui->searchItemIndex->font();
    // Repeats the 14 pixels of the style sheet above, so the measured digits match the drawn ones;
    // change both together.
    indexFont.setPixelSize(14);
    const QFontMetrics digits(indexFont);
    int digitWidth = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        digitWidth = qMax(digitWidth, digits.horizontalAdvance(QLatin1Char(digit)));
    // A minimum, not a fixed width: an index with three digits can still widen the label.
    ui->searchItemIndex->setMinimumWidth(2 * digitWidth);
    head->addWidget(ui->searchItemIndex);
    ui->indexSpacer = new QSpacerItem(6, 1, QSizePolicy::Fixed, QSizePolicy::Minimum);
    head->addItem(ui->indexSpacer);
    main->addWidget(ui->headConWd);
    ui->searchItemSnapshot = new QLabel(ui->mainBlock);
    ui->searchItemSnapshot->setObjectName(QStringLiteral("searchItemSnapshot"));
    ui->searchItemSnapshot->setScaledContents(true);
    ui->searchItemSnapshot->setFixedSize(160, 90);
    ui->searchItemSnapshot->setPixmap(SearchRowCache::pixmap(QStringLiteral(":/image/downloading_picture.png")));
    ui->searchItemPlayBtn = new QPushButton(ui->searchItemSnapshot);
    ui->searchItemPlayBtn->setObjectName(QStringLiteral("searchItemPlayBtn"));
    // Placed by hand for the 160-wide thumbnail: (160 - 40) / 2 = 60 centres it across. The button
    // is hidden in batch mode, where the thumbnail is smaller.
    ui->searchItemPlayBtn->setGeometry(60, 22, 40, 40);
    ui->searchItemPlayBtn->setIconSize(QSize(40, 40));
    ui->searchItemPlayBtn->setCursor(Qt::PointingHandCursor);
    ui->searchItemPlayBtn->setStyleSheet(QStringLiteral("border: 0; background: none;"));
    ui->searchItemPlayBtn->setIcon(SearchRowCache::icon(QStringLiteral(":/image/downloaded_play@2x.png")));
    ui->searchItemTypeWd = new QWidget(ui->searchItemSnapshot);
    ui->searchItemTypeWd->setObjectName(QStringLiteral("searchItemTypeWd"));
    ui->searchItemTypeWd->setGeometry(136, 0, 24, 24);
    ui->searchItemTypeWd->setStyleSheet(
        QStringLiteral("background: rgba(0,0,0,0.5); border-top-right-radius: 4px;"));
    ui->searchItemTypeIcon = new QLabel(ui->searchItemTypeWd);
    ui->searchItemTypeIcon->setObjectName(QStringLiteral("searchItemTypeIcon"));
    ui->searchItemTypeIcon->setGeometry(4, 4, 16, 16);
    ui->searchItemTypeIcon->setScaledContents(true);
    ui->searchItemTypeIcon->setStyleSheet(QStringLiteral("background: none;"));
    ui->searchItemTypeIcon->setPixmap(SearchRowCache::pixmap(QStringLiteral(":/image/ins_picture_sm@2x.png")));
    main->addWidget(ui->searchItemSnapshot);
    main->addSpacing(16);
    ui->stackedWidget = new QStackedWidget(ui->mainBlock);
    ui->stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    ui->searchItemTitle = new StdLabel(page);
    ui->searchItemTitle->setObjectName(QStringLiteral("searchItemTitle"));
    ui->searchItemTitle->setFixedHeight(20);
    ui->searchItemTitle->setCursor(Qt::PointingHandCursor);
    ui->searchItemTitle->setStyleSheet(QStringLiteral("color: #000000; font-size: 14px;"));
    pageLayout->addWidget(ui->searchItemTitle);
    ui->searchViewsLabel = new QLabel(page);
    ui->searchViewsLabel->setObjectName(QStringLiteral("searchViewsLabel"));
    ui->searchViewsLabel->setStyleSheet(QStringLiteral("font-size: 12px; color: rgba(156, 156, 156, 1);"));
    pageLayout->addWidget(ui->searchViewsLabel);
    ui->downloadedData = new QWidget(page);
    ui->downloadedData->setObjectName(QStringLiteral("downloadedData"));
    ui->downloadedData->setMinimumHeight(32);
    auto* actions = new QHBoxLayout(ui->downloadedData);
    actions->setSpacing(16);
    actions->setContentsMargins(0, 0, 0, 0);
    ui->searchItemQuickDownloadBtn = actionButton(ui->downloadedData, QStringLiteral("searchItemQuickDownloadBtn"), 77,
        ui->mp3BtnIcon, ui->mp3BtnText, QStringLiteral("mp3BtnIcon"), QStringLiteral("mp3BtnText"), true);
    actions->addWidget(ui->searchItemQuickDownloadBtn);
    ui->searchItemDownloadBtn = actionButton(ui->downloadedData, QStringLiteral("searchItemDownloadBtn"), 140,
        ui->downloadBtnIcon, ui->downloadBtnTitle, QStringLiteral("downloadBtnIcon"),
        QStringLiteral("downloadBtnTitle"), false);
    actions->addWidget(ui->searchItemDownloadBtn);
    ui->imageDownloadBtn = actionButton(ui->downloadedData, QStringLiteral("imageDownloadBtn"), 77, ui->imgBtnIcon,
        ui->imgBtnText, QStringLiteral("imgBtnIcon"), QStringLiteral("imgBtnText"), true);
    actions->addWidget(ui->imageDownloadBtn);
    actions->addStretch(1);
    pageLayout->addWidget(ui->downloadedData);
    // The order of the two pages matters: updateRowLayout shows index 0 in the normal state and
    // index 1 in batch mode.
    ui->stackedWidget->addWidget(page);
    auto* page_2 = new QWidget;
    page_2->setObjectName(QStringLiteral("page_2"));
    ui->searchItemTitle_2 = new StdLabel(page_2);
    ui->searchItemTitle_2->setObjectName(QStringLiteral("searchItemTitle_2"));
    ui->searchItemTitle_2->setCursor(Qt::PointingHandCursor);
    // The batch page has no layout; its two labels keep these fixed places whatever their text.
    ui->searchItemTitle_2->setGeometry(0, 13, 450, 20);
    ui->searchViewsLabel_2 = new QLabel(page_2);
    ui->searchViewsLabel_2->setObjectName(QStringLiteral("searchViewsLabel_2"));
    ui->searchViewsLabel_2->setGeometry(0, 43, 450, 32);
    ui->searchViewsLabel_2->setStyleSheet(ui->searchViewsLabel->styleSheet());
    ui->stackedWidget->addWidget(page_2);
    main->addWidget(ui->stackedWidget, 1);
    root->addWidget(ui->mainBlock);
    ui->detailBlockWd = new QWidget(this);
    ui->detailBlockWd->setObjectName(QStringLiteral("detailBlockWd"));
    root->addWidget(ui->detailBlockWd);
    ui->downloadBtnTitle->setText(tr("Download"));
}

// m_title keeps the full text for file names and download requests. resizeEvent later shortens
// only what the labels show.
void SearchInsListItemWd::setTitle(const QString& title)
{
    m_title = title;
    ui->searchItemTitle->setText(title);
    ui->searchItemTitle_2->setText(title);
}

void SearchInsListItemWd::setPublishedAt(const QString& text)
{
    ui->searchViewsLabel->setText(text);
    ui->searchViewsLabel_2->setText(text);
}

// The picture arrives later through onUpdateImage, which needs both fields: the id to recognise
// the reply and the address to find the stored file.
void SearchInsListItemWd::setThumbnail(const QString& url)
{
    m_thumbnailUrl = url;
    m_thumbnailRequestId = Search::instance()->requestImage(url);
}

void SearchInsListItemWd::onUpdateImage(int callbackId, QImage img)
{
    Q_UNUSED(img)
    if (callbackId != m_thumbnailRequestId)
        return;
    // The picture is read from the snapshot file, not from the image in the signal. The path is
    // kept because the play button of a photo opens this file.
    m_snapshotPath = StoragePath::getSnapshotPath(m_thumbnailUrl);
    const QPixmap picture(m_snapshotPath);
    // Leaves the placeholder in place and keeps the division below from a zero height.
    if (picture.isNull() || picture.height() == 0)
        return;
    // Scales to a height of 90 and centres the result. A 1080 by 1350 picture becomes 72 wide and
    // starts at x = 44, with grey at both sides; a 1920 by 800 one becomes 216 wide and starts at
    // -28, so its sides are cut off.
    const int width = picture.width() * 90 / picture.height();
    QPixmap canvas(160, 90);
    canvas.fill(QColor(247, 247, 247));
    QPainter painter(&canvas);
    painter.drawPixmap((160 - width) / 2, 0, picture.scaled(width, 90, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.end();
    ui->searchItemSnapshot->setPixmap(canvas);
}

// 4 stands for a photo here, and any other value gets the video pictures. The arrow is hidden for
// a photo because its button saves the file at once and opens no panel.
void SearchInsListItemWd::setMediaBit(int bit)
{
    m_mediaBit = bit;
    if (bit == 4) {
        ui->searchItemPlayBtn->setIcon(SearchRowCache::icon(QStringLiteral(":/image/downloaded_photo@2x.png")));
        ui->searchItemTypeIcon->setPixmap(SearchRowCache::pixmap(QStringLiteral(":/image/ins_picture_sm@2x.png")));
        ui->downloadBtnIcon->hide();
    } else {
        ui->searchItemPlayBtn->setIcon(SearchRowCache::icon(QStringLiteral(":/image/downloaded_play@2x.png")));
        ui->searchItemTypeIcon->setPixmap(SearchRowCache::pixmap(QStringLiteral(":/image/ins_video_sm@2x.png")));
    }
}

void SearchInsListItemWd::setExt(const QString& ext)
{
    m_ext = ext;
    ui->imgBtnText->setText(ext.toUpper());
    ui->imageDownloadBtn->setText(ext.toUpper());
}

// Turns the reply's media entries into quality rows and checks one of them. Each call with a
// non-empty list adds another scroll area and more buttons to the group, so call it once per row.
void SearchInsListItemWd::setMediaList(const QJsonArray& list)
{
    ensureDetailPanel();
    if (!list.isEmpty()) {
        auto* area = new QScrollArea(m_detail->qualityWd);
        area->setStyleSheet(QStringLiteral("border: 0; background-color: transparent;"));
        area->setMinimumWidth(250);
        area->setWidgetResizable(true);
        m_detail->qualityWd->layout()->addWidget(area);
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        bool checked = false;
        QAbstractButton* last = nullptr;
        for (const QJsonValue& value : list) {
            const QJsonObject media = value.toObject();
            const bool hd = media.value(QLatin1String("hd")).toBool();
            const bool audioExists = media.value(QLatin1String("audio_exist")).toBool();
            auto* row = new SearchListItemQualityWd(content);
            // Has to come before setQuality, which builds the format label from the extension.
            row->setExt(media.value(QLatin1String("ext")).toString());
            row->setQuality(2, hd, media.value(QLatin1String("formatNote")).toString());
            row->setFileSize(media.value(QLatin1String("fileSize")).toString());
            row->setUrl(media.value(QLatin1String("url")).toString());
            // A separate audio address is kept only if the video has no sound of its own. When it
            // isn't empty, the download request later asks for both links.
            row->setOriginAudioUrl(audioExists ? QString() : media.value(QLatin1String("orgin_audio_url")).toString());
            layout->addWidget(row);
            m_formatButtons->addButton(row->button());
            last = row->button();
            // The default is the first entry without the hd flag: for hd, hd, plain it is the
            // third. If all entries are hd, the last one is checked after the loop.
            if (!hd && !checked) {
                row->button()->setChecked(true);
                checked = true;
            }
        }
        if (!checked && last)
            last->setChecked(true);
        // The scroll area takes ownership of the content. Its layout and rows are in place by now,
        // as QScrollArea needs the layout set before the widget is handed over.
        area->setWidget(content);
    }
    // 30 pixels per quality row plus 90 for the rest of the panel: three qualities give 180, an
    // empty list gives 90.
    setDetailHeight(list.size() * 30 + 90);
}

// The two video buttons and the single photo button exclude each other, so the row never offers
// both routes.
void SearchInsListItemWd::setMediaListIsVideo(bool isVideo)
{
    ui->searchItemQuickDownloadBtn->setVisible(isVideo);
    ui->searchItemDownloadBtn->setVisible(isVideo);
    ui->imageDownloadBtn->setVisible(!isVideo);
}

void SearchInsListItemWd::setRow(int n)
{
    // Pads single digits to two places: 7 becomes "07" and 12 stays "12".
    ui->searchItemIndex->setText(n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n));
}

QString SearchInsListItemWd::rowText() const
{
    return ui->searchItemIndex->text();
}

bool SearchInsListItemWd::isChecked() const
{
    // The box keeps its state when batch mode ends, so a mark counts only while that mode is on.
    return isBatchState() && ui->batchItemCheckbox->isChecked();
}

// Builds the name from the full title, not from the shortened label. A title with nothing left
// after sanitizing becomes "photo", so the base name is never empty.
QString SearchInsListItemWd::fileName() const
{
    QString title = sanitizeFileName(m_title).trimmed();
    if (title.isEmpty())
        title = QStringLiteral("photo");
    return title + QLatin1Char('.') + SearchSafety::photoExtension(sanitizeFileName(m_ext));
}

QString SearchInsListItemWd::padTimeText(const QString& text)
{
    return SearchListItemWd::padTimeText(text);
}

// Returns 0 if the remaining text isn't a whole number, as with an empty quality. The unit is cut
// only for types 1 to 3: "320k" gives 320 for type 1 but 0 for type 0.
int SearchInsListItemWd::qualityNumber(int type, const QString& quality)
{
    QString number = quality;
    // The number before the unit letter: "320k" is 320, and "1080p60" is 1080 like "1080p".
    if (type >= 1 && type <= 3) {
        const int unit = quality.indexOf(QRegularExpression(QStringLiteral("[kKpP]")));
        if (unit >= 0)
            number = quality.left(unit);
    }
    bool ok = false;
    const int value = number.toInt(&ok);
    return ok ? value : 0;
}

// Maps the group's buttons back to their rows through the button's parent. A button whose parent
// is of another type is left out.
QList<SearchListItemQualityWd*> SearchInsListItemWd::formatRows() const
{
    QList<SearchListItemQualityWd*> rows;
    for (QAbstractButton* button : m_formatButtons->buttons()) {
        if (auto* row = qobject_cast<SearchListItemQualityWd*>(button->parentWidget()))
            rows.append(row);
    }
    return rows;
}

QWidget* SearchInsListItemWd::imageButton() const
{
    return ui->imageDownloadBtn;
}

QWidget* SearchInsListItemWd::quickButton() const
{
    return ui->searchItemQuickDownloadBtn;
}

QWidget* SearchInsListItemWd::downloadButton() const
{
    return ui->searchItemDownloadBtn;
}

QWidget* SearchInsListItemWd::checkBox() const
{
    return ui->batchItemCheckbox;
}

QString SearchInsListItemWd::downloadButtonText() const
{
    return ui->downloadBtnTitle->text();
}

// Returns null if no button is checked, for instance when the media list was empty; callers have
// to test for that.
SearchListItemQualityWd* SearchInsListItemWd::checkedFormatRow() const
{
    for (QAbstractButton* button : m_formatButtons->buttons()) {
        if (button->isChecked())
            return qobject_cast<SearchListItemQualityWd*>(button->parentWidget());
    }
    return nullptr;
}

// Ends the preview state, passes on empty preview data and puts back the picture that setMediaBit
// chose for this kind of media.
void SearchInsListItemWd::stopPreview()
{
    ensureDetailPanel();
    setPreviewing(false);
    SearchViewServices::instance()->setPreviewVideoData(QString());
    if (m_mediaBit == 4) {
        ui->searchItemPlayBtn->setIcon(SearchRowCache::icon(QStringLiteral(":/image/downloaded_photo@2x.png")));
        ui->downloadBtnIcon->hide();
    } else {
        ui->searchItemPlayBtn->setIcon(SearchRowCache::icon(QStringLiteral(":/image/downloaded_play@2x.png")));
    }
}

void SearchInsListItemWd::collapseDetail()
{
    ensureDetailPanel();
    setParsing(false);
    // Replaces the "Cancel" that the download button shows while the panel is open.
    ui->downloadBtnTitle->setText(tr("Download"));
}

// Builds the panel on the first call and returns at once afterwards. updateRowLayout, retranslate,
// changeSaveFolder and onUseLocation test m_detail instead, so they don't create a panel just to
// refresh it.
void SearchInsListItemWd::ensureDetailPanel()
{
    if (m_detail)
        return;
    m_detail = std::make_unique<DetailForm>();
    m_detail->setupUi(ui->detailBlockWd);
    m_detail->searchItemChangeBtn->setStyleSheet(
        QStringLiteral("QPushButton { background:transparent;  font-size: 14px;  color: %1; }QPushButton:hover { "
                       "color: %2; }")
            .arg(QLatin1String(Accent), AppTheme::instance()->appButtonHover()));
    // All three blocks start hidden, because updateRowLayout decides from the row's state which of
    // them to show.
    for (QFrame* block : {m_detail->moviePlayerBlock, m_detail->detailBlock, m_detail->adBlock}) {
        block->setFrameShape(QFrame::NoFrame);
        block->hide();
    }
    m_detail->searchItemPathLabel->setText(StoragePath::instance()->getLocation(false));
    m_detail->searchItemQualityDownloadBtn->layout()->setContentsMargins(12, 0, 12, 0);
    m_detail->searchItemQualityDownloadBtn->layout()->setSpacing(8);
    m_detail->mp3BtnIcon_2->setStyleSheet(
        QStringLiteral("color:%1;font-size: 14px;font-weight: 460;").arg(QLatin1String(Accent)));
    ui->mp3BtnIcon->setPixmap(SearchRowCache::pixmap(edition(":/image/download_list_widget/download_arrow_%1.png")));
    m_detail->mp3BtnTitle_2->setPixmap(SearchRowCache::pixmap(edition(":/image/download_list_widget/download_arrow_%1.png")));
    styleButton(m_detail->searchItemQualityDownloadBtn);
    // Connected here and not in the constructor, since these widgets don't exist until now.
    connect(m_detail->adPic, &StdLabel::sClicked, this, &SearchInsListItemWd::onAdPicClicked);
    connect(m_detail->searchItemChangeBtn, &QPushButton::clicked, this,
        &SearchInsListItemWd::onSearchItemChangeBtnClicked);
    connect(m_detail->searchItemQualityDownloadBtn, &QPushButton::clicked, this,
        &SearchInsListItemWd::onSearchItemQualityDownloadBtnClicked);
}

// Sets the height twice, on the widget and in the list item's size hint: the list reserves its
// space from the hint, so the two must change together. Without a list item nothing is done.
void SearchInsListItemWd::updateRowLayout()
{
    if (!listItem())
        return;
    ui->stackedWidget->setCurrentIndex(isBatchState() ? 1 : 0);
    if (isBatchState()) {
        // Batch rows are compact, so the blocks are hidden whatever the open and preview states
        // say; those states aren't reset here.
        if (m_detail) {
            m_detail->moviePlayerBlock->hide();
            m_detail->detailBlock->hide();
            m_detail->adBlock->hide();
        }
        listItem()->setSizeHint(QSize(0, 100));
        ui->searchItemSnapshot->setFixedSize(128, 72);
        ui->indexSpacer->changeSize(15, 1, QSizePolicy::Fixed, QSizePolicy::Minimum);
        // A spacer's new size counts only once its layout is told.
        ui->headConWd->layout()->invalidate();
        setFixedHeight(100);
        return;
    }
    // Worked example: an open panel of 180 gives 114 + 180 = 294 for the widget and 297 for the
    // list item, which leaves a gap of 3 below the row. The quality block itself gets 180 - 10 =
    // 170. A running preview adds itemHeight() on top.
    int h = 114;
    if (isDetailOpen()) {
        h += detailHeight();
        if (m_detail)
            m_detail->detailBlock->setFixedHeight(detailHeight() - 10);
    }
    if (isPreviewing())
        h += itemHeight();
    listItem()->setSizeHint(QSize(0, h + 3));
    ui->searchItemSnapshot->setFixedSize(160, 90);
    ui->indexSpacer->changeSize(6, 1, QSizePolicy::Fixed, QSizePolicy::Minimum);
    ui->headConWd->layout()->invalidate();
    setFixedHeight(h);
    if (m_detail) {
        m_detail->moviePlayerBlock->setVisible(isPreviewing());
        m_detail->detailBlock->setVisible(isDetailOpen());
        m_detail->adBlock->setVisible(isAdShown());
    }
}

// Flips the box and writes the new state into the row's data record if there is one; onChecked, by
// contrast, touches only the box.
void SearchInsListItemWd::toggleChecked()
{
    const bool checked = !ui->batchItemCheckbox->isChecked();
    ui->batchItemCheckbox->setChecked(checked);
    if (data())
        data()->setChecked(checked);
    emit checkStateChanged(checked);
}

// Swaps the row between its two looks: in batch mode the check box takes the place of the index,
// and the play button and download buttons disappear. The title is disabled, so it gets no mouse
// clicks and can't open the post.
void SearchInsListItemWd::updateBatchUi()
{
    const bool batch = isBatchState();
    ui->batchItemCheckbox->setVisible(batch);
    ui->searchItemTypeWd->setVisible(batch);
    ui->searchItemIndex->setVisible(!batch);
    ui->downloadedData->setVisible(!batch);
    ui->searchItemPlayBtn->setVisible(!batch);
    ui->searchItemTitle->setEnabled(!batch);
    // Restricted to the first row of the list, so that a pass over all rows resets the shared
    // state once and not for each row.
    if (listItem() && listItem()->listWidget() && listItem()->listWidget()->row(listItem()) == 0)
        resetSharedState();
    updateRowLayout();
}

void SearchInsListItemWd::retranslate()
{
    ui->downloadBtnTitle->setText(tr("Download"));
    if (m_detail) {
        m_detail->mp3BtnIcon_2->setText(tr("Download"));
        m_detail->searchItemChangeBtn->setText(QCoreApplication::translate("SearchInsItemDetailInfoWd", "Change "));
    }
    ui->searchItemDownloadBtn->setFixedWidth(140);
}

// Setting the state the box already has emits no toggled signal, so checkStateChanged isn't sent
// for it.
void SearchInsListItemWd::onChecked(bool ischecked)
{
    ui->batchItemCheckbox->setChecked(ischecked);
}

void SearchInsListItemWd::onFastDownloadFormatChanged()
{
    ui->mp3BtnText->setText(SearchRowCache::downloadFormat().toLower());
}

QMap<int, PhotoDownloadRecord> SearchInsListItemWd::pendingPhotos() const
{
    return SearchPhotoDownloads::instance()->libraryPhotos(this);
}

QMap<int, QString> SearchInsListItemWd::folderPhotos() const
{
    return SearchPhotoDownloads::instance()->folderPhotos(this);
}

void SearchInsListItemWd::onDownloadDone(int callbackId, int threadIdx)
{
    SearchPhotoDownloads::instance()->onDownloadDone(callbackId, threadIdx);
}

// The arrow points up while the panel is open and down otherwise. The click slot calls this too,
// because the state can change while the pointer stays on the button.
void SearchInsListItemWd::onDownloadBtnEnter()
{
    ui->downloadBtnIcon->setPixmap(SearchRowCache::pixmap(isDetailOpen() ? edition(":/image/download_list_widget/arrow_up_%1.png")
                                                          : edition(":/image/download_list_widget/arrow_down_%1.png")));
}

void SearchInsListItemWd::onDownloadBtnLeave()
{
    onDownloadBtnEnter();
}

// In global screen coordinates; the row itself stands in if there is no owning page.
QRect SearchInsListItemWd::pageRect() const
{
    const QWidget* page = m_owningPage ? m_owningPage : this;
    return QRect(page->mapToGlobal(QPoint(0, 0)), page->size());
}

// The strip of 50 pixels directly above the parent widget, in global coordinates: a parent whose
// top is at 300 gives a band from 250 to 300.
QRect SearchInsListItemWd::toastBand() const
{
    const QWidget* host = parentWidget() ? parentWidget() : this;
    const QPoint topLeft = host->mapToGlobal(QPoint(0, 0));
    return QRect(topLeft.x(), topLeft.y() - 50, host->width(), 50);
}

// Has two jobs. For a photo it saves the file, asking for a folder if none is stored or the stored
// one is gone; for anything else it opens or closes the quality panel and starts no download.
void SearchInsListItemWd::onSearchItemDownloadBtnClicked()
{
    ensureDetailPanel();
    if (m_mediaBit == 4) {
        StoragePath* paths = StoragePath::instance();
        QString folder = paths->photoFolder();
        if (folder.isEmpty() || !dirExists(folder)) {
            const QString location = paths->getLocation(false);
            const QString start = location + (location.endsWith(QLatin1Char('/')) ? QStringLiteral("image")
                                                                                  : QStringLiteral("/image"));
            // Created before the chooser opens, so that it has an existing folder to start in. The
            // folder stays even if the user cancels.
            ensureDirExists(start);
            const QString chosen = SearchRowSeams::chooseFolder(this, tr("Change saved Folder"), start);
            // A cancelled choice or a refused folder ends the click with no download, and the
            // stored photo folder stays as it was.
            if (chosen.isEmpty() || FolderRefusal::refuseUnwritable(chosen, this))
                return;
            folder = chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/');
        }
        paths->setPhotoFolder(folder);
        // The name comes from the title: made safe, kept in the folder, never replacing a file.
        const QString safeName = fileName();
        // Splits at the last dot, so "a.b.jpg" gives "a.b" and "jpg", and a dot in the title
        // survives.
        const QString base = QFileInfo(safeName).completeBaseName();
        const QString ext = QFileInfo(safeName).suffix();
        QString name = SearchSafety::uniqueFileName(folder, base, ext);
        SearchPhotoDownloads* photos = SearchPhotoDownloads::instance();
        // A photo still being downloaded may not be on disk yet, so the file check alone could
        // hand out its name twice. While the name is pending, "cat" is tried as "cat (1)", then
        // "cat (2)", each checked against the folder again.
        for (int n = 1; photos->isPending(QDir(folder).filePath(name)); ++n)
            name = SearchSafety::uniqueFileName(folder, QStringLiteral("%1 (%2)").arg(base).arg(n), ext);
        const QString filePath = QDir(folder).filePath(name);
        // The returned id ties the engine's later reports to the record added below.
        const int id = Spindrel::instance()->downloadFile(m_thumbnailUrl, filePath, QString(), false, 0, 0);
        m_photoDownloadId = id;
        // The "added" toast waits for the engine to report the whole file saved.
        photos->addLibraryPhoto(this, id, PhotoDownloadRecord{filePath, m_title, folder, name, m_url}, m_owningPage);
    } else {
        claimPopup();
        if (isDetailOpen()) {
            setDetailOpen(false);
            ui->downloadBtnTitle->setText(tr("Download"));
        } else {
            setDetailOpen(true);
            ui->downloadBtnTitle->setText(tr("Cancel"));
        }
        // Read again on each click, because the location may have changed since the panel was
        // built. Long paths lose their middle beyond 310 pixels.
        m_detail->searchItemPathLabel->setText(elideMiddle(
            StoragePath::instance()->getLocation(false), m_detail->searchItemPathLabel->font(), 310));
        // Scrolls only as far as needed to keep the row in view after its panel has opened or
        // closed.
        if (QListWidget* list = listItem() ? listItem()->listWidget() : nullptr)
            list->scrollToItem(listItem(), QAbstractItemView::EnsureVisible);
    }
    onDownloadBtnEnter();
}

void SearchInsListItemWd::onDownloadBegin(int callbackId, int httpCode, int totoalSize, bool isHttpLive)
{
    Q_UNUSED(totoalSize)
    Q_UNUSED(isHttpLive)
    SearchPhotoDownloads::instance()->onDownloadBegin(callbackId, httpCode);
}

void SearchInsListItemWd::onDownloadOperateState(int callbackId, int operatecode)
{
    SearchPhotoDownloads::instance()->onDownloadOperateState(callbackId, operatecode);
}

// Builds the download request from the row and the checked quality. A photo leaves early through
// downloadPhotoToFolder; the other kinds become one JSON object with the links under
// "downloadInfo".
void SearchInsListItemWd::onSearchItemQualityDownloadBtnClicked()
{
    ensureDetailPanel();
    QString ext;
    // A first guess from the media kind; a checked quality row replaces it below with its own
    // format.
    if (m_mediaBit == 1)
        ext = QStringLiteral("mp3");
    else if (m_mediaBit == 2 || m_mediaBit == 3)
        ext = QStringLiteral("mp4");
    else if (m_mediaBit == 4) {
        downloadPhotoToFolder();
        return;
    }
    bool sizeOk = false;
    // Works only for a plain whole number of up to 64 bits. Text such as "12.5M" fails to parse,
    // and the total size is then sent as 0.
    const qlonglong totalSize = m_fileSize.toLongLong(&sizeOk);
    // Stays empty unless the user has chosen a folder in this row.
    const QString saveLocation = m_hasOwnFolder ? m_ownFolder : QString();
    QJsonObject json;
    json.insert(QStringLiteral("name"), m_title);
    json.insert(QStringLiteral("duration"), m_duration);
    json.insert(QStringLiteral("saveLocation"), saveLocation);
    json.insert(QStringLiteral("totalSize"), sizeOk ? totalSize : 0);
    json.insert(QStringLiteral("subtitles"), QString());
    json.insert(QStringLiteral("downloadUrl"), m_url);
    json.insert(QStringLiteral("thumbnail"), m_thumbnailUrl);
    int bit = 0;
    int quality = 0;
    QString mediaUrl;
    QString audioUrl;
    // With no checked row, bit stays 0 and "downloadInfo" carries no links, just the bit and the
    // meta data.
    if (SearchListItemQualityWd* row = checkedFormatRow()) {
        bit = row->mediaType();
        quality = qualityNumber(bit, row->quality());
        mediaUrl = row->url();
        audioUrl = row->originAudioUrl();
        ext = row->format();
        // Kind 2 with a separate audio address becomes 3, meaning both links. A "720p" row then
        // yields a video entry with quality 720 and an audio entry with quality 0, since the
        // quality belongs to the picture.
        if (bit == 2 && !audioUrl.isEmpty())
            bit = 3;
    }
    json.insert(QStringLiteral("ext"), ext);
    QJsonObject info;
    if (bit == 1 || bit == 3) {
        QJsonObject audio;
        audio.insert(QStringLiteral("link"), bit == 1 ? mediaUrl : audioUrl);
        audio.insert(QStringLiteral("quality"), bit == 1 ? quality : 0);
        info.insert(QStringLiteral("audio"), audio);
    }
    if (bit == 2 || bit == 3) {
        QJsonObject video;
        video.insert(QStringLiteral("link"), mediaUrl);
        video.insert(QStringLiteral("quality"), quality);
        info.insert(QStringLiteral("video"), video);
    }
    if (bit == 4) {
        QJsonObject image;
        image.insert(QStringLiteral("link"), mediaUrl);
        image.insert(QStringLiteral("quality"), quality);
        info.insert(QStringLiteral("image"), image);
    }
    info.insert(QStringLiteral("bit"), bit);
    info.insert(QStringLiteral("meta"), m_meta);
    json.insert(QStringLiteral("downloadInfo"), info);
    // The log gets the result of withoutQueries, while the request itself goes to
    // downloadFromJson.
    qDebug().noquote() << "[downloadInfo]"
                       << QString::fromUtf8(
                              QJsonDocument(SearchSafety::withoutQueries(json)).toJson(QJsonDocument::Compact));
    SearchViewServices::instance()->downloadFromJson(json);
}

void SearchInsListItemWd::downloadPhotoToFolder()
{
    // Asks for a folder on every call, unlike the image button, which reuses the stored photo
    // folder. On success m_ownFolder is set and used below.
    if (!changeSaveFolder())
        return;
    // Takes the last part of the path, which leaves out the query: a path ending in "p/cat.jpg"
    // gives "cat.jpg". Decoding comes before the cut, so an encoded slash separates as well. The
    // result still goes through sanitizeFileName.
    const QString segment = QUrl(m_thumbnailUrl).path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1);
    QString name = sanitizeFileName(segment).trimmed();
    // Reached when the path is empty or ends in a slash.
    if (name.isEmpty())
        name = QStringLiteral("photo.jpg");
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString ext = SearchSafety::photoExtension(info.suffix());
    name = SearchSafety::uniqueFileName(m_ownFolder, base, ext);
    SearchPhotoDownloads* photos = SearchPhotoDownloads::instance();
    // Same rule as for the image button: a name held by an unfinished download counts as taken,
    // even if no such file exists yet.
    for (int n = 1; photos->isPending(QDir(m_ownFolder).filePath(name)); ++n)
        name = SearchSafety::uniqueFileName(m_ownFolder, QStringLiteral("%1 (%2)").arg(base).arg(n), ext);
    const QString filePath = QDir(m_ownFolder).filePath(name);
    // The tip naming the file waits for the engine to report it saved.
    const int id = Spindrel::instance()->downloadFile(m_thumbnailUrl, filePath, QString(), false, 0, 0);
    // Relies on the panel being there; the calling slot builds it before it comes here.
    photos->addFolderPhoto(this, id, filePath, m_detail->searchItemQualityDownloadBtn, m_owningPage);
}

// Returns false and changes nothing if the user cancels or the folder is refused. On success it
// sets the shared storage location as well as this row's own folder, so the choice reaches beyond
// this row.
bool SearchInsListItemWd::changeSaveFolder()
{
    const QString chosen = SearchRowSeams::chooseFolder(
        this, tr("Change saved Folder"), StoragePath::instance()->getLocation(false));
    if (chosen.isEmpty() || FolderRefusal::refuseUnwritable(chosen, this))
        return false;
    // Adds the closing slash if it is missing, so the stored path has one form.
    const QString path = chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/');
    StoragePath::instance()->setLocation(path);
    SearchViewServices::instance()->sendEvent(
        QStringLiteral("User"), QStringLiteral("set_chage_location"), QStringLiteral("id"), QStringLiteral("Search"));
    if (m_detail)
        m_detail->searchItemPathLabel->setText(path);
    // From now on the download requests of this row carry the folder explicitly.
    m_hasOwnFolder = true;
    m_ownFolder = path;
    return true;
}

void SearchInsListItemWd::onSearchItemChangeBtnClicked()
{
    ensureDetailPanel();
    changeSaveFolder();
}

// Follows location changes made elsewhere. Without a panel there is nothing to update, as
// ensureDetailPanel reads the current location when it builds one.
void SearchInsListItemWd::onUseLocation(int locationId, QString location)
{
    Q_UNUSED(locationId)
    if (m_detail)
        m_detail->searchItemPathLabel->setText(elideMiddle(location, m_detail->searchItemPathLabel->font(), 356));
}

void SearchInsListItemWd::onQuickDownloadBtnClicked()
{
    // Any format setting other than "mp4" counts as audio, type 1.
    const int type = SearchRowCache::downloadFormat() == QLatin1String("mp4") ? 2 : 1;
    const int quality = SearchRowCache::downloadQuality();
    SearchViewServices::instance()->sendEvent(QStringLiteral("dl_one_click"));
    startQuickDownload(type, quality);
}

void SearchInsListItemWd::startQuickDownload(int type, int quality)
{
    // Media kinds 1 to 3 can take this route; a photo, with 4, ends in the failure message and
    // nothing is queued.
    if (m_mediaBit < 1 || m_mediaBit > 3) {
        SearchRowSeams::showToast(parentWidget(), false, tr("Failed to add."), toastBand());
        return;
    }
    QJsonObject item;
    item.insert(QStringLiteral("checkedTitle"), m_title);
    item.insert(QStringLiteral("checkedUrl"), m_url);
    item.insert(QStringLiteral("checkedQuality"), QString::number(quality));
    // Type 1 is sent as music in mp3, 2 as video in mp4 and 3 as an image in png. The quick button
    // passes 1 or 2.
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
    // The two entries belong together: the location is empty until the user has picked a folder in
    // this row, and the flag says whether it was.
    item.insert(QStringLiteral("needChangeLocation"), m_hasOwnFolder);
    item.insert(QStringLiteral("checkedLocation"), m_ownFolder);
    item.insert(QStringLiteral("checkedNeedSubtitles"), false);
    // The padded form of the duration; "checkedDuration" below carries the same value unpadded.
    item.insert(QStringLiteral("duration"), padTimeText(m_duration));
    item.insert(QStringLiteral("checkedFavicon"), faviconOf(m_url));
    item.insert(QStringLiteral("checkedDuration"), m_duration);
    item.insert(QStringLiteral("checkedThumbnail"), m_thumbnailUrl);
    if (Config::instance()->getSettingsIsHideDownloadSubtitles())
        item.insert(QStringLiteral("subtitleLanguage"), Config::instance()->getSettingsSubtitleLanguage());
    QJsonObject batch;
    // The batch route takes an array, so the single item is wrapped in a list of one.
    batch.insert(QStringLiteral("url"), QJsonArray{item});
    SearchViewServices::instance()->batchDownload(batch, true);
}

// For a photo it opens the stored snapshot and does nothing until that path is known. For a video
// it toggles: a second click stops the running preview.
void SearchInsListItemWd::onSearchItemPlayBtnClicked()
{
    ensureDetailPanel();
    if (m_mediaBit == 4) {
        if (!m_snapshotPath.isEmpty())
            openLocalFileByUrl(m_snapshotPath);
        return;
    }
    if (isPreviewing()) {
        stopPreview();
        return;
    }
    claimPreview();
    ui->searchItemPlayBtn->setIcon(SearchRowCache::icon(QStringLiteral(":/image/downloaded_stop@2x.png")));
    // The player container is shared between rows. Adding it to this layout reparents it, which
    // takes it out of the row that held it before. Without a shared state or a container this step
    // is skipped.
    if (std::shared_ptr<SearchItemSharedState> shared = sharedState()) {
        shared->previewHost = this;
        if (QWidget* player = shared->previewContainer) {
            m_detail->moviePlayerBlock->layout()->addWidget(player);
            player->show();
        }
    }
    SearchViewServices::instance()->sendEvent(QStringLiteral("search_result_preview"));
    setPreviewing(true);
    // Only the site's https embed address reaches the preview page, never the reply's HTML.
    SearchViewServices::instance()->showPreview(SearchSafety::previewAddress(m_player, m_url));
    if (QListWidget* list = listItem() ? listItem()->listWidget() : nullptr)
        list->scrollToItem(listItem(), QAbstractItemView::EnsureVisible);
}

void SearchInsListItemWd::onSearchItemTitleClicked()
{
    // An address that isn't a web address makes the click do nothing.
    if (SearchSafety::isWebAddress(m_url))
        Pages::instance()->browseUrl(m_url, false);
}

// Only the second row of the list, index 1, takes the ad record. resizeEvent calls this as well,
// so a row that wasn't in the list when the signal came is tested again later. The panel is built
// before the index is tested, so a resize gives other rows a panel too.
void SearchInsListItemWd::onAdInfoUpdate()
{
    ensureDetailPanel();
    if (!listItem() || !listItem()->listWidget() || listItem()->listWidget()->row(listItem()) != 1)
        return;
    const AdItemPtr record = Ad::instance()->adItem(QStringLiteral("SearchResultList"));
    if (!record)
        return;
    m_adItem = record;
    setAdShown(false);
}

void SearchInsListItemWd::onAdPicClicked()
{
    if (!m_adItem)
        return;
    // The click type picks where the page opens; a value other than 0, 1 or 2 opens nothing.
    if (SearchSafety::isWebAddress(m_adItem->url)) {
        if (m_adItem->clickType == 0)
            openUrl(m_adItem->url);
        else if (m_adItem->clickType == 1)
            Pages::instance()->browseUrl(m_adItem->url, false);
        else if (m_adItem->clickType == 2)
            Pages::instance()->openFrameUrl(m_adItem->url);
    }
    // Sent even if the address was rejected above, so the events count clicks and not opened
    // pages.
    SearchViewServices* services = SearchViewServices::instance();
    services->sendEvent(
        QStringLiteral("Conversion"), QStringLiteral("ad_click"), QStringLiteral("ad_id"), QStringLiteral("search_result_banner"));
    services->sendEvent(Ad::instance()->isSearchKeyword ? QStringLiteral("ad_click_search_keywords_result_banner")
                                                        : QStringLiteral("ad_click_search_url_result_banner"));
}

void SearchInsListItemWd::resizeEvent(QResizeEvent* event)
{
    onAdInfoUpdate();
    // Shortens from the full title each time, so the text grows back when the row widens. 280
    // pixels are set aside for the rest of the row: a width of 661 leaves 381 for the title.
    const QString elided = elideRight(m_title, ui->searchItemTitle->font(), width() - 280);
    ui->searchItemTitle->setText(elided);
    ui->searchItemTitle_2->setText(elided);
    BaseSearchItemObject::resizeEvent(event);
}

void SearchInsListItemWd::paintEvent(QPaintEvent* event)
{
    BaseSearchItemObject::paintEvent(event);
}

void SearchInsListItemWd::changeEvent(QEvent* event)
{
    // A language change is handled here and not passed on to the base class; other changes go
    // there untouched.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        BaseSearchItemObject::changeEvent(event);
}
