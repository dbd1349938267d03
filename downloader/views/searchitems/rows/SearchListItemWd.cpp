#include "SearchListItemWd.h"

#include "AppInfo.h"
#include "AppTheme.h"
#include "BubbleTipsWidget.h"
#include "ButtonV2.h"
#include "CefCookiesManage.h"
#include "Config.h"
#include "DebugLog.h"
#include "EditionResources.h"
#include "FileUtils.h"
#include "FolderRefusal.h"
#include "IconDropdown.h"
#include "JsonText.h"
#include "ListItemPrivateData.h"
#include "Pages.h"
#include "Search.h"
#include "SearchListItemAudioWd.h"
#include "SearchListItemQualityWd.h"
#include "SearchListItemVideoWd.h"
#include "SearchRowCache.h"
#include "SearchRowSeams.h"
#include "SearchSafety.h"
#include "SearchViewServices.h"
#include "Spindrel.h"
#include "StdLabel.h"
#include "StdLoading.h"
#include "StoragePath.h"
#include "SystemUtils.h"
#include "TesselTranslatorManage.h"
#include "TextFormat.h"
#include "UserManager.h"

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

const char* const Accent = "rgba(185, 125, 255, 1)";
const char* const AccentTint = "rgba(185, 125, 255, 0.08)";
const char* const AccentHover = "rgba(185, 125, 255, 0.7)";
constexpr int SubtitleUrlRole = 1234;
constexpr int AudioTrackUrlRole = 1235;

QString edition(const char* pattern)
{
    return QString::fromLatin1(pattern).arg(editionName());
}

QSpacerItem* hSpacer(int w = 40, int h = 20)
{
    return new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem* vSpacer(int w = 20, int h = 40)
{
    return new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QLabel* separator(QWidget* parent, const QString& name)
{
    auto* line = new QLabel(parent);
    line->setObjectName(name);
    line->setFixedHeight(1);
    line->setStyleSheet(
        QStringLiteral("height: 1px; background: #E1E1E1; margin-top: 0px; margin-bottom: 0px; margin-left: 44px; "
                       "margin-right: 44px;"));
    return line;
}

QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

QString faviconOf(const QString& url)
{
    const int slash = url.indexOf(QLatin1Char('/'), 9);
    return slash < 0 ? QString() : url.left(slash) + QStringLiteral("/favicon.ico");
}

bool isLiveSite(const QString& url)
{
    for (const char* domain : {"youtube.com", "facebook.com", "tiktok.com", "twitch.tv"}) {
        if (url.contains(QLatin1String(domain)))
            return true;
    }
    return false;
}

} // namespace

void SearchListItemWd::Form::setupUi(QWidget* host)
{
    if (host->objectName().isEmpty())
        host->setObjectName(QStringLiteral("SearchListItemWd"));
    host->resize(661, 268);
    host->setCursor(Qt::ArrowCursor);
    host->setMouseTracking(true);
    host->setStyleSheet(QString());
    auto* verticalLayout = new QVBoxLayout(host);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    mainBlock = new QWidget(host);
    mainBlock->setObjectName(QStringLiteral("mainBlock"));
    mainBlock->setMaximumSize(16777215, 114);
    verticalLayout->addWidget(mainBlock);
    horizontalLayout_4 = new QHBoxLayout(mainBlock);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(0);
    horizontalLayout_4->setContentsMargins(16, 12, 0, 12);

    headConWd = new QWidget(mainBlock);
    headConWd->setObjectName(QStringLiteral("headConWd"));
    headConWd->setMaximumWidth(62);
    auto* horizontalLayout_21 = new QHBoxLayout(headConWd);
    horizontalLayout_21->setSpacing(0);
    horizontalLayout_21->setContentsMargins(0, 0, 0, 0);
    batchItemCheckbox = new QPushButton(headConWd);
    batchItemCheckbox->setObjectName(QStringLiteral("batchItemCheckbox"));
    batchItemCheckbox->setMinimumSize(32, 16);
    batchItemCheckbox->setMaximumSize(16, 16);
    batchItemCheckbox->setCheckable(true);
    horizontalLayout_21->addWidget(batchItemCheckbox);
    searchItemIndex = new QLabel(headConWd);
    searchItemIndex->setObjectName(QStringLiteral("searchItemIndex"));
    searchItemIndex->setMaximumWidth(1000000);
    searchItemIndex->setStyleSheet(QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; color: #9C9C9C;"));
    searchItemIndex->setText(QStringLiteral("011"));
    horizontalLayout_21->addWidget(searchItemIndex);
    horizontalLayout_21->addItem(new QSpacerItem(8, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    horizontalLayout_4->addWidget(headConWd);

    searchItemSnapshot = new QLabel(mainBlock);
    searchItemSnapshot->setObjectName(QStringLiteral("searchItemSnapshot"));
    searchItemSnapshot->setFixedSize(160, 90);
    searchItemSnapshot->setPixmap(SearchRowCache::pixmap(QStringLiteral(":/image/downloading_picture.png")));
    searchItemSnapshot->setScaledContents(true);
    auto* horizontalLayout_5 = new QHBoxLayout(searchItemSnapshot);
    horizontalLayout_5->setSpacing(6);
    horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_5->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* widget_7 = new QWidget(searchItemSnapshot);
    widget_7->setObjectName(QStringLiteral("widget_7"));
    widget_7->setStyleSheet(QStringLiteral("background: none;"));
    horizontalLayout_5->addWidget(widget_7);
    auto* verticalLayout_2 = new QVBoxLayout(widget_7);
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout_2->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    searchItemDuration = new QLabel(widget_7);
    searchItemDuration->setObjectName(QStringLiteral("searchItemDuration"));
    searchItemDuration->setMinimumHeight(14);
    searchItemDuration->setStyleSheet(QStringLiteral(
        "font-size: 12px; font-family: \"Open Sans\"; color: rgba(255,255,255,1); background: rgba(0,0,0,0.5); "
        "border-bottom-right-radius: 4px; padding: 0 2px;"));
    searchItemDuration->setText(QStringLiteral("00:00"));
    verticalLayout_2->addWidget(searchItemDuration);
    searchItemPlayBtn = new QPushButton(searchItemSnapshot);
    searchItemPlayBtn->setObjectName(QStringLiteral("searchItemPlayBtn"));
    searchItemPlayBtn->setGeometry(60, 22, 40, 40);
    searchItemPlayBtn->setCursor(Qt::PointingHandCursor);
    searchItemPlayBtn->setStyleSheet(QStringLiteral("border: 0; background: none;"));
    searchItemPlayBtn->setIcon(SearchRowCache::icon(QStringLiteral(":/image/downloaded_play@2x.png")));
    searchItemPlayBtn->setIconSize(QSize(40, 40));
    widget_7->raise();
    searchItemPlayBtn->raise();
    horizontalLayout_4->addWidget(searchItemSnapshot);
    horizontalLayout_4->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    stackedWidget = new QStackedWidget(mainBlock);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    horizontalLayout_4->addWidget(stackedWidget);
    page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto* horizontalLayout_6 = new QHBoxLayout(page);
    horizontalLayout_6->setSpacing(0);
    horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
    allInfosConWd = new QWidget(page);
    allInfosConWd->setObjectName(QStringLiteral("allInfosConWd"));
    horizontalLayout_6->addWidget(allInfosConWd);
    auto* verticalLayout_3 = new QVBoxLayout(allInfosConWd);
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    titleConWd = new QWidget(allInfosConWd);
    titleConWd->setObjectName(QStringLiteral("titleConWd"));
    titleConWd->setFixedHeight(20);
    auto* horizontalLayout_3 = new QHBoxLayout(titleConWd);
    horizontalLayout_3->setSpacing(11);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    searchItemTitle = new StdLabel(titleConWd);
    searchItemTitle->setObjectName(QStringLiteral("searchItemTitle"));
    searchItemTitle->setCursor(Qt::PointingHandCursor);
    searchItemTitle->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 400; color: rgba(0, 0, 0, 1);"));
    searchItemTitle->setIndent(5);
    horizontalLayout_3->addWidget(searchItemTitle);
    horizontalLayout_3->addItem(hSpacer());
    searchItemDescBtn = new QPushButton(titleConWd);
    searchItemDescBtn->setObjectName(QStringLiteral("searchItemDescBtn"));
    searchItemDescBtn->setMinimumSize(20, 20);
    searchItemDescBtn->setStyleSheet(QStringLiteral("border: 0;"));
    searchItemDescBtn->setIcon(SearchRowCache::icon(QStringLiteral(":/image/search_item_down@2x.png")));
    searchItemDescBtn->setIconSize(QSize(10, 10));
    horizontalLayout_3->addWidget(searchItemDescBtn);
    verticalLayout_3->addWidget(titleConWd);
    verticalLayout_3->addItem(vSpacer());
    searchViewsLabel = new QLabel(allInfosConWd);
    searchViewsLabel->setObjectName(QStringLiteral("searchViewsLabel"));
    searchViewsLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    searchViewsLabel->setMinimumHeight(16);
    searchViewsLabel->setStyleSheet(
        QStringLiteral("font-size: 12px; font-weight: 400; color: rgba(156, 156, 156, 1);"));
    searchViewsLabel->setText(QStringLiteral("104M views - 2 years ago"));
    searchViewsLabel->setIndent(5);
    verticalLayout_3->addWidget(searchViewsLabel);
    verticalLayout_3->addItem(vSpacer());
    downloadedData = new QWidget(allInfosConWd);
    downloadedData->setObjectName(QStringLiteral("downloadedData"));
    downloadedData->setMinimumHeight(32);
    auto* horizontalLayout_2 = new QHBoxLayout(downloadedData);
    horizontalLayout_2->setSpacing(16);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    searchItemQuickDownloadBtn = new ButtonV2(downloadedData);
    searchItemQuickDownloadBtn->setObjectName(QStringLiteral("searchItemQuickDownloadBtn"));
    searchItemQuickDownloadBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    searchItemQuickDownloadBtn->setMinimumSize(77, 32);
    searchItemQuickDownloadBtn->setMaximumSize(16777215, 32);
    searchItemQuickDownloadBtn->setCursor(Qt::PointingHandCursor);
    auto* horizontalLayout = new QHBoxLayout(searchItemQuickDownloadBtn);
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(11, 11, 11, 11);
    mp3BtnIcon = new QLabel(searchItemQuickDownloadBtn);
    mp3BtnIcon->setObjectName(QStringLiteral("mp3BtnIcon"));
    mp3BtnIcon->setFixedSize(16, 16);
    mp3BtnIcon->setStyleSheet(QStringLiteral("background: none;"));
    mp3BtnIcon->setPixmap(SearchRowCache::pixmap(QStringLiteral(":/image/download_list_widget/download_arrow.png")));
    mp3BtnIcon->setScaledContents(true);
    horizontalLayout->addWidget(mp3BtnIcon);
    mp3BtnText = new QLabel(searchItemQuickDownloadBtn);
    mp3BtnText->setObjectName(QStringLiteral("mp3BtnText"));
    mp3BtnText->setFixedHeight(16);
    horizontalLayout->addWidget(mp3BtnText);
    horizontalLayout_2->addWidget(searchItemQuickDownloadBtn);
    searchItemDownloadBtn = new ButtonV2(downloadedData);
    searchItemDownloadBtn->setObjectName(QStringLiteral("searchItemDownloadBtn"));
    searchItemDownloadBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    searchItemDownloadBtn->setMinimumSize(126, 32);
    searchItemDownloadBtn->setMaximumSize(16777215, 32);
    searchItemDownloadBtn->setCursor(Qt::PointingHandCursor);
    auto* horizontalLayout_7 = new QHBoxLayout(searchItemDownloadBtn);
    horizontalLayout_7->setSpacing(9);
    horizontalLayout_7->setContentsMargins(10, 0, 10, 0);
    downloadBtnTitle = new QLabel(searchItemDownloadBtn);
    downloadBtnTitle->setObjectName(QStringLiteral("downloadBtnTitle"));
    downloadBtnTitle->setFixedHeight(20);
    downloadBtnTitle->setCursor(Qt::PointingHandCursor);
    downloadBtnTitle->setAlignment(Qt::AlignCenter);
    horizontalLayout_7->addWidget(downloadBtnTitle);
    downloadBtnIcon = new QLabel(searchItemDownloadBtn);
    downloadBtnIcon->setObjectName(QStringLiteral("downloadBtnIcon"));
    downloadBtnIcon->setFixedSize(20, 20);
    downloadBtnIcon->setStyleSheet(
        QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; color: #51B1F3; background: none;"));
    downloadBtnIcon->setScaledContents(true);
    horizontalLayout_7->addWidget(downloadBtnIcon);
    horizontalLayout_2->addWidget(searchItemDownloadBtn);
    horizontalLayout_2->addItem(hSpacer(1, 20));
    verticalLayout_3->addWidget(downloadedData);
    stackedWidget->addWidget(page);

    page2 = new QWidget;
    page2->setObjectName(QStringLiteral("page2"));
    auto* gridLayout = new QGridLayout(page2);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 13, 0, 13);
    searchItemTitle_2 = new QLabel(page2);
    searchItemTitle_2->setObjectName(QStringLiteral("searchItemTitle_2"));
    searchItemTitle_2->setFixedHeight(22);
    searchItemTitle_2->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 400; color: rgba(0, 0, 0, 1);"));
    gridLayout->addWidget(searchItemTitle_2, 0, 0);
    gridLayout->addItem(hSpacer(385, 20), 0, 1);
    gridLayout->addItem(vSpacer(20, 23), 1, 0);
    searchViewsLabel_2 = new QLabel(page2);
    searchViewsLabel_2->setObjectName(QStringLiteral("searchViewsLabel_2"));
    searchViewsLabel_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    searchViewsLabel_2->setFixedHeight(16);
    searchViewsLabel_2->setStyleSheet(searchViewsLabel->styleSheet());
    searchViewsLabel_2->setIndent(5);
    gridLayout->addWidget(searchViewsLabel_2, 2, 0, 1, 2);
    stackedWidget->addWidget(page2);

    detailBlockWd = new QWidget(host);
    detailBlockWd->setObjectName(QStringLiteral("detailBlockWd"));
    verticalLayout->addWidget(detailBlockWd);

    retranslateUi(host);
    stackedWidget->setCurrentIndex(0);
}

void SearchListItemWd::Form::retranslateUi(QWidget* host)
{
    host->setWindowTitle(QCoreApplication::translate("SearchListItemWd", "SearchListItemWd"));
    batchItemCheckbox->setText(QString());
    searchItemDescBtn->setText(QString());
    searchItemQuickDownloadBtn->setText(QString());
    mp3BtnIcon->setText(QString());
    downloadBtnTitle->setText(QCoreApplication::translate("SearchListItemWd", "Download"));
}

void SearchListItemWd::DetailForm::setupUi(QWidget* host)
{
    auto* verticalLayout_2 = new QVBoxLayout(host);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    descBlock = new QFrame(host);
    descBlock->setObjectName(QStringLiteral("descBlock"));
    auto* descLayout = new QHBoxLayout(descBlock);
    auto* label_2 = new QLabel(descBlock);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setMaximumWidth(165);
    descLayout->addWidget(label_2);
    searchItemDescLabel = new QLabel(descBlock);
    searchItemDescLabel->setObjectName(QStringLiteral("searchItemDescLabel"));
    searchItemDescLabel->setStyleSheet(QStringLiteral("font-size: 14px; color: #9C9C9C;"));
    searchItemDescLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    descLayout->addWidget(searchItemDescLabel);
    verticalLayout_2->addWidget(descBlock);

    loadingBlock = new QFrame(host);
    loadingBlock->setObjectName(QStringLiteral("loadingBlock"));
    loadingBlock->setFixedHeight(85);
    auto* loadingLayout = new QVBoxLayout(loadingBlock);
    loadingLayout->setContentsMargins(0, 0, 0, 0);
    loadingLayout->addWidget(separator(loadingBlock, QStringLiteral("label")));
    auto* widget_2 = new QWidget(loadingBlock);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    auto* spinnerColumn = new QVBoxLayout(widget_2);
    spinnerColumn->setSpacing(0);
    spinnerColumn->setContentsMargins(0, 9, 0, 15);
    loadingLabel = new StdLoading(widget_2);
    loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    loadingLabel->setFixedSize(32, 32);
    spinnerColumn->addWidget(loadingLabel, 0, Qt::AlignHCenter);
    label_3 = new QLabel(widget_2);
    label_3->setObjectName(QStringLiteral("label_3"));
    spinnerColumn->addWidget(label_3);
    auto* centred = new QHBoxLayout;
    centred->addItem(hSpacer());
    centred->addWidget(widget_2);
    centred->addItem(hSpacer());
    loadingLayout->addLayout(centred);
    verticalLayout_2->addWidget(loadingBlock);

    retryBlock = new QFrame(host);
    retryBlock->setObjectName(QStringLiteral("retryBlock"));
    auto* retryLayout = new QVBoxLayout(retryBlock);
    retryLayout->setContentsMargins(0, 0, 0, 0);
    retryLayout->addWidget(separator(retryBlock, QStringLiteral("label_5")));
    auto* widget_9 = new QWidget(retryBlock);
    widget_9->setObjectName(QStringLiteral("widget_9"));
    auto* verticalLayout_5 = new QVBoxLayout(widget_9);
    verticalLayout_5->setContentsMargins(0, 0, 0, 0);
    auto* label_6 = new QLabel(widget_9);
    label_6->setObjectName(QStringLiteral("label_6"));
    label_6->setFixedSize(120, 100);
    label_6->setScaledContents(true);
    label_6->setPixmap(SearchRowCache::pixmap(QStringLiteral(":/image/no_result_found@2x.png")));
    verticalLayout_5->addWidget(label_6, 0, Qt::AlignHCenter);
    label_8 = new QLabel(widget_9);
    label_8->setObjectName(QStringLiteral("label_8"));
    label_8->setAlignment(Qt::AlignCenter);
    label_8->setStyleSheet(QStringLiteral("font-size: 16px; color: #000000;"));
    verticalLayout_5->addWidget(label_8);
    label_10 = new QLabel(widget_9);
    label_10->setObjectName(QStringLiteral("label_10"));
    label_10->setAlignment(Qt::AlignCenter);
    label_10->setStyleSheet(QStringLiteral("font-size: 14px; color: #9C9C9C;"));
    verticalLayout_5->addWidget(label_10);
    label_7 = new QLabel(widget_9);
    label_7->setObjectName(QStringLiteral("label_7"));
    label_7->setAlignment(Qt::AlignCenter);
    label_7->setStyleSheet(QStringLiteral("font-size: 14px; color: #9C9C9C;"));
    verticalLayout_5->addWidget(label_7);
    searchItemRetryBtn = new QPushButton(widget_9);
    searchItemRetryBtn->setObjectName(QStringLiteral("searchItemRetryBtn"));
    searchItemRetryBtn->setFixedSize(214, 40);
    searchItemRetryBtn->setCursor(Qt::PointingHandCursor);
    auto* horizontalLayout_17 = new QHBoxLayout(searchItemRetryBtn);
    horizontalLayout_17->setSpacing(9);
    horizontalLayout_17->setContentsMargins(10, 0, 10, 0);
    horizontalLayout_17->addItem(hSpacer());
    mp3BtnTitle_3 = new QLabel(searchItemRetryBtn);
    mp3BtnTitle_3->setObjectName(QStringLiteral("mp3BtnTitle_3"));
    mp3BtnTitle_3->setFixedSize(16, 16);
    mp3BtnTitle_3->setScaledContents(true);
    mp3BtnTitle_3->setStyleSheet(QStringLiteral("background: none;"));
    horizontalLayout_17->addWidget(mp3BtnTitle_3);
    mp3BtnIcon_3 = new QLabel(searchItemRetryBtn);
    mp3BtnIcon_3->setObjectName(QStringLiteral("mp3BtnIcon_3"));
    mp3BtnIcon_3->setStyleSheet(QStringLiteral("color: #FFFFFF; font-size: 14px; background: none;"));
    horizontalLayout_17->addWidget(mp3BtnIcon_3);
    horizontalLayout_17->addItem(hSpacer());
    verticalLayout_5->addWidget(searchItemRetryBtn, 0, Qt::AlignHCenter);
    auto* retryCentred = new QHBoxLayout;
    retryCentred->addItem(hSpacer());
    retryCentred->addWidget(widget_9);
    retryCentred->addItem(hSpacer());
    retryLayout->addLayout(retryCentred);
    verticalLayout_2->addWidget(retryBlock);

    detailBlock = new QFrame(host);
    detailBlock->setObjectName(QStringLiteral("detailBlock"));
    auto* verticalLayout_6 = new QVBoxLayout(detailBlock);
    verticalLayout_6->setContentsMargins(0, 0, 0, 0);
    verticalLayout_6->addWidget(separator(detailBlock, QStringLiteral("label_9")));
    auto* horizontalLayout_11 = new QHBoxLayout;
    horizontalLayout_11->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_11->addItem(new QSpacerItem(70, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* widget_12 = new QWidget(detailBlock);
    widget_12->setObjectName(QStringLiteral("widget_12"));
    horizontalLayout_11->addWidget(widget_12);
    horizontalLayout_11->addItem(hSpacer());
    verticalLayout_6->addLayout(horizontalLayout_11);
    auto* verticalLayout_7 = new QVBoxLayout(widget_12);
    verticalLayout_7->setSpacing(8);
    verticalLayout_7->setContentsMargins(0, 0, 0, 6);
    qualityWd = new QWidget(widget_12);
    qualityWd->setObjectName(QStringLiteral("qualityWd"));
    auto* horizontalLayout_12 = new QHBoxLayout(qualityWd);
    horizontalLayout_12->setObjectName(QStringLiteral("horizontalLayout_12"));
    horizontalLayout_12->setContentsMargins(0, 0, 0, 0);
    verticalLayout_7->addWidget(qualityWd);
    subtitleConWd = new QWidget(widget_12);
    subtitleConWd->setObjectName(QStringLiteral("subtitleConWd"));
    subtitleConWd->setFixedHeight(22);
    auto* horizontalLayout_14 = new QHBoxLayout(subtitleConWd);
    horizontalLayout_14->setObjectName(QStringLiteral("horizontalLayout_14"));
    horizontalLayout_14->setContentsMargins(0, 0, 6, 0);
    label_4 = new QLabel(subtitleConWd);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setStyleSheet(QStringLiteral("font-size: 12px; color: #9C9C9C;"));
    horizontalLayout_14->addWidget(label_4);
    subtitlesCombo = new IconDropdown(subtitleConWd);
    subtitlesCombo->setObjectName(QStringLiteral("subtitlesCombo"));
    subtitlesCombo->setMinimumSize(90, 16);
    horizontalLayout_14->addWidget(subtitlesCombo);
    horizontalLayout_14->addItem(hSpacer());
    verticalLayout_7->addWidget(subtitleConWd);
    audioTrackWd = new QWidget(widget_12);
    audioTrackWd->setObjectName(QStringLiteral("audioTrackWd"));
    auto* horizontalLayout_2 = new QHBoxLayout(audioTrackWd);
    horizontalLayout_2->setContentsMargins(0, 0, 6, 0);
    audioTrackLab = new QLabel(audioTrackWd);
    audioTrackLab->setObjectName(QStringLiteral("audioTrackLab"));
    audioTrackLab->setStyleSheet(QStringLiteral("font-size: 12px; color: #9C9C9C;"));
    horizontalLayout_2->addWidget(audioTrackLab);
    helpBtn = new QPushButton(audioTrackWd);
    helpBtn->setObjectName(QStringLiteral("helpBtn"));
    helpBtn->setFixedSize(16, 16);
    helpBtn->setStyleSheet(QStringLiteral("border: 0; background: none;"));
    helpBtn->setIcon(SearchRowCache::icon(QStringLiteral(":/image/help@2x.png")));
    horizontalLayout_2->addWidget(helpBtn);
    audioTrackCombo = new IconDropdown(audioTrackWd);
    audioTrackCombo->setObjectName(QStringLiteral("audioTrackCombo"));
    audioTrackCombo->setMinimumSize(90, 16);
    horizontalLayout_2->addWidget(audioTrackCombo);
    horizontalLayout_2->addItem(hSpacer(260, 19));
    verticalLayout_7->addWidget(audioTrackWd);
    widget_16 = new QWidget(widget_12);
    widget_16->setObjectName(QStringLiteral("widget_16"));
    auto* horizontalLayout_15 = new QHBoxLayout(widget_16);
    horizontalLayout_15->setContentsMargins(0, 0, 6, 0);
    searchItemPathLabel = new QLabel(widget_16);
    searchItemPathLabel->setObjectName(QStringLiteral("searchItemPathLabel"));
    searchItemPathLabel->setStyleSheet(QStringLiteral("font-size: 12px; color: #9C9C9C;"));
    horizontalLayout_15->addWidget(searchItemPathLabel);
    searchItemChangeBtn = new QPushButton(widget_16);
    searchItemChangeBtn->setObjectName(QStringLiteral("searchItemChangeBtn"));
    searchItemChangeBtn->setCursor(Qt::PointingHandCursor);
    horizontalLayout_15->addWidget(searchItemChangeBtn);
    horizontalLayout_15->addItem(hSpacer());
    verticalLayout_7->addWidget(widget_16);
    widget_14 = new QWidget(widget_12);
    widget_14->setObjectName(QStringLiteral("widget_14"));
    auto* horizontalLayout_13 = new QHBoxLayout(widget_14);
    horizontalLayout_13->setObjectName(QStringLiteral("horizontalLayout_13"));
    horizontalLayout_13->setContentsMargins(0, 0, 6, 0);
    searchItemQualityDownloadBtn = new QPushButton(widget_14);
    searchItemQualityDownloadBtn->setObjectName(QStringLiteral("searchItemQualityDownloadBtn"));
    searchItemQualityDownloadBtn->setFixedSize(148, 40);
    searchItemQualityDownloadBtn->setCursor(Qt::PointingHandCursor);
    auto* horizontalLayout_6 = new QHBoxLayout(searchItemQualityDownloadBtn);
    horizontalLayout_6->setSpacing(9);
    horizontalLayout_6->setContentsMargins(10, 0, 10, 0);
    horizontalLayout_6->addItem(hSpacer());
    mp3BtnTitle_2 = new QLabel(searchItemQualityDownloadBtn);
    mp3BtnTitle_2->setObjectName(QStringLiteral("mp3BtnTitle_2"));
    mp3BtnTitle_2->setFixedSize(16, 16);
    mp3BtnTitle_2->setScaledContents(true);
    mp3BtnTitle_2->setStyleSheet(QStringLiteral("background: none;"));
    horizontalLayout_6->addWidget(mp3BtnTitle_2);
    mp3BtnIcon_2 = new QLabel(searchItemQualityDownloadBtn);
    mp3BtnIcon_2->setObjectName(QStringLiteral("mp3BtnIcon_2"));
    mp3BtnIcon_2->setStyleSheet(QStringLiteral("color: #FFFFFF; font-size: 14px; background: none;"));
    horizontalLayout_6->addWidget(mp3BtnIcon_2);
    horizontalLayout_6->addItem(hSpacer());
    horizontalLayout_13->addWidget(searchItemQualityDownloadBtn);
    horizontalLayout_13->addItem(hSpacer());
    verticalLayout_7->addWidget(widget_14);
    verticalLayout_7->addItem(vSpacer());
    verticalLayout_2->addWidget(detailBlock);

    moviePlayerBlock = new QFrame(host);
    moviePlayerBlock->setObjectName(QStringLiteral("moviePlayerBlock"));
    auto* horizontalLayout_16 = new QHBoxLayout(moviePlayerBlock);
    horizontalLayout_16->setContentsMargins(49, 0, 0, 12);
    verticalLayout_2->addWidget(moviePlayerBlock);

    adBlock = new QFrame(host);
    adBlock->setObjectName(QStringLiteral("adBlock"));
    adPic = new StdLabel(adBlock);
    adPic->setObjectName(QStringLiteral("adPic"));
    adPic->setCursor(Qt::PointingHandCursor);
    adPic->setGeometry(0, 0, 16, 16);
    verticalLayout_2->addWidget(adBlock);
    verticalLayout_2->addItem(vSpacer(20, 30));
    retranslateUi();
}

void SearchListItemWd::DetailForm::retranslateUi()
{
    label_4->setText(QCoreApplication::translate("searchItemDetailInfo", "subtitles/lyrics"));
    audioTrackLab->setText(QCoreApplication::translate("searchItemDetailInfo", "Audio Track"));
    label_3->setText(QCoreApplication::translate("searchItemDetailInfo", "Loading..."));
    label_8->setText(QCoreApplication::translate("searchItemDetailInfo", "Parsing failed"));
    label_7->setText(QCoreApplication::translate("searchItemDetailInfo", "Please try again later."));
    label_10->setText(QCoreApplication::translate("searchItemDetailInfo",
                                                  "Please log in to your YouTube account and try again."));
    mp3BtnIcon_3->setText(QCoreApplication::translate("searchItemDetailInfo", "Retry"));
    searchItemChangeBtn->setText(QCoreApplication::translate("searchItemDetailInfo", "Change "));
    mp3BtnIcon_2->setText(QCoreApplication::translate("searchItemDetailInfo", "Download"));
}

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
    ui.batchItemCheckbox->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_qualityButtons = new QButtonGroup(this);
    m_qualityButtons->setExclusive(true);
    ui.searchItemDescBtn->hide();

    const QString accent = QLatin1String(Accent);
    ui.mp3BtnText->setStyleSheet(QStringLiteral("color:%1;font-size: 14px;font-weight:460;").arg(accent));
    ui.downloadBtnTitle->setStyleSheet(QStringLiteral("color:%1;font-size: 14px;font-weight:460;").arg(accent));
    ui.searchItemQuickDownloadBtn->layout()->setContentsMargins(12, 0, 0, 0);
    ui.searchItemDownloadBtn->layout()->setContentsMargins(12, 0, 6, 0);
    for (ButtonV2* button : {ui.searchItemQuickDownloadBtn, ui.searchItemDownloadBtn}) {
        button->layout()->setSpacing(8);
        button->setBackgroundColors(colorFromRgba(QLatin1String(AccentTint)), Qt::transparent);
        button->setBorderColor(colorFromRgba(accent));
        button->setRadius(8);
    }
    ui.mp3BtnText->setPixmap(QPixmap());
    ui.mp3BtnText->setText(SearchRowCache::downloadFormat().toUpper());
    ui.mp3BtnIcon->setPixmap(SearchRowCache::pixmap(edition(":/image/download_list_widget/download_arrow_%1.png")));
    ui.batchItemCheckbox->setStyleSheet(
        QStringLiteral("QPushButton{margin-right: 16px; border-image: url(:/image/batch_chackable.png);}"
                       "QPushButton:checked{border-image: url(%1);}")
            .arg(edition(":/image/batch_checked_%1.png")));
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
    connect(Search::instance(), &Search::sUpdateImageV2, this, &SearchListItemWd::onUpdateImage);
    connect(Ad::instance(), &Ad::sAdInfoUpdate, this, &SearchListItemWd::onAdInfoUpdate);
    connect(Config::instance(), &Config::sShowAdWidget, this, &SearchListItemWd::onAdInfoUpdate);
    connect(UserManager::Instance(), &User::sUserInfoUpdate, this, [this](int type) { onUserInfoUpdate(type); });
    if (data) {
        connect(data, &ListItemPrivateData::sParseUtubedlUrl, this, &SearchListItemWd::onParseUtubedlUrl);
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
    connect(Config::instance(), &Config::sSettingDownloadFormatChanged, this,
        &SearchListItemWd::onFastDownloadFormatChanged);
    updateBatchUi();
}

SearchListItemWd::~SearchListItemWd()
{
    delete m_audioTrackTip;
}

void SearchListItemWd::setTitle(const QString& title)
{
    m_title = title;
    ui.searchItemTitle->setText(title);
    ui.searchItemTitle_2->setText(title);
    onAdInfoUpdate();
}

void SearchListItemWd::setViews(const QString& views)
{
    QString shown = views;
    if (views.trimmed().startsWith(QLatin1String("views")))
        shown.remove(QStringLiteral("views"));
    ui.searchViewsLabel->setText(shown);
    ui.searchViewsLabel_2->setText(shown);
}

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
    if (uuid() != -1 && thumbnailCache().contains(uuid())) {
        showThumbnail(thumbnailCache().value(uuid()), true);
        return;
    }
    m_thumbnailRequestId = Search::instance()->requestImage(url);
}

void SearchListItemWd::onUpdateImage(int callbackId, QString filePath)
{
    if (callbackId != m_thumbnailRequestId || m_thumbnailRequestId < 0)
        return;
    showThumbnail(filePath, false);
}

void SearchListItemWd::showThumbnail(const QString& filePath, bool fromCache)
{
    QPixmap picture(filePath);
    if (!fromCache && !picture.isNull())
        thumbnailCache().insert(uuid(), filePath);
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
    if (fromCache) {
        ui.searchItemSnapshot->setPixmap(roundedPixmap(picture, 6));
        return;
    }
    QPixmap rounded = roundedPixmap(picture, 6);
    if (!rounded.isNull() && QFileInfo::exists(filePath)) {
        const int w = rounded.width();
        const int h = rounded.height();
        const int band = int(double(w) * 70 / 124);
        if (band < h) {
            rounded = rounded.copy(0, (h - band) / 2, w, band);
            if (w > 500 || band > 500)
                rounded = rounded.scaled(124, 70, Qt::IgnoreAspectRatio, Qt::FastTransformation);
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

void SearchListItemWd::setChecked(bool checked)
{
    ui.batchItemCheckbox->setChecked(checked);
    if (data())
        data()->setChecked(checked);
}

void SearchListItemWd::setRowNumber(int n)
{
    m_rowNumber = n;
    m_rowNumberText = n <= 9 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
    ui.searchItemIndex->setText(m_rowNumberText);
}

void SearchListItemWd::setRepeatDown(bool on)
{
    if (!m_repeatDownMark) {
        m_repeatDownMark = new QLabel(ui.searchItemSnapshot);
        m_repeatDownMark->setFixedSize(20, 20);
        m_repeatDownMark->move(ui.searchItemSnapshot->width() - 20, 0);
        m_repeatDownMark->setScaledContents(true);
        m_repeatDownMark->setPixmap(SearchRowCache::pixmap(QStringLiteral(":/image/download_list_widget/downloaded.png")));
    }
    m_repeatDownMark->setVisible(on);
    if (data())
        data()->setRepeatDownState(on);
    qDebug() << "setRepeatDown:" << on;
}

bool SearchListItemWd::isRepeatDownShown() const
{
    return m_repeatDownMark && !m_repeatDownMark->isHidden();
}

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
    m_metaText.clear();
    if (data.contains(QLatin1String("meta"))) {
        m_metaText = QString::fromUtf8(
            QJsonDocument(data.value(QLatin1String("meta")).toObject()).toJson(QJsonDocument::Indented));
    }
}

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

void SearchListItemWd::stopPreview()
{
    ensureDetailPanel();
    setPreviewing(false);
    SearchViewServices::instance()->setPreviewVideoData(QString());
    ui.searchItemPlayBtn->setIcon(SearchRowCache::icon(QStringLiteral(":/image/downloaded_play@2x.png")));
}

void SearchListItemWd::collapseDetail()
{
    ensureDetailPanel();
    setParsing(false);
    ui.downloadBtnTitle->setText(tr("Download"));
    ui.downloadBtnIcon->setPixmap(SearchRowCache::pixmap(edition(":/image/download_list_widget/arrow_down_%1.png")));
}

void SearchListItemWd::ensureDetailPanel()
{
    if (m_detail)
        return;
    m_detail = std::make_unique<DetailForm>();
    m_detail->setupUi(ui.detailBlockWd);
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
    m_audioTrackTip = new BubbleTipsWidget(parentWidget(), true);
    m_audioTrackTip->setWatchedWidget(m_detail->helpBtn);
    m_audioTrackTip->setArrow(2, 0.46);
    m_audioTrackTip->setTipText(
        tr("The video has multiple language versions (audio tracks). Just choose your preferred one."),
        QColor(255, 255, 255, 255), true);
    m_audioTrackTip->setTextWidth(360);
    m_audioTrackTip->hide();
}

void SearchListItemWd::refreshFolderLabel()
{
    m_saveFolderText = StoragePath::instance()->getLocation(false);
    m_detail->searchItemPathLabel->setText(
        elideMiddle(m_saveFolderText, m_detail->searchItemPathLabel->font(), 310));
}

void SearchListItemWd::updateRowLayout()
{
    if (!listItem())
        return;
    setUpdatesEnabled(false);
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
        int h = 114;
        if (isParsing())
            h += 85;
        if (isParseFailed())
            h += 248;
        if (isDetailOpen()) {
            h += detailHeight();
            if (m_detail)
                m_detail->detailBlock->setFixedHeight(qMax(0, detailHeight() - 10));
        }
        if (isAdShown() && m_adItem && !m_adItem->newProductBannerUrl.isEmpty())
            h += m_adItem->pointY + m_adItem->height;
        if (isPreviewing()) {
            h += itemHeight();
            if (m_detail)
                m_detail->moviePlayerBlock->setFixedHeight(itemHeight());
        }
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
    ui.searchItemTitle->setEnabled(!batch);
    ui.stackedWidget->setCurrentIndex(batch ? 1 : 0);
    updateRowLayout();
}

void SearchListItemWd::retranslate()
{
    ui.retranslateUi(this);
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
    const QSignalBlocker blocker(ui.batchItemCheckbox);
    ui.batchItemCheckbox->setChecked(check);
}

void SearchListItemWd::onChecked(bool ischecked)
{
    ui.batchItemCheckbox->setChecked(ischecked);
}

void SearchListItemWd::onQuickDownloadBtnEnter() {}

void SearchListItemWd::onQuickDownloadBtnLeave() {}

void SearchListItemWd::updateArrow()
{
    const bool open = isParsing() || isParseFailed() || isDetailOpen();
    ui.downloadBtnIcon->setPixmap(SearchRowCache::pixmap(open ? edition(":/image/download_list_widget/arrow_up_%1.png")
                                               : edition(":/image/download_list_widget/arrow_down_%1.png")));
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

void SearchListItemWd::startParse()
{
    const QString url = QUrl::fromEncoded(m_url.toUtf8()).toString();
    m_parseCallbackId = Spindrel::instance()->parseUtubedlUrl(url, 0, 0);
    if (data())
        data()->setParseCallbackId(m_parseCallbackId);
}

void SearchListItemWd::onSearchItemDownloadBtnClicked()
{
    if (!m_moreFormatsReported) {
        m_moreFormatsReported = true;
        SearchViewServices::instance()->sendEvent(QStringLiteral("dl_more_format"));
    }
    ensureDetailPanel();
    if (isParsing()) {
        collapseDetail();
        return;
    }
    if (isParseFailed() && !isDetailOpen()) {
        setParseFailed(false);
        ui.downloadBtnIcon->setPixmap(SearchRowCache::pixmap(edition(":/image/download_list_widget/arrow_down_%1.png")));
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
        setDetailOpen(true);
    } else {
        m_detail->loadingBlock->setVisible(true);
        setParsing(true);
    }
    setDownloadButton(buttonText);
    refreshFolderLabel();
    if (data() && data()->hasParseResult()) {
        m_parseCallbackId = 1;
        onParseUtubedlUrl(1, 200, data()->parseResult(), 0, 0);
    }
    if (!m_rowsReady)
        startParse();
    if (QListWidget* list = listItem() ? listItem()->listWidget() : nullptr)
        list->scrollToItem(listItem(), QAbstractItemView::EnsureVisible);
    const bool open = m_detail->detailBlock->isVisible() || m_detail->loadingBlock->isVisible();
    ui.downloadBtnIcon->setPixmap(SearchRowCache::pixmap(open ? edition(":/image/download_list_widget/arrow_up_%1.png")
                                               : edition(":/image/download_list_widget/arrow_down_%1.png")));
}

void SearchListItemWd::setRetryMode(bool login)
{
    m_retryIconHidden = login;
    m_detail->mp3BtnTitle_3->setVisible(!login);
    setDownloadButton(login ? tr("Login") : tr("Retry"));
    m_detail->mp3BtnIcon_3->setText(login ? tr("Login") : tr("Retry"));
    m_detail->label_10->setVisible(login);
    m_detail->label_7->setVisible(!login);
}

void SearchListItemWd::onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx)
{
    Q_UNUSED(page)
    Q_UNUSED(downloadIdx)
    if (callbackId != m_parseCallbackId || m_rowsBuilt)
        return;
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
    if (m_mediaBit == -1)
        m_mediaBit = !videos.isEmpty() ? 3 : !audios.isEmpty() ? 1 : !images.isEmpty() ? 4 : -1;
    if (audios.isEmpty() && videos.isEmpty() && images.isEmpty()) {
        m_parseCallbackId = 0;
        if (isParsing())
            setParseFailed(true);
        return;
    }
    m_rowsBuilt = true;
    orderSubtitles(replyData.value(QLatin1String("subtitles")).toArray());
    int height = 90;
    if (!m_orderedSubtitles.isEmpty()) {
        fillSubtitles();
        height += 22;
    }
    m_detail->subtitleConWd->setVisible(!m_orderedSubtitles.isEmpty());
    m_anyChecked = false;
    m_lastCheckButton = nullptr;
    m_defaultChecked = nullptr;
    m_audioHint = false;
    buildAudioRows(audios);
    if (!videos.isEmpty())
        buildVideoRows(videos);
    if (!m_audioHint)
        m_detail->audioTrackWd->hide();
    if (!m_detail->audioTrackWd->isHidden())
        height += 22;
    auto* qualityLayout = static_cast<QHBoxLayout*>(m_detail->qualityWd->layout());
    qualityLayout->addItem(hSpacer());
    const int qualityHeight = qualityLayout->sizeHint().height();
    height += qualityHeight;
    m_detail->qualityWd->setFixedHeight(qualityHeight);
    setDetailHeight(height);
    if (!m_anyChecked && m_lastCheckButton)
        m_lastCheckButton->setChecked(true);
    m_rowsReady = true;
    if (isParsing())
        setDetailOpen(true);
    if (m_defaultChecked)
        setRepeatDown(SearchViewServices::instance()->isDownloaded(m_url, m_defaultChecked->format()));
}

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

void SearchListItemWd::fillSubtitles()
{
    IconDropdown* combo = m_detail->subtitlesCombo;
    combo->clear();
    combo->addOption(QStringLiteral("None"), QStringLiteral("None"));
    const QString saved = Config::instance()->getSearchSubtitleLanguage();
    int match = -1;
    int englishPosition = -1;
    for (int i = 0; i < m_orderedSubtitles.size(); ++i) {
        const QJsonObject subtitle = m_orderedSubtitles.at(i).toObject();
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

void SearchListItemWd::addQualityRow(QWidget* container, SearchListItemQualityWd* row)
{
    container->layout()->addWidget(row);
    m_qualityButtons->addButton(row->button());
    m_lastCheckButton = row->button();
}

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

void SearchListItemWd::buildAudioRows(const QJsonArray& audios)
{
    auto* container = new QWidget(this);
    m_detail->qualityWd->layout()->addWidget(container);
    container->setMinimumWidth(250);
    auto* layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SearchListItemAudioWd(container));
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
    combo->addOption(QStringLiteral("Original Audio"), QStringLiteral("Original Audio"));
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
            const int position = combo->count() - 1;
            combo->setItemData(position, text(audio, "url"), AudioTrackUrlRole);
            if (!saved.isEmpty() && trackName.contains(saved, Qt::CaseInsensitive))
                savedMatch = position;
            if (trackName.contains(QLatin1String("original"), Qt::CaseInsensitive))
                original = position;
        }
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
    if (original >= 0) {
        combo->removeItem(0);
        --original;
        if (savedMatch >= 0)
            --savedMatch;
    }
    if (savedMatch >= 0)
        combo->setCurrentIndex(savedMatch);
    else if (!trackNames.isEmpty())
        combo->setCurrentIndex(original >= 0 ? original : 0);
    m_audioHint = !trackNames.isEmpty();
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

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
        row->setOriginAudioUrl(audioExists ? QString() : text(video, "orgin_audio_url"));
        addQualityRow(container, row);
        applyDefaultCheck(row, false);
        QStringList standby;
        for (const QJsonValue& entry : video.value(QLatin1String("standby_items")).toArray())
            standby.append(entry.toObject().value(QLatin1String("url")).toString());
        row->setStandbyUrls(standby.join(QLatin1Char('"')));
    }
    auto* filler = new QWidget(container);
    filler->setMinimumSize(10, 20);
    layout->addWidget(filler);
    area->setWidget(container);
}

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

void SearchListItemWd::onSearchItemRetryBtnClicked()
{
    ensureDetailPanel();
    if (m_parseCallbackId != 0 || !isParseFailed())
        return;
    if (m_retryIconHidden) {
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
        if (data())
            data()->clearParseResult(false);
        setParseFailed(false);
        m_parseCallbackId = 0;
        resetState(true);
        setAdShown(false);
        ui.downloadBtnIcon->setPixmap(SearchRowCache::pixmap(edition(":/image/download_list_widget/arrow_down_%1.png")));
        setDownloadButton(QCoreApplication::translate("WebParseWd", "Download"));
        return;
    }
    setParsing(true);
    startParse();
}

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
    SearchViewServices::instance()->setPreviewVideoData(address);
    if (QListWidget* list = listItem() ? listItem()->listWidget() : nullptr) {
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

void SearchListItemWd::onSubtitlesLanguageChanced(QString text)
{
    if (!m_detail)
        return;
    const int index = m_detail->subtitlesCombo->findText(text, Qt::MatchExactly);
    if (index >= 0)
        Config::instance()->setSearchSubtitleLanguage(m_detail->subtitlesCombo->itemData(index).toString());
}

void SearchListItemWd::onAudioTrackLanguageChanced(QString text)
{
    if (!m_detail)
        return;
    const int index = m_detail->audioTrackCombo->findText(text, Qt::MatchExactly);
    if (index >= 0)
        Config::instance()->setSearchAudioTrackLanguage(m_detail->audioTrackCombo->itemData(index).toString());
}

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

bool SearchListItemWd::checkDiskSpace(const QString& folder) const
{
    Q_UNUSED(folder)
    // The low-disk-space reminder is switched off in this edition (Config::skipDiskFullTip).
    return true;
}

void SearchListItemWd::onSearchItemQualityDownloadBtnClicked()
{
    ensureDetailPanel();
    QString ext = m_mediaBit == 1 ? QStringLiteral("mp3")
        : (m_mediaBit == 2 || m_mediaBit == 3) ? QStringLiteral("mp4")
        : m_mediaBit == 4 ? QStringLiteral("jpg")
                          : QString();
    bool sizeOk = false;
    const qlonglong totalSize = m_fileSize.toLongLong(&sizeOk);
    const QString saveLocation = m_hasOwnFolder ? m_ownFolder : QString();
    if (!checkDiskSpace(saveLocation.trimmed().isEmpty() ? StoragePath::instance()->getLocation(false) : saveLocation))
        return;
    const QString subtitleUrl = m_detail->subtitlesCombo->currentData(SubtitleUrlRole).toString();
    const QString subtitleLanguage = m_detail->subtitlesCombo->currentData(Qt::UserRole).toString();
    const QString trackUrl = m_detail->audioTrackCombo->currentData(AudioTrackUrlRole).toString();
    const QString trackLanguage = m_detail->audioTrackCombo->currentData(Qt::UserRole).toString();
    SearchViewServices::instance()->sendEvent(
        trackUrl.isEmpty() ? QStringLiteral("dl_original_audio") : QStringLiteral("dl_other_audio"));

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
        if (bit == 2 && !audioUrl.isEmpty())
            bit = 3;
    }
    json.insert(QStringLiteral("ext"), ext);
    if (mediaUrl.isEmpty() && ext == QLatin1String("mp3")) {
        startQuickDownload(1, quality);
        return;
    }
    QJsonObject info;
    info.insert(QStringLiteral("bit"), bit);
    if (bit == 1 || bit == 3) {
        QJsonObject audio;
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
    Config::instance()->setSearchAudioTrackLanguage(trackLanguage);
    Config::instance()->setSearchSubtitleLanguage(subtitleLanguage);
    SearchViewServices::instance()->downloadFromJson(json);
}

void SearchListItemWd::onQuickDownloadBtnClicked()
{
    const int type = SearchRowCache::downloadFormat() == QLatin1String("mp4") ? 2 : 1;
    const int quality = SearchRowCache::downloadQuality();
    SearchViewServices::instance()->sendEvent(QStringLiteral("dl_one_click"));
    startQuickDownload(type, quality);
}

QRect SearchListItemWd::toastBand() const
{
    const QWidget* host = parentWidget() ? parentWidget() : this;
    const QPoint topLeft = host->mapToGlobal(QPoint(0, 0));
    return QRect(topLeft.x(), topLeft.y() - 50, host->width(), 50);
}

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
    if (config->getSettingsIsHideDownloadSubtitles())
        item.insert(QStringLiteral("subtitleLanguage"), config->getSettingsSubtitleLanguage());
    const QString trackName = config->getSettingsAudiotrackLanguageName();
    if (trackName != QLatin1String("Original Audio"))
        item.insert(QStringLiteral("audioTrackLanguage"), trackName);
    if (m_mediaBit >= 1 && m_mediaBit <= 3) {
        QJsonObject batch;
        batch.insert(QStringLiteral("url"), QJsonArray{item});
        SearchViewServices::instance()->batchDownload(batch, true);
        return;
    }
    SearchRowSeams::showToast(parentWidget(), false, tr("Failed to add."), toastBand());
}

void SearchListItemWd::onSearchItemChangeBtnClicked()
{
    ensureDetailPanel();
    const QString chosen = SearchRowSeams::chooseFolder(this, tr("Change saved Folder"), m_saveFolderText);
    if (chosen.isEmpty() || FolderRefusal::refuseUnwritable(chosen, this))
        return;
    const QString path = chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/');
    StoragePath::instance()->setLocation(path);
    SearchViewServices::instance()->sendEvent(
        QStringLiteral("User"), QStringLiteral("set_chage_location"), QStringLiteral("id"), QStringLiteral("Search"));
    m_saveFolderText = path;
    m_detail->searchItemPathLabel->setText(elideMiddle(path, m_detail->searchItemPathLabel->font(), 310));
    m_hasOwnFolder = true;
    m_ownFolder = path;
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
    const int width = record->width != 0 ? record->width : this->width() - record->pointX;
    const QString file = record->newProductBannerUrl;
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        m_detail->adPic->setGeometry(record->pointX, record->pointY, width, record->height);
        m_detail->adPic->setFixedSize(width, record->height);
        m_detail->adPic->setScaledContents(true);
        m_detail->adPic->setPixmap(QPixmap(file));
    }
    m_detail->adBlock->setFixedHeight(record->pointY + record->height);
    setAdShown(true);
    SearchViewServices::instance()->sendEvent(Ad::instance()->isSearchKeyword
            ? QStringLiteral("ad_view_search_keywords_result_banner")
            : QStringLiteral("ad_view_search_url_result_banner"));
}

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

void SearchListItemWd::onUseLocation(int locationId, QString location)
{
    Q_UNUSED(locationId)
    if (m_detail)
        m_detail->searchItemPathLabel->setText(elideMiddle(location, m_detail->searchItemPathLabel->font(), 356));
}

void SearchListItemWd::onQuickBtnClick(QAbstractButton* button)
{
    auto* row = qobject_cast<SearchListItemQualityWd*>(button ? button->parentWidget() : nullptr);
    if (!row)
        return;
    setRepeatDown(SearchViewServices::instance()->isDownloaded(m_url, row->format()));
}

void SearchListItemWd::onUpdateRepeatDownTag(QString format)
{
    QString used = format;
    if (m_detail && ui.batchItemCheckbox->isHidden()) {
        if (SearchListItemQualityWd* row = checkedQualityRow())
            used = row->format();
    }
    setRepeatDown(SearchViewServices::instance()->isDownloaded(m_url, used));
}

void SearchListItemWd::onFastDownloadFormatChanged()
{
    const QString format = SearchRowCache::downloadFormat().toLower();
    ui.mp3BtnText->setText(format);
    if (!ui.batchItemCheckbox->isHidden())
        return;
    setRepeatDown(SearchViewServices::instance()->isDownloaded(m_url, format));
}

void SearchListItemWd::resizeEvent(QResizeEvent* event)
{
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
    if (event->type() != QEvent::LanguageChange) {
        BaseSearchItemObject::changeEvent(event);
        return;
    }
    ui.mp3BtnText->setText(SearchRowCache::downloadFormat().toUpper());
    if (m_detail) {
        const bool open = isParsing() || isParseFailed() || isDetailOpen();
        ui.downloadBtnTitle->setText(open ? tr("Cancel") : tr("Download"));
        m_detail->retranslateUi();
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
