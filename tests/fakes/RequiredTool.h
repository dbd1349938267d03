#pragma once

#include <QString>
#include <QStringList>
#include <QtTest/QTest>

// Whether a test whose tool (ffmpeg, ffprobe, ImageMagick, dbus-daemon, a font package, ...) is
// missing fails instead of skipping: under CI=true, where the suite must test what it claims and a
// machine without the tool would otherwise pass.
namespace RequiredTool {
bool missingToolFails();
// Of the programs named, those that PATH does not hold, said as a test's skip or failure does
// ("ffprobe is not installed", "ffmpeg and ffprobe are not installed"); empty when all are there.
QString missingPrograms(const QStringList& programs);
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

// Skips the calling test function when one of the named programs is not on PATH, or fails it under
// CI=true, naming those that are missing: HARLUNE_REQUIRE_PROGRAMS("ffmpeg", "ffprobe").
#define HARLUNE_REQUIRE_PROGRAMS(...)                                                                        \
    do {                                                                                                     \
        const QString missingPrograms_ = RequiredTool::missingPrograms({ __VA_ARGS__ });                     \
        HARLUNE_REQUIRE_TOOL(missingPrograms_.isEmpty(), qPrintable(missingPrograms_));                      \
    } while (false)
