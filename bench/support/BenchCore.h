#pragma once

#include <QList>

#include <functional>

// The steps every benchmark shares, with nothing of either program linked in: settings from the
// environment, medians, the process's memory and waiting on the event loop.
namespace BenchSupport {

// The variable's value when it is a positive whole number, else the fallback.
int envInt(const char* name, int fallback);
// The middle value, the upper of the two middle ones for an even count; 0 for none.
double median(QList<double> values);
// Ratios of rounds run in pairs, side by side: the median of the per-round ratios and their
// lowest and highest, so a ratio is never taken between medians of different rounds.
struct PairedRatio
{
    double median = 0;
    double lowest = 0;
    double highest = 0;
    int rounds = 0;
};
PairedRatio pairedRatio(const QList<double>& ratios);
// The per-round ratios of two lists of the same rounds (NaN where a round lacks a value).
QList<double> perRound(const QList<double>& numerators, const QList<double>& denominators);
// The process's resident memory now, in KiB.
double residentKiB();
// Runs the event loop until done() holds, looking every few milliseconds; the loop sleeps in
// between, so the waiting takes no processor time from the children. Gives up after timeoutMs
// unless it is negative; whether done() holds.
bool spinUntil(const std::function<bool()>& done, int timeoutMs = -1);

// The order of `sides` sides in round `round` (from 0): each round starts one side later, so each
// side goes first as often as the others and a change in the machine's load over the run weighs
// on all alike.
QList<int> turnOrder(int sides, int round);
// Runs the sides of a round in that order.
void runInTurn(int round, const QList<std::function<void()>>& sides);

} // namespace BenchSupport
