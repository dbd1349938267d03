/*
 * Builds the static widget tree of the search page and fills in its translatable texts. setupUi()
 * stacks title bars, a selection row, the result container and the footer and empty-state widgets
 * in one vertical layout, then hands over to retranslateUi(). The member pointers assigned here
 * are what the page's other methods show, hide and query, so setupUi() has to run before them.
 * Hidden widgets take no room in the layout, which lets the page switch states by visibility
 * alone.
 */
#include "downloader/views/search/pages/SearchPage.h"

#include "common/core/JsonText.h"
#include "common/widgets/StdLabel.h"
#include "common/widgets/StdLoading.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/SiteSources.h"
#include "downloader/app/SystemUtils.h"
#include "downloader/app/UrlTools.h"
#include "downloader/views/search/BatchTitleWd.h"
#include "downloader/views/search/RequestLoginWd.h"
#include "downloader/views/search/SearchTitlesWd.h"
#include "downloader/views/search/model/SearchSafety.h"
#include "downloader/views/search/pages/SearchTitleWd.h"
#include "downloader/views/searchitems/rows/SearchListNextWd.h"
#include "downloader/views/searchitems/rows/SearchNoFound.h"
#include "downloader/views/searchitems/rows/SearchNoFoundUrl.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
void SearchPage::setupUi()
{
    // Object names are more than labels: style sheet selectors can match them, as the one for
    // listWidgetContainer further down does, so a rename has to be made in both places.
    setObjectName(QStringLiteral("SearchPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    // Whether batchTitleWd is visible also serves as the batch-mode flag: repeatDownFormat(),
    // createVideoRow() and createInsRow() read it. Showing or hiding this bar therefore changes
    // how new rows are set up.
    batchTitleWd = new BatchTitleWd(this);
    batchTitleWd->setObjectName(QStringLiteral("batchTitleWd"));
    batchTitleWd->setFixedHeight(56);
    layout->addWidget(batchTitleWd);
    searchTitleWd2 = new SearchTitlesWd(this);
    searchTitleWd2->setObjectName(QStringLiteral("searchTitleWd2"));
    searchTitleWd2->setFixedHeight(56);
    layout->addWidget(searchTitleWd2);
    searchTitleWd = new SearchTitleWd(this);
    searchTitleWd->setObjectName(QStringLiteral("searchTitleWd"));
    searchTitleWd->setFixedHeight(56);
    searchTitleWd->setStyleSheet(QStringLiteral("background: #F5F5F5;;"));
    layout->addWidget(searchTitleWd);

    allSelectWd = new QWidget(this);
    allSelectWd->setObjectName(QStringLiteral("allSelectWd"));
    allSelectWd->setFixedHeight(58);
    auto* selectLayout = new QVBoxLayout(allSelectWd);
    selectLayout->setSpacing(0);
    selectLayout->setContentsMargins(30, 24, 30, 0);
    auto* widget = new QWidget(allSelectWd);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedHeight(24);
    auto* rowLayout = new QHBoxLayout(widget);
    rowLayout->setSpacing(8);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    batch_title_all_btn = new QPushButton(widget);
    batch_title_all_btn->setObjectName(QStringLiteral("batch_title_all_btn"));
    batch_title_all_btn->setFixedSize(16, 16);
    batch_title_all_btn->setCheckable(true);
    // Starts checked, and storeResultItems() copies this state into each new item's isChecked, so
    // results come in selected until the user clears the box.
    batch_title_all_btn->setChecked(true);
    batch_title_all_btn->setCursor(Qt::PointingHandCursor);
    batch_title_all_btn->setFocusPolicy(Qt::StrongFocus);
    batch_title_all_btn->setIconSize(QSize(16, 16));
    batch_title_all_btn->setStyleSheet(QStringLiteral("QPushButton\n{\nborder: 0;\n}"));
    rowLayout->addWidget(batch_title_all_btn);
    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral("color: rgba(121, 121, 121, 1); font-size: 16px;"));
    rowLayout->addWidget(label);
    batch_title_number_label = new QLabel(widget);
    batch_title_number_label->setObjectName(QStringLiteral("batch_title_number_label"));
    batch_title_number_label->setStyleSheet(
        QStringLiteral("color: rgba(121, 121, 121, 1); font-size: 16px; font-family: \"Open Sans\";"));
    rowLayout->addWidget(batch_title_number_label);
    loading = new StdLoading(widget);
    loading->setObjectName(QStringLiteral("loading"));
    loading->setFixedSize(24, 24);
    rowLayout->addWidget(loading);
    // The message and its retry link share one parent, so a single show() or hide() on
    // loadingErrorWd switches both.
    loadingErrorWd = new QWidget(widget);
    loadingErrorWd->setObjectName(QStringLiteral("loadingErrorWd"));
    loadingErrorWd->setMinimumWidth(100);
    auto* errorLayout = new QHBoxLayout(loadingErrorWd);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    label_3 = new QLabel(loadingErrorWd);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setStyleSheet(QStringLiteral("font-size: 12px; color: rgba(255, 85, 85, 1);"));
    errorLayout->addWidget(label_3);
    trayAgain = new StdLabel(loadingErrorWd);
    trayAgain->setObjectName(QStringLiteral("trayAgain"));
    trayAgain->setCursor(Qt::PointingHandCursor);
    trayAgain->setStyleSheet(
        QStringLiteral("font-size: 12px; color: rgba(255, 85, 85, 1); text-decoration: underline;"));
    errorLayout->addWidget(trayAgain);
    rowLayout->addWidget(loadingErrorWd);
    showAll = new StdLabel(widget);
    showAll->setObjectName(QStringLiteral("showAll"));
    showAll->setCursor(Qt::PointingHandCursor);
    rowLayout->addWidget(showAll);
    // The stretch takes the spare width and keeps the controls packed at the left.
    rowLayout->addStretch(1);
    selectLayout->addWidget(widget);
    // The heights have to fit the fixed 58 pixels: 24 top margin, 24 row, 6 gap and 1 separator
    // line make 55, which leaves 3 to spare.
    selectLayout->addSpacing(6);
    label_2 = new QLabel(allSelectWd);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setFixedHeight(1);
    label_2->setStyleSheet(QStringLiteral("background: rgba(234, 239, 243, 1);"));
    selectLayout->addWidget(label_2);
    layout->addWidget(allSelectWd);

    listWidgetContainer = new QWidget(this);
    listWidgetContainer->setObjectName(QStringLiteral("listWidgetContainer"));
    listWidgetContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    listWidgetContainer->setAttribute(Qt::WA_StyledBackground, true);
    // The selector names the container itself, so the white background does not cascade into the
    // widgets placed inside it.
    listWidgetContainer->setStyleSheet(QStringLiteral("QWidget#listWidgetContainer{background: #FFFFFF;}"));
    // The stretch factor of 1 gives the container the spare height while it is shown.
    layout->addWidget(listWidgetContainer, 1);
    nomoreLabel = new QLabel(this);
    nomoreLabel->setObjectName(QStringLiteral("nomoreLabel"));
    nomoreLabel->setFixedHeight(40);
    nomoreLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(nomoreLabel);
    requestLoginWd = new RequestLoginWd(this);
    requestLoginWd->setObjectName(QStringLiteral("requestLoginWd"));
    requestLoginWd->setMinimumHeight(100);
    // Hidden from the start; checkLoginRequired() shows it when a reply asks for a login or an
    // authorization.
    requestLoginWd->hide();
    layout->addWidget(requestLoginWd);
    nextSearchWd = new SearchListNextWd(this);
    nextSearchWd->setObjectName(QStringLiteral("nextSearchWd"));
    nextSearchWd->setFixedHeight(51);
    layout->addWidget(nextSearchWd);
    searchNoFound = new SearchNoFound(this);
    searchNoFound->setObjectName(QStringLiteral("searchNoFound"));
    layout->addWidget(searchNoFound);
    searchNoFoundUrl = new SearchNoFoundUrl(this);
    searchNoFoundUrl->setObjectName(QStringLiteral("searchNoFoundUrl"));
    layout->addWidget(searchNoFoundUrl);
    // Has to stay last, because retranslateUi() dereferences labels created throughout this
    // method.
    retranslateUi();
}

// Sets texts and nothing else, so it can be run again after a translator change to fetch them in
// the new language.
void SearchPage::retranslateUi()
{
    label->setText(tr("Selected"));
    label_3->setText(tr("Some videos fail to load."));
    trayAgain->setText(tr("Try again"));
    showAll->setText(tr("Show all >"));
    nomoreLabel->setText(tr("No more results"));
    label_2->setText(QString());
}
