#pragma once

#include "downloader/storage/LibraryItem.h"

#include <QElapsedTimer>
#include <QObject>
#include <QQueue>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// Hands the single links of a paste to the download queue: a record per link, announced to the
// pages, and the engine's parse of it. A paste of hundreds of links would hold the window for the
// whole list, so a turn of the event loop queues links for a few milliseconds and leaves the rest
// to the next. Links are queued in the order given, one paste after the other; the first turn runs
// in the call, so a short paste is queued at once, as before.
class PastedLinkQueue final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(PastedLinkQueue)

public:
    // What every link of one paste is queued with.
    struct Request
    {
        int quality = 0;
        int kind = 2;           // for the engine: 1 audio, 2 video
        int mediaLocation = 18; // for the record
        QString format;
        QString folder;
        QString subtitleFormat;
        QString subtitleLanguage;
        QString audioTrack;
    };

    // Lives as long as the download queue it feeds.
    static PastedLinkQueue* instance();

    void add(const QStringList& urls, const Request& request);
    bool isIdle() const { return m_pending.isEmpty(); }

    // How long one turn queues links, at least one link a turn; the turn in the call itself is
    // shorter, as the click that pastes has the dialog to close besides.
    static constexpr int TurnBudgetMs = 8;
    static constexpr int ClickBudgetMs = 2;

signals:
    // Every link given so far is queued.
    void sIdle();

private:
    explicit PastedLinkQueue(QObject* parent);

    void runTurn(int budgetMs);
    void queueLink(const QString& url, const Request& request);
    LibraryItemPtr insertRow(const QString& url, const Request& request);
    // Every link still waiting becomes a row of the library without asking the engine, which
    // stops with the program: the next start shows those rows with the others it restores.
    void keepPending();

    struct Pending
    {
        QString url;
        QSharedPointer<const Request> request;
    };
    QQueue<Pending> m_pending;
    bool m_turnScheduled = false;
    bool m_running = false;
    bool m_stopAdded = false;
};
