/*
 * Draws one dropdown row as a wide button with a small close button inside it. The full text stays
 * in m_text while the button shows a shortened form, which elide works out again after each
 * setText and each resize. Clicks send m_text, so the receiver gets the whole entry.
 */
#include "downloader/views/search/pages/SearchMusicHistoryListItem.h"

#include "common/core/Teardown.h"

#include <QHBoxLayout>
#include <QPushButton>

SearchMusicHistoryListItem::SearchMusicHistoryListItem(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchMusicHistoryListItem"));
    resize(375, 26);
    setFocusPolicy(Qt::NoFocus);
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral(
        "QWidget#SearchMusicHistoryListItem{background: #fff;}"
        "QPushButton#itemBtn{font-family: \"Poppins\", \"Microsoft YaHei\"; font-size: 14px; text-align: left; "
        "color: #9C9C9C; border: 0; padding: 0 0px 0 16px; background: #fff;}"
        "QPushButton#itemBtn:hover{background: #F5F5F7;}"
        "QPushButton#closeBtn{border: 0; background: none; margin-right: 10px;}"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    itemBtn = new QPushButton(this);
    itemBtn->setObjectName(QStringLiteral("itemBtn"));
    itemBtn->setMinimumHeight(26);
    itemBtn->setCursor(Qt::PointingHandCursor);
    itemBtn->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(itemBtn);
    auto* inner = new QHBoxLayout(itemBtn);
    inner->setContentsMargins(0, 0, 0, 0);
    // The stretch pushes the close button to the right edge.
    inner->addStretch(1);
    // As a child of itemBtn it takes its own clicks, so deleting an entry does not also search for
    // it.
    closeBtn = new QPushButton(itemBtn);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setFixedSize(20, 20);
    closeBtn->setCursor(Qt::PointingHandCursor);
    closeBtn->setFocusPolicy(Qt::NoFocus);
    closeBtn->setIcon(QIcon(QStringLiteral(":/image/download_tips_close.png")));
    closeBtn->setIconSize(QSize(10, 10));
    inner->addWidget(closeBtn);
    connect(itemBtn, &QPushButton::clicked, this, &SearchMusicHistoryListItem::onItemClicked);
    connect(closeBtn, &QPushButton::clicked, this, &SearchMusicHistoryListItem::onCloseClicked);
}

SearchMusicHistoryListItem::~SearchMusicHistoryListItem()
{
    Teardown::detach(this);
}

void SearchMusicHistoryListItem::setCloseVisible(bool visible)
{
    closeBtn->setVisible(visible);
}

void SearchMusicHistoryListItem::setText(const QString& text)
{
    m_text = text;
    elide();
}

QString SearchMusicHistoryListItem::shownText() const
{
    // May end in an ellipsis; use text() for the entry itself.
    return itemBtn->text();
}

void SearchMusicHistoryListItem::elide()
{
    // The close button's width counts even while it is hidden.
    const int width = itemBtn->width() - closeBtn->width() - 20;
    itemBtn->setText(itemBtn->fontMetrics().elidedText(m_text, Qt::ElideRight, width));
}

void SearchMusicHistoryListItem::onItemClicked()
{
    emit sSearchItem(m_text);
}

void SearchMusicHistoryListItem::onCloseClicked()
{
    // The receiver removes the row and this widget with it, so nothing should follow the signal.
    // setListItem must have been called before, or the item is null.
    emit sDeleteItem(m_text, m_listItem);
}

void SearchMusicHistoryListItem::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The text was cut for the old width; starting again from m_text lets a wider row show more of
    // it.
    elide();
}
