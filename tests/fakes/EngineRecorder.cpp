/*
 * Turns the binding's signals into one list of events that a test can query by id and kind. Each
 * connection names the recorder as context, so a signal emitted on another thread is queued to the
 * recorder's thread and the list needs no lock. Queued signals arrive only while that thread runs
 * its event loop, so a test has to process events before it asks for results.
 */
#include "tests/fakes/EngineRecorder.h"

#include "downloader/engine/Spindrel.h"

#include <algorithm>

bool loadRealEngine()
{
    const QString path = qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/libSpindrel.so");
    // The path is set first; when it is refused, the instance is not asked for at all.
    if (Spindrel::setEnginePath(path) && Spindrel::instance()->isLoaded())
        return true;
    qWarning("the engine %s did not load", qPrintable(path));
    return false;
}

EngineRecorder::EngineRecorder(Spindrel* s)
{
    connect(s, &Spindrel::sDownloadBegin, this, [this](int id, int code, qlonglong total, bool live) {
        add("begin", id, {code, total, live});
    });
    connect(s, &Spindrel::sDownloading, this,
        [this](int id, int, int threadIdx, qlonglong total, qlonglong, qlonglong done, int speed) {
            // Reports for single threads are dropped; index -1 is kept, the same value finished()
            // looks for in "done".
            if (threadIdx == -1)
                add("progress", id, { total, done, speed });
        });
    connect(s, &Spindrel::sDownloadDone, this, [this](int id, int threadIdx) { add("done", id, {threadIdx}); });
    connect(s, &Spindrel::sDownloadOperateState, this, [this](int id, int state) { add("state", id, {state}); });
    connect(s, &Spindrel::sConvertProgress, this,
            [this](int id, int type, int percent) { add("convert", id, {type, percent}); });
    connect(s, &Spindrel::sParseUtubedlUrl, this, [this](int id, int code, const QString& reply, int page, int idx) {
        add("parse", id, {code, reply, page, idx});
    });
    connect(s, &Spindrel::sRequestFromRemoteWwebServer, this,
            [this](int id, int code, const QString& reply) { add("item", id, {code, reply}); });
    // A search has no download id, so its number fills the id field.
    connect(s, &Spindrel::sSearchResult, this, [this](int number, int, int, int code, const QString& reply) {
        add("search", number, {code, reply});
    });
}

QList<EngineRecorder::Event> EngineRecorder::of(int id, const QByteArray& kind) const
{
    QList<Event> out;
    for (const Event& e : m_events)
        if (e.id == id && e.kind == kind)
            out.append(e);
    return out;
}

bool EngineRecorder::has(int id, const QByteArray& kind, const QVariant& first) const
{
    const QList<Event> events = of(id, kind);
    // An event without arguments yields an invalid QVariant here instead of reading out of range.
    return std::any_of(events.begin(), events.end(), [&](const Event& e) { return e.args.value(0) == first; });
}

void EngineRecorder::add(const QByteArray& kind, int id, const QVariantList& args)
{
    m_events.append({kind, id, args});
}
