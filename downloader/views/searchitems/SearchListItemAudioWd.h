#pragma once

#include "downloader/views/searchitems/QualityColumnHeader.h"

// The "Audio" header above a column of audio qualities.
class SearchListItemAudioWd final : public QualityColumnHeader
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchListItemAudioWd)

public:
    explicit SearchListItemAudioWd(QWidget* parent = nullptr);

protected:
    void retranslate() override;
};
