#pragma once

#include <QVector>

// Closes some of this process's standard descriptors (0, 1, 2) for its lifetime, as a program
// started with `<&- >&-` has them, and puts them back when it goes. Anything this process opens
// meanwhile may land on the closed numbers.
class ClosedStandardDescriptors final
{
public:
    explicit ClosedStandardDescriptors(const QVector<int>& closed);
    ~ClosedStandardDescriptors();
    ClosedStandardDescriptors(const ClosedStandardDescriptors&) = delete;
    ClosedStandardDescriptors& operator=(const ClosedStandardDescriptors&) = delete;

private:
    // The saved copy of each standard descriptor that was closed; -1 for one left open.
    int m_saved[3] = { -1, -1, -1 };
};
