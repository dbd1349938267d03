#pragma once

#include "converter/app/Database.h"

#include <QListWidget>

class FinishedListItemWidget;

// The list of a Finished tab: one item per history record, each carrying its row widget.
class FinishedListWidget final : public QListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FinishedListWidget)

public:
    static constexpr int RowWidth = 600;
    static constexpr int RowHeight = 116;

    explicit FinishedListWidget(QWidget* parent = nullptr);

    FinishedListItemWidget* addHistoryRow(const Database::ConvertHistoryItem& item, bool atTop);
    // The row widget goes by deferred deletion: a slot of the row may still be running.
    void removeRowById(int id);
    void removeAllRows();
    // Case-insensitive substring of the output's name without folder and last suffix; an empty
    // term shows every row.
    void filterByName(const QString& term);
    bool allRowsHidden() const;
    int visibleRowCount() const;
    FinishedListItemWidget* rowWidget(int row) const;

protected:
    void wheelEvent(QWheelEvent* event) override;
    // Delete opens the selected row's delete question.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void removeRow(int row);
};
