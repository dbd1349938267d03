#pragma once

#include <QList>
#include <QPair>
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
// Of the tools named, each with the path a locator gave for it (empty where it found none), those
// not found, said as missingPrograms says them.
QString missingTools(const QList<QPair<QString, QString>>& located);
} // namespace RequiredTool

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

// As HARLUNE_REQUIRE_PROGRAMS, for tools a locator finds, each named with the path it gave:
// HARLUNE_REQUIRE_LOCATED({ "ffmpeg", ToolLocator::ffmpeg() }, { "ffprobe", ToolLocator::ffprobe() }).
#define HARLUNE_REQUIRE_LOCATED(...)                                                                         \
    do {                                                                                                     \
        const QString missingTools_ = RequiredTool::missingTools({ __VA_ARGS__ });                           \
        HARLUNE_REQUIRE_TOOL(missingTools_.isEmpty(), qPrintable(missingTools_));                            \
    } while (false)
