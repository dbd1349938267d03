/*
 * Builds a one-row strip in which a spinner and a Retry button share the centre, and swaps them by
 * hiding one and showing the other. A click on the button only counts itself and emits sRetry;
 * whoever listens must start the new request and call showLoading(). The busy flag is separate
 * from which of the two is shown. Hovering is handled by slots, because the button's picture and
 * title are labels laid over it.
 */
#include "downloader/views/searchitems/rows/SearchListNextWd.h"

#include "common/core/Teardown.h"
#include "common/widgets/Button.h"
#include "common/widgets/StdLoading.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QSpacerItem* hSpacer()
{
    // A layout takes ownership of the item added to it, so each place needs a spacer of its own.
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

SearchListNextWd::SearchListNextWd(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchListNextWd"));
    resize(661, 51);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    // A rule without a selector also reaches the child widgets, which is why the labels on the
    // button below set their own background.
    setStyleSheet(QStringLiteral("background: #FFF;"));
    auto* verizontalLayout_4 = new QVBoxLayout(this);
    verizontalLayout_4->setObjectName(QStringLiteral("verizontalLayout_4"));
    verizontalLayout_4->setSpacing(5);
    verizontalLayout_4->setContentsMargins(0, 0, 0, 0);
    frame_2 = new QFrame(this);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    // 16777215 is Qt's own maximum widget size, so the width stays unlimited and only the height
    // is capped.
    frame_2->setMaximumSize(16777215, 248);
    verizontalLayout_4->addWidget(frame_2);
    auto* verticalLayout_4 = new QVBoxLayout(frame_2);
    verticalLayout_4->setSpacing(6);
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    auto* widget_8 = new QWidget(frame_2);
    widget_8->setObjectName(QStringLiteral("widget_8"));
    verticalLayout_4->addWidget(widget_8);
    auto* horizontalLayout_9 = new QHBoxLayout(widget_8);
    horizontalLayout_9->setSpacing(6);
    horizontalLayout_9->setContentsMargins(0, 0, 0, 0);
    // This spacer and the one added after widget_9 expand equally and keep the visible widget in
    // the middle.
    horizontalLayout_9->addItem(hSpacer());
    loadingLabel = new StdLoading(widget_8);
    loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    loadingLabel->setFixedSize(32, 32);
    horizontalLayout_9->addWidget(loadingLabel);
    auto* widget_9 = new QWidget(widget_8);
    widget_9->setObjectName(QStringLiteral("widget_9"));
    horizontalLayout_9->addWidget(widget_9);
    horizontalLayout_9->addItem(hSpacer());
    auto* verticalLayout_5 = new QVBoxLayout(widget_9);
    verticalLayout_5->setSpacing(6);
    verticalLayout_5->setContentsMargins(0, 0, 0, 0);
    retryBtn = new Button(widget_9);
    retryBtn->setObjectName(QStringLiteral("retryBtn"));
    retryBtn->setFixedSize(366, 32);
    retryBtn->setCursor(Qt::PointingHandCursor);
    retryBtn->setStyleSheet(QStringLiteral(
        "QPushButton\n{\nbackground: #F2F2F2;\nborder-radius: 4px;\nborder: 0;\n}\nQPushButton:hover\n{\nbackground: #E2F2FF;\n}"));
    verticalLayout_5->addWidget(retryBtn);
    // The layout sits on the button itself, which has no text of its own: the icon and the title
    // are child labels.
    auto* horizontalLayout_5 = new QHBoxLayout(retryBtn);
    horizontalLayout_5->setSpacing(9);
    horizontalLayout_5->setContentsMargins(13, 0, 13, 0);
    horizontalLayout_5->addItem(hSpacer());
    retryBtnIcon = new QLabel(retryBtn);
    retryBtnIcon->setObjectName(QStringLiteral("retryBtnIcon"));
    retryBtnIcon->setFixedSize(16, 16);
    retryBtnIcon->setStyleSheet(QStringLiteral("background: none;"));
    retryBtnIcon->setPixmap(QPixmap(QStringLiteral(":/image/retry_gray.png")));
    retryBtnIcon->setScaledContents(true);
    horizontalLayout_5->addWidget(retryBtnIcon);
    retryBtnTitle = new QLabel(retryBtn);
    retryBtnTitle->setObjectName(QStringLiteral("retryBtnTitle"));
    retryBtnTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;\nfont-family: \"Open Sans\";\n\ncolor: #9C9C9C;\nbackground: none;"));
    horizontalLayout_5->addWidget(retryBtnTitle);
    horizontalLayout_5->addItem(hSpacer());
    // Needs retryBtnTitle to exist, since it writes the title's text.
    retranslateUi();

    frame_2->setFrameShape(QFrame::NoFrame);
    m_busy = false;
    connect(retryBtn, &QPushButton::clicked, this, &SearchListNextWd::onRetryBtnClicked);
    loadingLabel->setMaxDotSize(5);
    loadingLabel->setMinDotSize(2);
    loadingLabel->start();
    // The strip starts in its loading state, the same one showLoading() restores.
    retryBtn->hide();
    connect(retryBtn, &Button::sEnter, this, &SearchListNextWd::onRetryBtnEnter);
    connect(retryBtn, &Button::sLeave, this, &SearchListNextWd::onRetryBtnLeave);
}

SearchListNextWd::~SearchListNextWd()
{
    Teardown::detach(this);
}

void SearchListNextWd::retranslateUi()
{
    setWindowTitle(tr("SearchListNextWd"));
    retryBtnTitle->setText(tr("Retry"));
}

void SearchListNextWd::showLoading()
{
    loadingLabel->show();
    retryBtn->hide();
}

void SearchListNextWd::showRetry()
{
    loadingLabel->hide();
    retryBtn->show();
}

bool SearchListNextWd::isRetryShown() const
{
    // isHidden() reports only the button's own hide or show, so the answer holds while the strip
    // or its page is not visible.
    return !retryBtn->isHidden();
}

void SearchListNextWd::setBusy(bool busy)
{
    // False only clears the flag: a strip hidden here stays hidden until somebody shows it.
    if (busy)
        hide();
    m_busy = busy;
}

void SearchListNextWd::onRetryBtnClicked()
{
    // Counted before the signal, so a slot that reads retryCount() sees this click: 1 on the
    // first, 2 on the second, until resetRetryCount().
    ++m_retryCount;
    emit sRetry();
}

void SearchListNextWd::onRetryBtnEnter()
{
    // The button's :hover rule matches only the QPushButton, so the labels on it change their look
    // here.
    retryBtnIcon->setPixmap(QPixmap(QStringLiteral(":/image/retry_blue_%1.png").arg(QStringLiteral("harlune_dl"))));
    retryBtnTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;  color: %1; background: none; ").arg(QStringLiteral("rgba(185, 125, 255, 1)")));
}

void SearchListNextWd::onRetryBtnLeave()
{
    retryBtnIcon->setPixmap(QPixmap(QStringLiteral(":/image/retry_gray.png")));
    // A new style sheet replaces the label's former one as a whole, so the size and the background
    // are given again with the colour.
    retryBtnTitle->setStyleSheet(QStringLiteral("font-size: 14px; color: #9C9C9C; background: none; "));
}

void SearchListNextWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
