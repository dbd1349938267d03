#pragma once

#include "converter/tools/converter/AVConverterListWidget.h"

class ImageOutputFormat;

// The image converter's list: the tool pages' list, whose rows here are image rows, plus handing
// one output format to the rows that are not busy.
class ImageConverterListWidget final : public AVConverterListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ImageConverterListWidget)

public:
    explicit ImageConverterListWidget(QWidget* parent = nullptr);

    // Rows whose job is missing, new, failed or stopped take the format and show it.
    void setOutputFormatToIdleItems(const ImageOutputFormat& format);
};
