/*
 * Builds the widget tree for one search result row in two separate steps. Form lays out the main
 * row, with thumbnail, titles and download buttons, above an empty container for details.
 * DetailForm stacks the description, loading, retry, options, player and ad blocks on whatever
 * host it is given. Each setupUi creates the widgets, stores those needed later in fields and ends
 * by calling its own retranslateUi, which uses those fields and so must not run earlier. Qt
 * parents own the widgets, so nothing is deleted by hand.
 */
#include "downloader/views/searchitems/rows/SearchListItemWd.h"

#include "common/widgets/ButtonV2.h"
#include "common/widgets/IconDropdown.h"
#include "common/widgets/StdLabel.h"
#include "common/widgets/StdLoading.h"
#include "downloader/views/searchitems/rows/SearchRowCache.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Gives a gap that takes up spare width. Expanding also lets it shrink below w, so w is a
// preference, while Minimum makes h a real lower bound for the row. A spacer is not a QObject and
// has no parent, so it must be added to a layout, which then owns it.
QSpacerItem* hSpacer(int w = 40, int h = 20)
{
    return new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The vertical twin of hSpacer: h may grow or shrink down to zero, while w is the least width the
// column can have.
QSpacerItem* vSpacer(int w = 20, int h = 40)
{
    return new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// Makes a one pixel grey rule owned by parent. The 44 pixel side margins in the style sheet inset
// the painted line, although the label itself spans the full width of its layout. The name becomes
// the object name, so style rules or findChild can pick out a single separator.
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

} // namespace

// Runs once per host, from the outside in, since each parent must exist before its children. The
// host must not have a layout yet, because Qt refuses to install a second one. The fields hold no
// usable widgets until this returns.
void SearchListItemWd::Form::setupUi(QWidget* host)
{
    // A name already set by the caller is kept, so style rules or lookups that depend on it go on
    // working.
    if (host->objectName().isEmpty())
        host->setObjectName(QStringLiteral("SearchListItemWd"));
    host->resize(661, 268);
    // An explicit cursor stops the row from inheriting its parent's. Children that set a pointing
    // hand override it for their own area.
    host->setCursor(Qt::ArrowCursor);
    // Move events now reach the host even with no mouse button pressed. The setting covers this
    // widget only and is not passed on to its children.
    host->setMouseTracking(true);
    host->setStyleSheet(QString());
    auto* verticalLayout = new QVBoxLayout(host);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    mainBlock = new QWidget(host);
    mainBlock->setObjectName(QStringLiteral("mainBlock"));
    // 16777215 is Qt's limit for widget sizes, so the width is in effect unbounded. The height cap
    // of 114 fits the 90 pixel thumbnail plus the 12 pixel margins above and below: 12 + 90 + 12.
    // Change these numbers together.
    mainBlock->setMaximumSize(16777215, 114);
    verticalLayout->addWidget(mainBlock);
    // Held in a field, unlike most layouts here, so code outside this method can reach it
    // directly.
    horizontalLayout_4 = new QHBoxLayout(mainBlock);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(0);
    horizontalLayout_4->setContentsMargins(16, 12, 0, 12);

    headConWd = new QWidget(mainBlock);
    headConWd->setObjectName(QStringLiteral("headConWd"));
    // This cap bounds the checkbox, the index and the 8 pixel gap together, so the index label's
    // own very large maximum width never comes into play.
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
    // Initial text that retranslateUi leaves alone, so it stays visible until some caller sets the
    // real index. The duration and views labels start with such literals too.
    searchItemIndex->setText(QStringLiteral("011"));
    horizontalLayout_21->addWidget(searchItemIndex);
    horizontalLayout_21->addItem(new QSpacerItem(8, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    horizontalLayout_4->addWidget(headConWd);

    searchItemSnapshot = new QLabel(mainBlock);
    searchItemSnapshot->setObjectName(QStringLiteral("searchItemSnapshot"));
    searchItemSnapshot->setFixedSize(160, 90);
    searchItemSnapshot->setPixmap(SearchRowCache::pixmap(QStringLiteral(":/image/downloading_picture.png")));
    // Scales whatever pixmap is set to the fixed 160 by 90 area without keeping its proportions,
    // so a picture that is not 16:9 gets stretched.
    searchItemSnapshot->setScaledContents(true);
    // A layout placed on the label itself overlays the picture. The expanding spacer on the left
    // and the one above the duration push the duration text into the bottom right corner.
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
    // The button is left out of the layout, so this geometry stays as set. It is centred across
    // the thumbnail, (160 - 40) / 2 = 60, and sits 3 pixels above the vertical centre, which would
    // be 25. A new thumbnail size needs new numbers here.
    searchItemPlayBtn->setGeometry(60, 22, 40, 40);
    searchItemPlayBtn->setCursor(Qt::PointingHandCursor);
    searchItemPlayBtn->setStyleSheet(QStringLiteral("border: 0; background: none;"));
    searchItemPlayBtn->setIcon(SearchRowCache::icon(QStringLiteral(":/image/downloaded_play@2x.png")));
    searchItemPlayBtn->setIconSize(QSize(40, 40));
    // The order of the two raise calls matters: the widget raised last ends on top, so the play
    // button receives the clicks wherever it overlaps the duration overlay.
    widget_7->raise();
    searchItemPlayBtn->raise();
    horizontalLayout_4->addWidget(searchItemSnapshot);
    horizontalLayout_4->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    stackedWidget = new QStackedWidget(mainBlock);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    horizontalLayout_4->addWidget(stackedWidget);
    // Created without a parent because addWidget on the stack reparents it and takes ownership.
    // Until that call, nothing else would delete it.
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
    // The views label below uses the same indent of 5, which keeps the two texts aligned on the
    // left.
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
    // The title, views and button rows need at least 20 + 16 + 32 = 68 of the 90 pixels available,
    // so this spacer and the next cannot both have their preferred 40. They shrink and share what
    // is left.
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
    // Together with the maximum below, this pins the height to 32 and leaves the width free from
    // 77 upwards.
    searchItemQuickDownloadBtn->setMinimumSize(77, 32);
    searchItemQuickDownloadBtn->setMaximumSize(16777215, 32);
    searchItemQuickDownloadBtn->setCursor(Qt::PointingHandCursor);
    // Icon and caption are child labels arranged on top of the button, so the button's own text
    // must stay empty or it would be painted behind them. retranslateUi clears it.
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
    // Neither this method nor retranslateUi gives this label a text, so the caption is blank until
    // a caller sets it.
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
    // Only the size and scaling are set up here. The icon area stays empty until a caller supplies
    // a pixmap, which is then scaled to 20 by 20.
    downloadBtnIcon = new QLabel(searchItemDownloadBtn);
    downloadBtnIcon->setObjectName(QStringLiteral("downloadBtnIcon"));
    downloadBtnIcon->setFixedSize(20, 20);
    downloadBtnIcon->setStyleSheet(
        QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; color: #51B1F3; background: none;"));
    downloadBtnIcon->setScaledContents(true);
    horizontalLayout_7->addWidget(downloadBtnIcon);
    horizontalLayout_2->addWidget(searchItemDownloadBtn);
    // With a preferred width of just 1 this gap asks for almost nothing, yet it still takes the
    // spare width and keeps both buttons to the left.
    horizontalLayout_2->addItem(hSpacer(1, 20));
    verticalLayout_3->addWidget(downloadedData);
    // Pages are numbered in the order they are added: this one is index 0 and page2 is index 1.
    // Swapping the addWidget calls would change what setCurrentIndex shows.
    stackedWidget->addWidget(page);

    page2 = new QWidget;
    page2->setObjectName(QStringLiteral("page2"));
    auto* gridLayout = new QGridLayout(page2);
    gridLayout->setSpacing(0);
    // The heights add up to 13 + 22 + 23 + 16 + 13 = 87, which fits the 90 pixels inside
    // mainBlock. The spacer in row 1 absorbs the remaining 3.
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
    // Copies the style text once, so searchViewsLabel must already be styled at this point. Later
    // changes to that label's style do not carry over.
    searchViewsLabel_2->setStyleSheet(searchViewsLabel->styleSheet());
    searchViewsLabel_2->setIndent(5);
    // Spans both columns, so a long text can also use the width that the spacer takes up in row 0.
    gridLayout->addWidget(searchViewsLabel_2, 2, 0, 1, 2);
    stackedWidget->addWidget(page2);

    // Stays without children or a layout here, sitting below mainBlock in the same column. It is
    // outside the 114 pixel cap, so content put into it makes the row taller without squeezing the
    // main part.
    detailBlockWd = new QWidget(host);
    detailBlockWd->setObjectName(QStringLiteral("detailBlockWd"));
    verticalLayout->addWidget(detailBlockWd);

    // Must follow the creation of every widget it writes to, since it uses the fields without null
    // checks.
    retranslateUi(host);
    stackedWidget->setCurrentIndex(0);
}

// Sets only the fixed captions, so it can be run again after a language change without overwriting
// the title, index, duration or views text. The context string is part of the lookup key; changing
// it makes the translations miss and the English source text appear.
void SearchListItemWd::Form::retranslateUi(QWidget* host)
{
    host->setWindowTitle(QCoreApplication::translate("SearchListItemWd", "SearchListItemWd"));
    batchItemCheckbox->setText(QString());
    searchItemDescBtn->setText(QString());
    searchItemQuickDownloadBtn->setText(QString());
    mp3BtnIcon->setText(QString());
    downloadBtnTitle->setText(QCoreApplication::translate("SearchListItemWd", "Download"));
}

// Stacks the blocks from top to bottom on a host that must not have a layout yet. No block is
// hidden here, so all of them count as visible until the caller chooses which to show. Widgets
// kept only in local variables, such as label_2, can later be found just by object name or through
// their parent.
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
    // Of the 85 pixels the separator takes 1, and the spinner with its margins takes 9 + 32 + 15 =
    // 56. That leaves 28 for label_3 and the layout spacing, so a larger font or spinner needs a
    // larger block.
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
    // Created without a parent because addLayout below adopts it. The equal expanding gaps on both
    // sides keep the spinner column in the middle at any row width.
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
    // Added before label_7, so the login hint appears between the failure heading and the advice
    // to try later. Both hints are fields, so a caller can show or hide each one separately.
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
    // A QPushButton computes its size hint from its own text and icon and ignores a layout placed
    // on it, so the size has to be given by hand to make room for the inner labels.
    searchItemRetryBtn->setFixedSize(214, 40);
    searchItemRetryBtn->setCursor(Qt::PointingHandCursor);
    auto* horizontalLayout_17 = new QHBoxLayout(searchItemRetryBtn);
    horizontalLayout_17->setSpacing(9);
    horizontalLayout_17->setContentsMargins(10, 0, 10, 0);
    horizontalLayout_17->addItem(hSpacer());
    // This label is the 16 by 16 picture slot, and mp3BtnIcon_3 next to it carries the "Retry"
    // caption. No pixmap is set here.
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
    // A fixed gap of 70 indents all the option rows equally. The expanding spacer on the other
    // side takes the spare width, so the rows stay on the left.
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
    // The row is left empty for quality choices to be added later. The layout is a local variable,
    // so it is reached through qualityWd->layout() or by its object name, which should therefore
    // not be changed lightly.
    auto* horizontalLayout_12 = new QHBoxLayout(qualityWd);
    horizontalLayout_12->setObjectName(QStringLiteral("horizontalLayout_12"));
    horizontalLayout_12->setContentsMargins(0, 0, 0, 0);
    verticalLayout_7->addWidget(qualityWd);
    subtitleConWd = new QWidget(widget_12);
    subtitleConWd->setObjectName(QStringLiteral("subtitleConWd"));
    // The fixed height leaves 2 pixels over the 20 that the trailing hSpacer demands. Going below
    // 20 would conflict with that lower bound.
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
    // The preferred width of 260 can still shrink to zero, so the gap does not force a wide row.
    horizontalLayout_2->addItem(hSpacer(260, 19));
    verticalLayout_7->addWidget(audioTrackWd);
    widget_16 = new QWidget(widget_12);
    widget_16->setObjectName(QStringLiteral("widget_16"));
    auto* horizontalLayout_15 = new QHBoxLayout(widget_16);
    horizontalLayout_15->setContentsMargins(0, 0, 6, 0);
    // Gets no text here or in retranslateUi, so the path stays blank until a caller fills it in.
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
    // Fixed by hand for the same reason as the retry button: the inner icon and caption do not
    // affect the button's size hint.
    searchItemQualityDownloadBtn->setFixedSize(148, 40);
    searchItemQualityDownloadBtn->setCursor(Qt::PointingHandCursor);
    auto* horizontalLayout_6 = new QHBoxLayout(searchItemQualityDownloadBtn);
    horizontalLayout_6->setSpacing(9);
    horizontalLayout_6->setContentsMargins(10, 0, 10, 0);
    horizontalLayout_6->addItem(hSpacer());
    // As in the retry button, this is the picture slot, while mp3BtnIcon_2 holds the "Download"
    // caption.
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
    // Collects any spare height below the download button, so the option rows stay together at the
    // top.
    verticalLayout_7->addItem(vSpacer());
    verticalLayout_2->addWidget(detailBlock);

    moviePlayerBlock = new QFrame(host);
    moviePlayerBlock->setObjectName(QStringLiteral("moviePlayerBlock"));
    // Reserves only the margins, 49 on the left and 12 at the bottom. The player block has no
    // content yet, and its layout can be reached through moviePlayerBlock->layout().
    auto* horizontalLayout_16 = new QHBoxLayout(moviePlayerBlock);
    horizontalLayout_16->setContentsMargins(49, 0, 0, 12);
    verticalLayout_2->addWidget(moviePlayerBlock);

    adBlock = new QFrame(host);
    adBlock->setObjectName(QStringLiteral("adBlock"));
    adPic = new StdLabel(adBlock);
    adPic->setObjectName(QStringLiteral("adPic"));
    adPic->setCursor(Qt::PointingHandCursor);
    // adBlock has no layout, so this geometry stays until someone changes it, and the picture does
    // not add to the block's size hint. Giving adPic a larger picture does not by itself make room
    // for it.
    adPic->setGeometry(0, 0, 16, 16);
    verticalLayout_2->addWidget(adBlock);
    verticalLayout_2->addItem(vSpacer(20, 30));
    retranslateUi();
}

// Needs the fields filled by setupUi and can be run again when the language changes. Its context,
// "searchItemDetailInfo", differs from the one used by Form, so the same word, for example
// "Download", is looked up separately in each.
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
    // The trailing space is part of the source text and so of the translation key. Trimming it
    // would make existing translations of this entry miss.
    searchItemChangeBtn->setText(QCoreApplication::translate("searchItemDetailInfo", "Change "));
    mp3BtnIcon_2->setText(QCoreApplication::translate("searchItemDetailInfo", "Download"));
}
