/*
 * Small arithmetic and waiting helpers that timing code builds on. Paired measurements go through
 * perRound, which keeps one ratio per round, and then pairedRatio, which drops the unusable ones
 * and summarises the rest. spinUntil runs an event loop of its own, so it needs an application
 * object. Nothing is kept between calls.
 */
#include "bench/support/BenchCore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace BenchSupport {

int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

double median(QList<double> values)
{
    // A NaN would upset this sort, which is why pairedRatio filters first. Values 1, 2, 3, 4 then
    // give index 2, so 3.
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

PairedRatio pairedRatio(const QList<double>& ratios)
{
    QList<double> known;
    for (double r : ratios) {
        if (std::isfinite(r))
            known.append(r);
    }
    PairedRatio result;
    if (known.isEmpty())
        return result;
    result.median = median(known);
    result.lowest = *std::min_element(known.begin(), known.end());
    result.highest = *std::max_element(known.begin(), known.end());
    result.rounds = known.size();
    return result;
}

QList<double> perRound(const QList<double>& numerators, const QList<double>& denominators)
{
    QList<double> ratios;
    for (int i = 0; i < qMin(numerators.size(), denominators.size()); ++i) {
        const double n = numerators.at(i);
        const double d = denominators.at(i);
        // The NaN keeps index i on round i; pairedRatio skips it later.
        ratios.append(std::isfinite(n) && std::isfinite(d) && d > 0 ? n / d : std::nan(""));
    }
    return ratios;
}

double residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

bool spinUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || (timeoutMs >= 0 && waited.elapsed() > timeoutMs))
            loop.quit();
    });
    poll.start(2);
    // Testing first saves a poll interval when the condition already holds. The final call tests
    // afresh, even after a timeout.
    if (!done())
        loop.exec();
    return done();
}

QList<int> turnOrder(int sides, int round)
{
    QList<int> order;
    // Three sides in round 1 run as 1, 2, 0.
    for (int k = 0; k < sides; ++k)
        order << (round + k) % sides;
    return order;
}

void runInTurn(int round, const QList<std::function<void()>>& sides)
{
    for (const int side : turnOrder(sides.size(), round))
        sides.at(side)();
}

} // namespace BenchSupport
