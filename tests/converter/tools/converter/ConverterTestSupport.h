#pragma once

#include "tests/fakes/TestMedia.h"

#include <QStringList>

class AVConverterListWidget;
class QWidget;

// Shared steps of the converter page's tests: tiny generated media and the page's parts.
namespace ConverterTestSupport {

using TestMedia::makeClip;
using TestMedia::makeMedia;
using TestMedia::makeSong;
using TestMedia::probe;

AVConverterListWidget* listOf(QWidget* page);

// Routes the row's and the argument builders' usage events to a recorder (or nowhere).
void recordUsageEvents(QStringList* events);

} // namespace ConverterTestSupport
