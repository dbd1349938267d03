#pragma once

#include "PostJobAction.h"

#include <QString>

class ImageConverterListWidgetItem;

// Gives the finished output of an image job its final name in the output folder and records it
// in the conversion history.
class ImageConverterPostJobAction final : public PostJobAction
{
public:
    ImageConverterPostJobAction(const QString& tempOutputPath, ImageConverterListWidgetItem* item,
        const QString& extensionOverride = QString());

    bool run() override;

private:
    QString m_tempOutputPath;
    QString m_extensionOverride;
    ImageConverterListWidgetItem* m_item;
};
