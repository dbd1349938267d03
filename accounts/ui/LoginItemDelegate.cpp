/*
 * Draws a small close icon at the right of each list row and turns a press on it into the
 * deleteItem signal. Painting and mouse handling both derive their areas from the row's rectangle,
 * so nothing is stored per row.
 */
#include "accounts/ui/LoginItemDelegate.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int IconSide = 12;
constexpr int IconRightOffset = 30;

} // namespace

LoginItemDelegate::LoginItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QRect LoginItemDelegate::iconRect(const QRect& item)
{
    // For a row at 0,0 that is 200 wide and 30 high, this gives x 170 and y 9.
    return QRect(item.left() + item.width() - IconRightOffset, item.top() + (item.height() - IconSide) / 2,
        IconSide, IconSide);
}

QRect LoginItemDelegate::hitRect(const QRect& item)
{
    return QRect(item.left() + item.width() - IconRightOffset, item.top() + (item.height() - 9) / 2, IconSide,
        IconSide);
}

void LoginItemDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The option is const, so a copy loses the focus state, which keeps the focus rectangle from
    // being drawn.
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    const QPixmap icon(QStringLiteral(":/image/download_tips_close.png"));
    if (!icon.isNull())
        painter->drawPixmap(iconRect(option.rect), icon);
}

bool LoginItemDelegate::editorEvent(
    QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const QRect hit = hitRect(option.rect);
    if (event->type() == QEvent::MouseButtonPress) {
        if (hit.contains(static_cast<QMouseEvent*>(event)->pos()))
            emit deleteItem(index);
    } else if (event->type() == QEvent::MouseMove) {
        auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        if (view) {
            const bool overIcon = hit.contains(static_cast<QMouseEvent*>(event)->pos());
            // Set on the viewport, because that is the widget under the mouse.
            view->viewport()->setCursor(overIcon ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
