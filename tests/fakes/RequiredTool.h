#pragma once

#include <QtTest/QTest>

// Whether a test whose tool (ffmpeg, ffprobe, ImageMagick, dbus-daemon, a font package, ...) is
// missing fails instead of skipping: under CI=true, where the suite must test what it claims and a
// machine without the tool would otherwise pass.
namespace RequiredTool {
bool missingToolFails();
}

// Skips the calling test function when `found` is false, or fails it under CI=true; `what` says
// what is missing.
#define HARLUNE_REQUIRE_TOOL(found, what)                                                                    \
    do {                                                                                                     \
        if (!(found)) {                                                                                      \
            if (RequiredTool::missingToolFails())                                                            \
                QFAIL(what);                                                                                 \
            QSKIP(what);                                                                                     \
        }                                                                                                    \
    } while (false)
