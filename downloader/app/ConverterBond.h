#pragma once

#include <QtGlobal>

class QObject;

// A downloader started by the converter ends with that converter, as every child of the suite
// does. Once the two are connected the dropped connection ends it; before that only the process
// tree tells. A downloader started any other way (by hand, by a script) is left to itself and
// keeps looking for a converter.
namespace ConverterBond {

// The process id of the converter that started this process: the parent's, when the parent runs
// the converter's program; 0 otherwise.
qint64 startingConverter();

// Ends the program through the event loop's normal end within intervalMs of `converter` no longer
// being its parent. Does nothing for 0. The watch belongs to context.
void endWithConverter(qint64 converter, QObject* context, int intervalMs);

} // namespace ConverterBond
