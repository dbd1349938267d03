/*
 * Holds the results of one list apart from the rows that show them, joined by uuid. New results
 * wait in m_pendingItems until takePendingItems numbers them and files each as JSON in m_items and
 * as an object in m_datas. The rows may cover just a stretch of the results: neighbourItem and
 * itemsAfterLastRow tell what lies beyond the ends, and removeEdgeRow drops a row but keeps its
 * result. m_mutex guards m_datas, not the JSON or the widget.
 */
#include "downloader/views/search/SearchResultList.h"

#include "downloader/views/library/DownloadBaseListWidget.h"
#include "downloader/views/search/BaseSearchItemObject.h"
#include "downloader/views/search/model/ListItemPrivateData.h"

#include <QListWidget>
#include <QScrollBar>
#include <QMutexLocker>
#include <QVariant>

namespace {

// Rows still in use when the data is dropped are deleted later from the event loop; the data
// objects go after them the same way.
void disposeLater(const QMap<int, ListItemPrivateData*>& datas)
{
    for (ListItemPrivateData* data : datas)
        data->deleteLater();
}

} // namespace

SearchResultList::SearchResultList(const QString& name, int type)
    : m_listWidget(new DownloadBaseListWidget)
    , m_type(type)
    , m_name(name)
{
    m_listWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_listWidget->verticalScrollBar()->setSingleStep(10);
    m_listWidget->setSpacing(0);
    m_listWidget->setProperty("key", QStringLiteral("list"));
    m_listWidget->setStyleSheet(m_listWidget->styleSheet() + QStringLiteral("QListWidget::item{ margin-right: 20px;}"));
    m_listWidget->hide();
}

SearchResultList::~SearchResultList()
{
    clear();
    // A list widget placed under a parent is left for that parent to delete.
    if (!m_listWidget->parent())
        delete m_listWidget;
}

void SearchResultList::storeItem(int uuid, QJsonObject item)
{
    if (m_items.contains(uuid))
        return;
    item.insert(QStringLiteral("row"), itemCount() + 1);
    m_items.insert(uuid, item);
}

// On false the list has not taken the object, and the caller still has to delete it, as
// takePendingItems does.
bool SearchResultList::storeData(int uuid, ListItemPrivateData* data)
{
    QMutexLocker lock(&m_mutex);
    if (m_datas.contains(uuid))
        return false;
    m_datas.insert(uuid, data);
    return true;
}

ListItemPrivateData* SearchResultList::dataFor(int uuid)
{
    QMutexLocker lock(&m_mutex);
    return m_datas.value(uuid, nullptr);
}

int SearchResultList::rowUuid(int row) const
{
    // Entries carry their uuid: a row widget is built only once its entry comes into view.
    QListWidgetItem* entry = m_listWidget->item(row);
    if (!entry)
        return -1;
    const QVariant uuid = entry->data(UuidRole);
    if (uuid.isValid())
        return uuid.toInt();
    const auto* rowWidget = qobject_cast<BaseSearchItemObject*>(m_listWidget->itemWidget(entry));
    return rowWidget ? rowWidget->uuid() : -1;
}

// With results 1 to 5 stored and rows for 2 to 4, this gives 5 after and 1 before. An empty object
// means that nothing lies further on or that the edge row's uuid is not stored; with no rows, both
// directions give the first result.
QJsonObject SearchResultList::neighbourItem(bool after) const
{
    if (m_items.isEmpty())
        return QJsonObject();
    if (m_listWidget->count() == 0)
        return m_items.first();
    const int uuid = rowUuid(after ? m_listWidget->count() - 1 : 0);
    auto it = m_items.constFind(uuid);
    if (it == m_items.constEnd())
        return QJsonObject();
    if (after) {
        ++it;
        return it == m_items.constEnd() ? QJsonObject() : it.value();
    }
    return it == m_items.constBegin() ? QJsonObject() : (--it).value();
}

int SearchResultList::itemsAfterLastRow() const
{
    if (m_listWidget->count() == 0)
        return itemCount();
    const auto last = m_items.constFind(rowUuid(m_listWidget->count() - 1));
    if (last == m_items.constEnd())
        return -1;
    // The distance includes the last row itself: with results 1 to 5 and the last row at 3, it is
    // 3 - 1 = 2.
    return int(std::distance(last, m_items.constEnd())) - 1;
}

void SearchResultList::removeEdgeRow(bool last)
{
    const int count = m_listWidget->count();
    if (count == 0)
        return;
    const int index = last ? count - 1 : 0;
    // The widget must be detached while its entry is still in the list widget.
    if (QWidget* row = m_listWidget->itemWidget(m_listWidget->item(index))) {
        m_listWidget->removeItemWidget(m_listWidget->item(index));
        row->deleteLater();
    }
    // takeItem hands the entry over to the caller, so it must be deleted here.
    delete m_listWidget->takeItem(index);
}

void SearchResultList::setPendingItems(const QJsonArray& items)
{
    m_pendingItems = items;
}

// From a counter of 7, three items get 7, 8 and 9 and leave it at 10. A number is used up even
// when its uuid is already stored and the new item is ignored.
void SearchResultList::takePendingItems(int& counter)
{
    for (const QJsonValue& value : qAsConst(m_pendingItems)) {
        QJsonObject item = value.toObject();
        item.insert(QStringLiteral("uuid"), counter);
        storeItem(counter, item);
        auto* data = new ListItemPrivateData(item);
        if (!storeData(counter, data))
            delete data;
        ++counter;
    }
    m_pendingItems = QJsonArray();
}

void SearchResultList::clear()
{
    m_allShown = false;
    // Rows go first, so their delayed deletion is queued ahead of that of the data objects.
    while (m_listWidget->count() > 0)
        removeEdgeRow(true);
    m_listWidget->clear();
    m_items.clear();
    m_nextPageToken.clear();
    m_pendingItems = QJsonArray();
    QMutexLocker lock(&m_mutex);
    disposeLater(m_datas);
    m_datas.clear();
}

void SearchResultList::setAllChecked(bool checked)
{
    QMutexLocker lock(&m_mutex);
    for (ListItemPrivateData* data : qAsConst(m_datas))
        data->setChecked(checked);
}

// Goes by the stored data and not by the rows, so results without a row count too.
void SearchResultList::countChecked(int& checked, int& unchecked)
{
    QMutexLocker lock(&m_mutex);
    checked = 0;
    unchecked = 0;
    for (const ListItemPrivateData* data : qAsConst(m_datas))
        (data->isChecked() ? checked : unchecked)++;
}

bool SearchResultList::anyChecked()
{
    QMutexLocker lock(&m_mutex);
    for (const ListItemPrivateData* data : qAsConst(m_datas)) {
        if (data->isChecked())
            return true;
    }
    return false;
}

QString SearchResultList::playlistTitle() const
{
    if (m_items.isEmpty())
        return QString();
    return m_items.first().value(QStringLiteral("playlistTitle")).toString();
}
