#pragma once

#include <QStyledItemDelegate>

// Paints a remembered address with a delete icon at its right end and reports a press on the icon.
class LoginItemDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(LoginItemDelegate)

public:
    explicit LoginItemDelegate(QObject* parent = nullptr);

    // The drawn icon and the square a press must hit (a little lower than the icon).
    static QRect iconRect(const QRect& item);
    static QRect hitRect(const QRect& item);

signals:
    void deleteItem(const QModelIndex& index);

protected:
    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;
};
