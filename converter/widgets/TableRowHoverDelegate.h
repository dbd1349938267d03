#pragma once

#include <QStyledItemDelegate>

class QTableWidget;
class QTableWidgetItem;

// Paints the whole table row under the mouse in the hover state. The row stays marked after the
// mouse leaves the table, until another item is entered.
class TableRowHoverDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(TableRowHoverDelegate)

public:
    explicit TableRowHoverDelegate(QTableWidget* table, QObject* parent = nullptr);

    int hoveredRow() const { return m_hoveredRow; }
    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

public slots:
    void onItemEntered(QTableWidgetItem* item);

private:
    QTableWidget* m_table;
    int m_hoveredRow = -1;
};
