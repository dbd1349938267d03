#pragma once

#include "tests/fakes/TestMedia.h"

#include <QString>
#include <QStringList>

#include <memory>

class AVCompressorListWidget;
class AVConverterListWidgetItem;
class QWidget;

// Shared steps of the compressor page's tests.
namespace CompressorTestSupport {

using TestMedia::makeClip;
using TestMedia::makeMedia;
using TestMedia::makeSong;
using TestMedia::probe;

AVCompressorListWidget* listOf(QWidget* page);

// Routes the usage events of rows, dialogs and argument builders to a recorder (or nowhere).
void recordUsageEvents(QStringList* events);

// A compressor entry for a file of `bytes` bytes written at path, probed as told; a video when
// width is above 0.
std::unique_ptr<AVConverterListWidgetItem> makeItem(const QString& path, qint64 bytes, double seconds,
    int width, int height, int videoRate, int audioRate);

} // namespace CompressorTestSupport
