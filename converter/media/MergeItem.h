#pragma once

#include "converter/media/ProbeResult.h"

#include <QString>

// One file of a merge, in list order, with what its probe found.
struct MergeItem
{
    QString filePath;
    ProbeResult probe;
};
