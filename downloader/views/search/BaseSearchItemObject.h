#pragma once

#include "downloader/views/search/SearchItemSharedState.h"

#include <QMutex>
#include <QWidget>

#include <memory>

class ListItemPrivateData;
class QListWidgetItem;

// A search row's state flags.
using SearchItemState = quint64;

// The base of every search result row. It holds what all rows share: the site, the row's state
// flags, the batch-selection mode, the item's number and data object, and the record shared by
// all rows through which only one row at a time previews and only one has its detail panel open.
class BaseSearchItemObject : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(BaseSearchItemObject)

public:
    // Parsing, ParseFailed and DetailOpen exclude each other; Previewing runs beside them.
    static constexpr SearchItemState Parsing = 1;
    static constexpr SearchItemState ParseFailed = 2;
    static constexpr SearchItemState DetailOpen = 4;
    static constexpr SearchItemState AdShown = 8;
    static constexpr SearchItemState Previewing = 16;

    BaseSearchItemObject(int siteType, QListWidgetItem* listItem, ListItemPrivateData* data, QWidget* parent);
    ~BaseSearchItemObject() override;

    void setUuid(int uuid) { m_uuid = uuid; }
    int uuid() const { return m_uuid; }
    void setSharedState(const std::shared_ptr<SearchItemSharedState>& sharedState);
    std::shared_ptr<SearchItemSharedState> sharedState() const { return m_sharedState; }
    int siteType() const { return m_siteType; }
    QListWidgetItem* listItem() const { return m_listItem; }
    ListItemPrivateData* data() const { return m_data; }
    SearchItemState state() const { return m_state; }
    int detailHeight() const { return m_detailHeight; }

    // Height of the preview area for this row's site.
    int itemHeight() const;

    bool isIdle() const { return m_state == 0; }
    bool isParsing() const { return m_state & Parsing; }
    bool isParseFailed() const { return m_state & ParseFailed; }
    bool isDetailOpen() const { return m_state & DetailOpen; }
    bool isPreviewing() const { return m_state & Previewing; }
    bool isAdShown() const { return m_state & AdShown; }
    void setAdShown(bool on);
    void setParsing(bool on);
    void setParseFailed(bool on);
    void setDetailOpen(bool on);
    void setPreviewing(bool on);
    void resetState(bool withPreview);

    virtual void setBatchState(bool on);
    virtual bool isBatchState() const;
    virtual void stopPreview() = 0;
    virtual void collapseDetail() = 0;
    virtual void ensureDetailPanel() = 0;
    virtual void updateRowLayout() = 0;
    virtual void toggleChecked() = 0;
    // Stops whichever row previews, this one included, and makes this row the preview owner.
    virtual void claimPreview();
    // Closes another row's open detail panel and makes this row the popup owner.
    virtual void claimPopup();
    // Leaves both roles with no open panel, no parse state and no preview.
    virtual void resetSharedState();
    virtual void updateBatchUi() = 0;

signals:
    void checkStateChanged(bool ischeck);

public slots:
    void onBatchState(bool isBatchState);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void setDetailHeight(int height) { m_detailHeight = height; }

private:
    void setFlag(SearchItemState flag, bool on);

    const int m_siteType;
    SearchItemState m_state = 0;
    bool m_batchState = false;
    std::shared_ptr<SearchItemSharedState> m_sharedState;
    QListWidgetItem* const m_listItem;
    int m_detailHeight = 0;
    int m_uuid = -1;
    ListItemPrivateData* const m_data;
    QMutex m_mutex;
};
