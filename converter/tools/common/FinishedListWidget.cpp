/*
 * Keeps a row widget for each history record shown, attached to a plain list item. Lookups go from
 * the item to its widget and match by record id or file name. Filtering only hides items, so
 * count() still includes them and visibleRowCount has to count the rest.
 */
#include "converter/tools/common/FinishedListWidget.h"

#include "converter/tools/common/FinishedListItemWidget.h"

#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

FinishedListWidget::FinishedListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setSpacing(8);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
}

FinishedListItemWidget* FinishedListWidget::addHistoryRow(
    const Database::ConvertHistoryItem& item, bool atTop)
{
    auto* row = new FinishedListItemWidget(this);
    if (item.convert_type == Database::ImageConverter || item.convert_type == Database::Enhancer)
        row->setAddToOtherVisible(false);
    row->setHistoryItem(item);

    auto* listItem = new QListWidgetItem;
    // The item has no text of its own, so this hint gives the row its size.
    listItem->setSizeHint(QSize(RowWidth, RowHeight));
    if (atTop)
        insertItem(0, listItem);
    else
        addItem(listItem);
    // Only possible once the item is in the list, since the view attaches the widget to the item's
    // index. The view owns the row from here on.
    setItemWidget(listItem, row);
    return row;
}

FinishedListItemWidget* FinishedListWidget::rowWidget(int row) const
{
    return qobject_cast<FinishedListItemWidget*>(itemWidget(item(row)));
}

void FinishedListWidget::removeRow(int row)
{
    // The view releases the row widget of a removed item with deleteLater.
    if (QWidget* widget = itemWidget(item(row)))
        widget->hide();
    // takeItem hands the item over to the caller, who has to delete it. The widget was hidden
    // above because it lives on until the event loop runs.
    delete takeItem(row);
}

void FinishedListWidget::removeRowById(int id)
{
    for (int row = 0; row < count(); ++row) {
        FinishedListItemWidget* widget = rowWidget(row);
        if (widget && widget->historyId() == id) {
            // Returning at once matters: the rows below have moved up, so going on would skip one.
            removeRow(row);
            return;
        }
    }
}

void FinishedListWidget::removeAllRows()
{
    // Taken from the end, so no remaining row changes its index.
    while (count() > 0)
        removeRow(count() - 1);
}

void FinishedListWidget::filterByName(const QString& term)
{
    const QString lowered = term.toLower();
    for (int row = 0; row < count(); ++row) {
        FinishedListItemWidget* widget = rowWidget(row);
        if (!widget)
            continue;
        // An empty term shows every row. The suffix is not searched, and rows added later stay
        // visible until the next call.
        item(row)->setHidden(!lowered.isEmpty() && !widget->fileName().toLower().contains(lowered));
    }
}

bool FinishedListWidget::allRowsHidden() const
{
    return visibleRowCount() == 0;
}

int FinishedListWidget::visibleRowCount() const
{
    int visible = 0;
    for (int row = 0; row < count(); ++row) {
        if (!item(row)->isHidden())
            ++visible;
    }
    return visible;
}

void FinishedListWidget::wheelEvent(QWheelEvent* event)
{
    // A usual wheel notch of 120 moves 8 pixels, the bar counting in pixels because of
    // ScrollPerPixel.
    const int step = event->angleDelta().y() / 14;
    verticalScrollBar()->setValue(verticalScrollBar()->value() - step);
    event->accept();
}

void FinishedListWidget::keyPressEvent(QKeyEvent* event)
{
    QListWidget::keyPressEvent(event);
    if (event->key() != Qt::Key_Delete)
        return;
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    // onDelete opens a question with its own event loop, and this list may be gone when it
    // returns. Otherwise the focus comes back here, so the keyboard keeps working on the list.
    QPointer<FinishedListWidget> self(this);
    if (auto* row = qobject_cast<FinishedListItemWidget*>(itemWidget(selected.constFirst())))
        row->onDelete();
    if (self)
        setFocus();
}
