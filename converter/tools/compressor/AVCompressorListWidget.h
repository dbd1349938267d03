#pragma once

#include "converter/media/CompressSetting.h"
#include "converter/tools/converter/AVConverterListWidget.h"

// The list of the compressor page. Besides the shared list's dropping, scrolling, Delete key and
// job log, it hands a setting to the rows that have no job, tells which media kinds it holds, and
// shows the remove and play buttons on the row that moves into a removed row's place.
class AVCompressorListWidget final : public AVConverterListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(AVCompressorListWidget)

public:
    // The media kinds of mediaMix.
    enum MediaMix
    {
        VideoOnly = 0,
        AudioOnly = 1,
        Mixed = 2,
    };

    explicit AVCompressorListWidget(QWidget* parent = nullptr);

    // Rows with a job in any state keep their own setting. Returns the number of entries.
    int setCompressSettingToIdleItems(const CompressSetting& setting);
    // VideoOnly, AudioOnly, or Mixed (also for an empty list).
    int mediaMix() const;
    void removeItemOfWidget(QWidget* rowWidget);

protected:
    void changeEvent(QEvent* event) override;
};
