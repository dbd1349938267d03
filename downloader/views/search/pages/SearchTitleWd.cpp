/*
 * Builds a bar with a source, a filter and a batch download button and reports by signals what the
 * user wants opened; it opens no list itself. Each button carries an icon label and a text label
 * in a layout of its own, and the hover handlers recolour those labels because the button's own
 * style rules do not reach them. Source and filter ask for their list on hover as well as on
 * click, the batch button on click only. A language change renews the filter and batch captions
 * and sets the batch button's width.
 */
#include "downloader/views/search/pages/SearchTitleWd.h"

#include "common/core/Teardown.h"
#include "common/widgets/Button.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/AppTheme.h"
#include "downloader/app/TesselTranslatorManage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

// Scaled contents fit a picture of any resolution into the square, so the hover handlers can swap
// pictures without moving the layout. The parent owns the label.
QLabel* iconLabel(QWidget* parent, const QString& name, int size, const QString& picture)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(size, size);
    label->setScaledContents(true);
    label->setPixmap(QPixmap(picture));
    return label;
}

} // namespace

SearchTitleWd::SearchTitleWd(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchTitleWd"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // With no selector, this background also applies to the child widgets. Labels lying on a
    // button therefore set "background: none", or they would show as grey boxes over its hover
    // colour.
    setStyleSheet(QStringLiteral("background: #F5F5F5;"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 8, 24, 8);

    search_title_source_btn = new Button(this);
    search_title_source_btn->setObjectName(QStringLiteral("search_title_source_btn"));
    search_title_source_btn->setMinimumSize(125, 28);
    search_title_source_btn->setCursor(Qt::PointingHandCursor);
    // The last colour has zero opacity, so any text of the button itself would be invisible; the
    // caption seen is the label added below.
    search_title_source_btn->setStyleSheet(QStringLiteral(
        "QPushButton\n{\nbackground: #F5F5F5;\nborder: 1px solid #9C9C9C;\nborder-radius: 14px;\n\nfont-size: 14px;\n"
        "font-family: \"Open Sans\";\n\ncolor: rgba(255,255,255,0.0);\n}\n"));
    // Plain labels leave mouse presses unhandled and Qt passes them to the parent, so a click on
    // the icon or the caption still counts as a click on the button.
    auto* sourceLayout = new QHBoxLayout(search_title_source_btn);
    sourceLayout->setSpacing(9);
    sourceLayout->setContentsMargins(10, 0, 10, 0);
    sourceBtnTitle = new QLabel(search_title_source_btn);
    sourceBtnTitle->setObjectName(QStringLiteral("sourceBtnTitle"));
    sourceBtnTitle->setAlignment(Qt::AlignCenter);
    sourceBtnTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;\nfont-family: \"Open Sans\";\n\ncolor: #333333;\nbackground: none;"));
    sourceLayout->addWidget(sourceBtnTitle);
    sourceBtnIcon = iconLabel(search_title_source_btn, QStringLiteral("sourceBtnIcon"), 11,
        QStringLiteral(":/image/button_down@2x.png"));
    sourceLayout->addWidget(sourceBtnIcon);
    layout->addWidget(search_title_source_btn);

    search_title_filter_btn = new Button(this);
    search_title_filter_btn->setObjectName(QStringLiteral("search_title_filter_btn"));
    search_title_filter_btn->setMinimumSize(102, 32);
    search_title_filter_btn->setCursor(Qt::PointingHandCursor);
    search_title_filter_btn->setIconSize(QSize(18, 18));
    search_title_filter_btn->setStyleSheet(
        QStringLiteral("QPushButton\n{\nborder: 0;\n\nfont-size: 14px;\nfont-family: \"Open Sans\";\n\ncolor: #585858;\n}\n"
                       "QPushButton:hover\n{\ncolor: #51B1F3;\n}"));
    auto* filterLayout = new QHBoxLayout(search_title_filter_btn);
    filterLayout->setSpacing(9);
    filterLayout->setContentsMargins(9, 0, 9, 0);
    filterBtnIcon = iconLabel(search_title_filter_btn, QStringLiteral("filterBtnIcon"), 18,
        QStringLiteral(":/image/search_filter@2x.png"));
    filterBtnIcon->setStyleSheet(QStringLiteral("background: none;"));
    filterLayout->addWidget(filterBtnIcon);
    filterBtnTitle = new QLabel(search_title_filter_btn);
    filterBtnTitle->setObjectName(QStringLiteral("filterBtnTitle"));
    filterBtnTitle->setStyleSheet(QStringLiteral(
        "font-size: 14px;\nfont-family: \"Open Sans Semibold\";\n\ncolor: #585858;\nbackground: none;"));
    filterLayout->addWidget(filterBtnTitle);
    layout->addWidget(search_title_filter_btn);
    // The expanding spacer takes up the free width, which keeps source and filter at the left edge
    // and the batch button at the right.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    search_title_batch_btn = new Button(this);
    search_title_batch_btn->setObjectName(QStringLiteral("search_title_batch_btn"));
    search_title_batch_btn->setMinimumSize(159, 40);
    search_title_batch_btn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    search_title_batch_btn->setCursor(Qt::PointingHandCursor);
    search_title_batch_btn->setFocusPolicy(Qt::StrongFocus);
    auto* batchLayout = new QHBoxLayout(search_title_batch_btn);
    batchLayout->setSpacing(9);
    batchLayout->setContentsMargins(14, 0, 14, 0);
    batchBtnIcon = iconLabel(search_title_batch_btn, QStringLiteral("batchBtnIcon"), 14,
        QStringLiteral(":/image/batch_download@2x.png"));
    batchBtnIcon->setStyleSheet(QStringLiteral("background: none;"));
    batchLayout->addWidget(batchBtnIcon);
    batchBtnTitle = new QLabel(search_title_batch_btn);
    batchBtnTitle->setObjectName(QStringLiteral("batchBtnTitle"));
    batchBtnTitle->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    batchBtnTitle->setAlignment(Qt::AlignCenter);
    batchLayout->addWidget(batchBtnTitle);
    layout->addWidget(search_title_batch_btn);

    setWindowTitle(tr("Form"));
    sourceBtnTitle->setText(tr("YouTube"));
    filterBtnTitle->setText(tr("Filters"));
    batchBtnTitle->setText(tr("Batch Download"));

    setCursor(Qt::ArrowCursor);
    const AppTheme* theme = AppTheme::instance();
    // Added after any sheet the button already has, so these rules win over equal ones before
    // them. The first colour fills both places marked %1, border and text; %2 and %3 are
    // background and text under the mouse.
    search_title_batch_btn->setStyleSheet(search_title_batch_btn->styleSheet()
        + QStringLiteral("QPushButton {background: #FFFFFF; border: 1px solid %1; border-radius: 8px; font-size: 14px; "
                         "color: %1; }QPushButton:hover { background: %2; color: %3; }")
              .arg(theme->appButton(), theme->appButtonHover(), theme->appButtonText()));
    // Gives the batch caption its first colour, so the normal look is written in one place. It
    // must come after the icon and title labels are created, since the handler uses both.
    onBatchBtnLeave();
    connect(search_title_batch_btn, &Button::sEnter, this, &SearchTitleWd::onBatchBtnEnter);
    connect(search_title_batch_btn, &Button::sLeave, this, &SearchTitleWd::onBatchBtnLeave);
    connect(search_title_batch_btn, &QPushButton::clicked, this, &SearchTitleWd::onBatchBtnClicked);
    connect(search_title_source_btn, &Button::sEnter, this, &SearchTitleWd::onSourceBtnEnter);
    connect(search_title_source_btn, &Button::sLeave, this, &SearchTitleWd::onSourceBtnLeave);
    connect(search_title_source_btn, &QPushButton::clicked, this, &SearchTitleWd::onSourceBtnClicked);
    connect(search_title_filter_btn, &Button::sEnter, this, &SearchTitleWd::onFilterBtnEnter);
    connect(search_title_filter_btn, &Button::sLeave, this, &SearchTitleWd::onFilterBtnLeave);
    connect(search_title_filter_btn, &QPushButton::clicked, this, &SearchTitleWd::onFilterBtnClicked);
}

SearchTitleWd::~SearchTitleWd()
{
    Teardown::detach(this);
}

void SearchTitleWd::setFilterButtonVisible(bool visible)
{
    search_title_filter_btn->setVisible(visible);
}

// The application setting overrides the caller: with hideUser() true, even a call with true hides
// the button. The setting is read only here, so a later change to it shows only after another
// call.
void SearchTitleWd::setSourceButtonVisible(bool visible)
{
    search_title_source_btn->setVisible(visible && !AppInfo::instance()->hideUser());
}

// Matches the labels to the hover colours that the constructor gave the button. setStyleSheet
// replaces the label's whole sheet, so the transparent background has to be repeated each time.
void SearchTitleWd::onBatchBtnEnter()
{
    batchBtnIcon->setPixmap(QPixmap(QStringLiteral(":/image/Download@2x.png")));
    batchBtnTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;color: %1; background: none;").arg(AppTheme::instance()->appButtonText()));
}

void SearchTitleWd::onBatchBtnLeave()
{
    batchBtnIcon->setPixmap(QPixmap(QStringLiteral(":/image/batch_download@2x.png")));
    batchBtnTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;  color: %1; background: none;").arg(AppTheme::instance()->appButton()));
}

void SearchTitleWd::onBatchBtnClicked()
{
    emit sShowBatchList();
}

// Hovering already asks for the list, and a click afterwards emits the same signal again, so the
// receiver must accept repeated requests to show it.
void SearchTitleWd::onSourceBtnEnter()
{
    sourceBtnIcon->setPixmap(QPixmap(QStringLiteral(":/image/button_down_blue@2x.png")));
    sourceBtnTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;color: %1; background: none;").arg(AppTheme::instance()->appButton()));
    // Focus moves before the signal goes out. In the other order, a list that took the focus when
    // shown would lose it again to the button.
    search_title_source_btn->setFocus();
    emit sShowSourceList(true);
}

// Resets only the icon and the caption and sends no request to hide the list. The pointer may be
// on its way into that list; what a receiver learns about leaving comes from leaveEvent.
void SearchTitleWd::onSourceBtnLeave()
{
    sourceBtnIcon->setPixmap(QPixmap(QStringLiteral(":/image/button_down@2x.png")));
    sourceBtnTitle->setStyleSheet(QStringLiteral("font-size: 14px;  color: #333333; background: none;"));
}

// Needed besides the hover handler, because a focused button can also be pressed from the
// keyboard, with no mouse entering it.
void SearchTitleWd::onSourceBtnClicked()
{
    emit sShowSourceList(true);
}

// Works like the source button: focus first, then the request, which a click repeats.
void SearchTitleWd::onFilterBtnEnter()
{
    filterBtnIcon->setPixmap(QPixmap(QStringLiteral(":/image/search_filter_active@2x.png")));
    filterBtnTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;  color: %1; background: none;").arg(AppTheme::instance()->appButton()));
    search_title_filter_btn->setFocus();
    emit sShowFilterList(true);
}

// The grey is the one set in the constructor; change both together, or the caption will look
// different after the first hover.
void SearchTitleWd::onFilterBtnLeave()
{
    filterBtnIcon->setPixmap(QPixmap(QStringLiteral(":/image/search_filter@2x.png")));
    filterBtnTitle->setStyleSheet(QStringLiteral("font-size: 14px;  color: #585858; background: none;"));
}

void SearchTitleWd::onFilterBtnClicked()
{
    emit sShowFilterList(true);
}

// Events other than a language change go to the base class untouched. Captions set through tr() do
// not follow a new translator by themselves, so they are set again here.
void SearchTitleWd::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        QFrame::changeEvent(event);
        return;
    }
    filterBtnTitle->setText(tr("Filters"));
    batchBtnTitle->setText(tr("Batch Download"));
    static const QStringList wide = {QStringLiteral("it"), QStringLiteral("pt"), QStringLiteral("pl"),
        QStringLiteral("sv"), QStringLiteral("nl"), QStringLiteral("ja")};
    // The width is fixed in both directions, replacing the minimum of 159 from the constructor:
    // "it" gives 190 pixels, "en" gives 159. A language whose caption needs more room has to be
    // added to the list above.
    search_title_batch_btn->setFixedWidth(wide.contains(TesselTranslatorManage::instance()->language()) ? 190 : 159);
}

// Qt sends this when the pointer leaves the whole bar, not when it moves from the bar onto one of
// its buttons, so crossing between the buttons does not emit the signal.
void SearchTitleWd::leaveEvent(QEvent* event)
{
    emit sSearchTitleLeaveEvent();
    QFrame::leaveEvent(event);
}
