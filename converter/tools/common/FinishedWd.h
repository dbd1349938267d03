#pragma once

#include "converter/app/Database.h"

#include <QDropEvent>
#include <QWidget>

#include <memory>

class FinishedListWidget;

namespace Ui {
class FinishedWd;
}

// The Finished tab of a tool page: the outputs of one tool from the conversion history, newest
// first, following the history's signals, with a live filter by name, the count of rows shown
// and a no-match page. With no rows at all it shows the drop zone, whose requests it passes on.
class FinishedWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FinishedWd)

public:
    static constexpr int TermWidth = 330;

    explicit FinishedWd(QWidget* parent = nullptr);
    ~FinishedWd() override;

    // Only the first call counts: it binds the tab to the tool and loads its rows.
    void setConvertType(Database::ConvertType type);
    Database::ConvertType convertType() const { return m_convertType; }
    void setEmptyPixmap(const QPixmap& pixmap);
    void setEmptyText(const QString& text);
    // Rows hidden by the filter count as rows.
    bool isEmpty() const;
    void clearSearch();

    FinishedListWidget* listWidget() const;
    QString searchTerm() const { return m_term; }

signals:
    void sAddFileClicked();
    // Delivered directly: the event is valid only while the signal runs.
    void sFileDropped(QDropEvent* event);

public slots:
    void onSearchEditChanged(const QString& text);
    void onSearch();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onListItemAdded(const Database::ConvertHistoryItem& item);
    void onListItemCleared(Database::ConvertType convertType);
    void onListItemDeleted(int fileId);

private:
    void fitSearchBox();
    void applySearch(const QString& text);
    void updateView();
    void showGuide(bool hasRows);
    void showNoMatch(bool noMatch, const QString& term);
    QString noMatchText(const QString& term) const;

    std::unique_ptr<Ui::FinishedWd> m_ui;
    bool m_loaded = false;
    Database::ConvertType m_convertType = Database::Convert;
    QString m_term;
};
