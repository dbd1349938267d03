#pragma once

#include "converter/tools/common/AVConverterPostJobAction.h"

#include <QString>
#include <QtGlobal>

class AVConverterListWidgetItem;
class FfmpegJob;
struct AVOutputFormat;
struct CompressSetting;

// Turns one converter row's data into the job that converts it: a hidden temporary output in the
// temporary folder, the primary and fallback ffmpeg lists, the expected output length for
// progress, and the success and failure actions.
namespace ConvertJobFactory {

// A new job, not yet queued. Its success action writes into item, which must stay alive until
// the job has ended or been removed from the queue. A compression setting re-encodes to its
// limits, with no stream copy and no second attempt.
FfmpegJob* createJob(AVConverterListWidgetItem* item, const CompressSetting* compress = nullptr);

// The stream-copy list's audio settings: a compact JSON object when the chosen audio differs from
// the source's, else empty.
QString audioSettingsText(const AVOutputFormat& format);

// Milliseconds of output the job should write: the trimmed part of the source, shortened or
// lengthened by a speed change; 0 when the source's length is unknown.
qint64 expectedOutputMs(const AVConverterListWidgetItem& item);

// The part of the source the job's output takes, which its check measures the source's streams
// within before it fails an output that looks short or lacks a stream.
AVConverterPostJobAction::SourceRange sourceRange(const AVConverterListWidgetItem& item);

} // namespace ConvertJobFactory
