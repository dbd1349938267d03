#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariantList>

class Spindrel;

// Loads the built libSpindrel.so of the program folder into this process's binding. False, with a
// warning, when it is not there or does not load.
bool loadRealEngine();

// Collects the binding's signals in the test's thread; the engine emits them on its own threads.
// Each is kept as a kind ("begin", "progress", "done", "state", "convert", "parse", "item",
// "search"), the id it is for and its other arguments.
class EngineRecorder final : public QObject
{
    Q_DISABLE_COPY(EngineRecorder)

public:
    struct Event
    {
        QByteArray kind;
        int id = 0;
        QVariantList args;
    };

    explicit EngineRecorder(Spindrel* engine);

    QList<Event> of(int id, const QByteArray& kind) const;
    // Whether an event of that kind came for the id with `first` as its first argument.
    bool has(int id, const QByteArray& kind, const QVariant& first) const;
    bool finished(int id) const { return has(id, "done", -1); }
    bool failed(int id) const { return has(id, "state", 64); }

private:
    void add(const QByteArray& kind, int id, const QVariantList& args);

    QList<Event> m_events;
};
