#pragma once

#include <QWidget>

class QListWidgetItem;
class QPushButton;

// One entry of the search-history dropdown: the text, elided to the row, and a close button that
// deletes the entry. Both signals carry the full text.
class SearchMusicHistoryListItem final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchMusicHistoryListItem)

public:
    explicit SearchMusicHistoryListItem(QWidget* parent = nullptr);
    ~SearchMusicHistoryListItem() override;

    void setListItem(QListWidgetItem* listItem) { m_listItem = listItem; }
    void setCloseVisible(bool visible);
    void setText(const QString& text);
    QString text() const { return m_text; }
    QString shownText() const;
    QPushButton* entryButton() const { return itemBtn; }
    QPushButton* closeButton() const { return closeBtn; }

signals:
    void sSearchItem(QString text);
    void sDeleteItem(QString text, QListWidgetItem* listItem);

public slots:
    void onItemClicked();
    void onCloseClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QPushButton* itemBtn = nullptr;
    QPushButton* closeBtn = nullptr;
    QListWidgetItem* m_listItem = nullptr;
    QString m_text;
};
