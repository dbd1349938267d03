/*
 * Remembers the row of the last item the mouse entered and adds the hover flag to each cell it
 * paints in that row, so the highlight spans the row instead of one cell.
 */
#include "converter/widgets/TableRowHoverDelegate.h"

#include <QTableWidget>

TableRowHoverDelegate::TableRowHoverDelegate(QTableWidget* table, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_table(table)
{
    // Without mouse tracking the view reports entered items only while a mouse button is held
    // down.
    m_table->setMouseTracking(true);
    connect(m_table, &QTableWidget::itemEntered, this, &TableRowHoverDelegate::onItemEntered);
}

void TableRowHoverDelegate::onItemEntered(QTableWidgetItem* item)
{
    m_hoveredRow = item ? item->row() : -1;
    m_table->viewport()->update();
}

void TableRowHoverDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    if (index.row() == m_hoveredRow)
        copy.state |= QStyle::State_MouseOver;
    QStyledItemDelegate::paint(painter, copy, index);
}
