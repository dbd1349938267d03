/*
 * Keeps the state flags of a search row and arbitrates between rows through a shared record of who
 * previews and who has a panel open. Flag changes pass through setFlag or resetState, and both
 * finish with updateRowLayout so the subclass can lay itself out again. A row takes a role by
 * claiming it, which first makes the previous owner give it up. Without a shared record the claims
 * do nothing.
 */
#include "downloader/views/search/BaseSearchItemObject.h"

#include "downloader/views/search/model/SearchViewServices.h"

#include <QMouseEvent>
#include <QMutexLocker>

namespace {

constexpr SearchItemState kPanelFlags
    = BaseSearchItemObject::Parsing | BaseSearchItemObject::ParseFailed | BaseSearchItemObject::DetailOpen;

} // namespace

BaseSearchItemObject::BaseSearchItemObject(
    int siteType, QListWidgetItem* listItem, ListItemPrivateData* data, QWidget* parent)
    : QWidget(parent)
    , m_siteType(siteType)
    , m_listItem(listItem)
    , m_data(data)
{
}

BaseSearchItemObject::~BaseSearchItemObject()
{
    QMutexLocker lock(&m_mutex);
    if (!m_sharedState)
        return;
    if (m_sharedState->previewHost == this) {
        // The container belongs to the page stack: it must outlive the row that shows it.
        SearchViewServices::instance()->setPreviewVideoData(QString());
        // This has to happen in this body, because the QWidget destructor that runs after it
        // deletes all remaining children.
        if (m_sharedState->previewContainer)
            m_sharedState->previewContainer->setParent(nullptr);
        m_sharedState->previewHost = nullptr;
    }
    m_sharedState->popupOwner = nullptr;
    m_sharedState->previewOwner = nullptr;
    m_sharedState.reset();
}

void BaseSearchItemObject::setSharedState(const std::shared_ptr<SearchItemSharedState>& sharedState)
{
    m_sharedState = sharedState;
}

int BaseSearchItemObject::itemHeight() const
{
    switch (m_siteType) {
    case 2:
        return 152;
    case 5:
        return 100;
    case 6:
        return 284;
    default:
        return 296;
    }
}

// Setting a panel flag clears the other two first: from Parsing with Previewing (17), setting
// DetailOpen gives 16 and then 20. Clearing removes just the given flag.
void BaseSearchItemObject::setFlag(SearchItemState flag, bool on)
{
    if (on) {
        if (flag & kPanelFlags)
            m_state &= ~kPanelFlags;
        m_state |= flag;
    } else {
        m_state &= ~flag;
    }
    updateRowLayout();
}

void BaseSearchItemObject::setParsing(bool on)
{
    setFlag(Parsing, on);
}

void BaseSearchItemObject::setParseFailed(bool on)
{
    setFlag(ParseFailed, on);
}

void BaseSearchItemObject::setDetailOpen(bool on)
{
    setFlag(DetailOpen, on);
}

void BaseSearchItemObject::setAdShown(bool on)
{
    setFlag(AdShown, on);
}

void BaseSearchItemObject::setPreviewing(bool on)
{
    setFlag(Previewing, on);
}

// Clears the panel flags together with a single layout update. AdShown is kept, and so is
// Previewing unless withPreview is set.
void BaseSearchItemObject::resetState(bool withPreview)
{
    m_state &= ~kPanelFlags;
    if (withPreview)
        m_state &= ~Previewing;
    updateRowLayout();
}

void BaseSearchItemObject::setBatchState(bool on)
{
    // Set before the calls below, so that subclass code asking isBatchState already sees the new
    // mode.
    m_batchState = on;
    if (on && isPreviewing())
        stopPreview();
    if (on && isParsing())
        collapseDetail();
    updateBatchUi();
}

bool BaseSearchItemObject::isBatchState() const
{
    return m_batchState;
}

void BaseSearchItemObject::claimPreview()
{
    QMutexLocker lock(&m_mutex);
    if (!m_sharedState)
        return;
    // The mutex is held during this call, so stopPreview must not claim anything on this same row,
    // or it would deadlock.
    if (m_sharedState->previewOwner)
        m_sharedState->previewOwner->stopPreview();
    m_sharedState->previewOwner = this;
}

void BaseSearchItemObject::claimPopup()
{
    QMutexLocker lock(&m_mutex);
    if (!m_sharedState)
        return;
    BaseSearchItemObject* owner = m_sharedState->popupOwner;
    if (owner && owner != this) {
        owner->collapseDetail();
        // False keeps the other row's preview running; only its panel is closed.
        owner->resetState(false);
    }
    m_sharedState->popupOwner = this;
}

void BaseSearchItemObject::resetSharedState()
{
    if (!m_sharedState)
        return;
    // claimPreview and claimPopup take the row's lock themselves, and it is not recursive.
    claimPreview();
    claimPopup();
    collapseDetail();
    QMutexLocker lock(&m_mutex);
    // After the two claims above this row holds both roles, so these resets act on its own flags.
    if (m_sharedState->popupOwner)
        m_sharedState->popupOwner->resetState(true);
    if (m_sharedState->previewOwner)
        m_sharedState->previewOwner->resetState(true);
}

void BaseSearchItemObject::onBatchState(bool isBatchState)
{
    setBatchState(isBatchState);
}

void BaseSearchItemObject::mouseReleaseEvent(QMouseEvent* event)
{
    // In batch mode a left click on the row counts as a click on its check box.
    if (event->button() == Qt::LeftButton && m_batchState) {
        toggleChecked();
        event->ignore();
    }
    QWidget::mouseReleaseEvent(event);
}
