#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QString>

class DownloadBaseListWidget;
class ListItemPrivateData;

// Everything the searches of one search type on one site page have returned, of which the list
// widget shows only a short window of rows: the page moves the window as the user scrolls, so a
// long result never holds more than a few dozen row widgets. The list owns the widget (until the
// page gives it a parent), the item JSONs, their data objects and the paging state. GUI thread.
class SearchResultList final
{
public:
    // The list entry's data role holding the uuid of the item it shows.
    static constexpr int UuidRole = Qt::UserRole + 1;

    SearchResultList(const QString& name, int type);
    ~SearchResultList();
    SearchResultList(const SearchResultList&) = delete;
    SearchResultList& operator=(const SearchResultList&) = delete;

    DownloadBaseListWidget* listWidget() const { return m_listWidget; }
    int type() const { return m_type; }
    QString name() const { return m_name; }
    QString nextPageToken() const { return m_nextPageToken; }
    void setNextPageToken(const QString& token) { m_nextPageToken = token; }
    bool isAllShown() const { return m_allShown; }
    void setAllShown(bool allShown) { m_allShown = allShown; }
    bool isPhotoList() const { return m_isPhotoList; }
    void setPhotoList(bool photo) { m_isPhotoList = photo; }

    // Stores the item under its number and gives it its 1-based "row"; a number already stored
    // keeps its item.
    void storeItem(int uuid, QJsonObject item);
    // False, and the object not taken, when the number already has a data object.
    bool storeData(int uuid, ListItemPrivateData* data);
    ListItemPrivateData* dataFor(int uuid);
    QJsonObject item(int uuid) const { return m_items.value(uuid); }
    int itemCount() const { return m_items.size(); }
    // The stored items' uuids in arrival order.
    QList<int> uuids() const { return m_items.keys(); }

    // The stored item just after the last row or just before the first; with no rows the first
    // stored item; empty when there is none.
    QJsonObject neighbourItem(bool after) const;
    // Stored items after the last row's; all of them with no rows; -1 when the last row's item is
    // not stored.
    int itemsAfterLastRow() const;
    // Takes the last or the first row out of the widget; its row widget is deleted later.
    void removeEdgeRow(bool last);

    void setPendingItems(const QJsonArray& items);
    QJsonArray pendingItems() const { return m_pendingItems; }
    // Stores every held-back item, numbered from `counter` on, with a data object each.
    void takePendingItems(int& counter);

    void clear();

    void setAllChecked(bool checked);
    void countChecked(int& checked, int& unchecked);
    bool anyChecked();
    QString playlistTitle() const;

private:
    // The item number of the row widget at that position of the list widget; -1 for none.
    int rowUuid(int row) const;

    DownloadBaseListWidget* m_listWidget;
    const int m_type;
    const QString m_name;
    QString m_nextPageToken;
    bool m_allShown = false;
    QJsonArray m_pendingItems;
    QMap<int, QJsonObject> m_items;
    QMap<int, ListItemPrivateData*> m_datas;
    QMutex m_mutex;
    bool m_isPhotoList = false;
};
