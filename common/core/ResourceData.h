#pragma once

#include <QByteArray>
#include <QString>

// The whole content of a file or a resource (":/..."). A resource stored uncompressed is returned
// where it lies in the program, without a copy: callers that keep the data for the whole run
// (registered fonts) then hold no heap copy of it. Empty when the file cannot be read.
QByteArray resourceData(const QString& path);
