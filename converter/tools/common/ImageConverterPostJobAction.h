#pragma once

#include "converter/media/PostJobAction.h"

#include <QString>

#include <functional>

class ImageOutputFormat;

class ImageConverterListWidgetItem;

// Gives the finished output of an image job its final name in the output folder and records it
// in the conversion history.
class ImageConverterPostJobAction final : public PostJobAction
{
public:
    ImageConverterPostJobAction(const QString& tempOutputPath, ImageConverterListWidgetItem* item,
        const QString& extensionOverride = QString());

    bool run() override;

    // Told the format of every image placed in the output folder; the recent formats plug in here.
    using RecentFormatRecorder = std::function<void(const ImageOutputFormat& format)>;
    static void setRecentFormatRecorder(RecentFormatRecorder recorder);

private:
    QString m_tempOutputPath;
    QString m_extensionOverride;
    ImageConverterListWidgetItem* m_item;
};
