#include "downloader/views/paste/PastedLinkQueue.h"

#include "common/core/GAnalytics.h"
#include "common/core/ProcessServices.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"

#include <QPointer>
#include <QTimer>

PastedLinkQueue* PastedLinkQueue::instance()
{
    static QPointer<PastedLinkQueue> queue;
    if (!queue)
        queue = new PastedLinkQueue(DataManage::instance());
    return queue;
}

PastedLinkQueue::PastedLinkQueue(QObject* parent)
    : QObject(parent)
{
}

void PastedLinkQueue::add(const QStringList& urls, const Request& request)
{
    const auto shared = QSharedPointer<const Request>::create(request);
    for (const QString& url : urls) {
        if (!url.isEmpty())
            m_pending.enqueue({url, shared});
    }
    // A paste made while a turn runs (a nested event loop) or is due joins that turn's queue.
    if (!m_running && !m_turnScheduled && !m_pending.isEmpty())
        runTurn(ClickBudgetMs);
    // The event loop that would run the later turns is gone once the program leaves: what is
    // still waiting becomes rows then, written when the library stops after this queue. Added
    // after a first link was queued, so that at exit() it runs before the statics that queueing
    // made are freed.
    if (!m_stopAdded) {
        m_stopAdded = true;
        QPointer<PastedLinkQueue> self(this);
        ProcessServices::add([self] {
            if (self)
                self->keepPending();
        });
    }
}

void PastedLinkQueue::runTurn(int budgetMs)
{
    m_turnScheduled = false;
    m_running = true;
    QElapsedTimer turn;
    turn.start();
    while (!m_pending.isEmpty()) {
        const Pending next = m_pending.dequeue();
        queueLink(next.url, *next.request);
        if (turn.elapsed() >= budgetMs)
            break;
    }
    m_running = false;
    if (m_pending.isEmpty()) {
        emit sIdle();
        return;
    }
    m_turnScheduled = true;
    QTimer::singleShot(0, this, [this] { runTurn(TurnBudgetMs); });
}

void PastedLinkQueue::keepPending()
{
    while (!m_pending.isEmpty()) {
        const Pending next = m_pending.dequeue();
        insertRow(next.url, *next.request);
    }
}

LibraryItemPtr PastedLinkQueue::insertRow(const QString& url, const Request& request)
{
    return DataManage::instance()->insertLibraryItem(QString(), QString(), request.quality, 0, false, url, 0,
        QString(), QString(), url, request.format, request.folder, request.mediaLocation, 1, QString(), false,
        QString());
}

void PastedLinkQueue::queueLink(const QString& url, const Request& request)
{
    DataManage* queue = DataManage::instance();
    const LibraryItemPtr item = insertRow(url, request);
    if (!item)
        return;
    emit queue->sInsertLibraryItem(item);
    // The record keeps its track, so that a parse made again asks for it too.
    item->audioTrack = request.audioTrack;
    const QString fileIdText = item->parseParam();
    GAnalytics::instance()->sendEvent(
        request.audioTrack.isEmpty() ? QStringLiteral("dl_original_audio") : QStringLiteral("dl_other_audio"));
    const int id = Spindrel::instance()->parseUrl(request.kind, url, request.quality, request.subtitleFormat,
        request.subtitleLanguage, request.folder, false, fileIdText);
    // Kept under the request's id too, so a pause or a removal before the reply reaches the engine.
    if (id >= 0) {
        item->setCallbackId(id);
        queue->storeByParseId(id, item);
    }
}
