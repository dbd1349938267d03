#pragma once

#include "AVOutputFormat.h"
#include "PostJobAction.h"

#include <QPixmap>
#include <QString>

#include <functional>

class AVConverterListWidgetItem;

// Turns the finished output of an audio or video job into the user's file: final name in the
// output folder, probe, GIF thumbnail, history row, recently used format and usage events.
class AVConverterPostJobAction final : public PostJobAction
{
public:
    // extensionOverride, when not empty, replaces the temporary file's extension ("m4r", "gif").
    AVConverterPostJobAction(const QString& tempOutputPath, AVConverterListWidgetItem* item,
        const QString& extensionOverride = QString());

    bool run() override;

    // Where a finished job's output format is remembered as recently used. The output-format
    // chooser's store plugs itself in at start-up; until then nothing is remembered.
    using RecentFormatRecorder = std::function<void(const AVOutputFormat& format)>;
    static void setRecentFormatRecorder(RecentFormatRecorder recorder);

private:
    static QPixmap gifThumbnail(const QString& gifPath);

    QString m_tempOutputPath;
    QString m_extensionOverride;
    AVConverterListWidgetItem* m_item;
};
