#pragma once

#include <QListView>

// The popup list of the kit's drop-downs: text at the left, item icons at the right end of a row.
class ComboView final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY(ComboView)

public:
    explicit ComboView(QWidget* parent = nullptr);

    QStyleOptionViewItem itemOptions() const { return viewOptions(); }

protected:
    QStyleOptionViewItem viewOptions() const override;
};
