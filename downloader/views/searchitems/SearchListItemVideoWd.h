#pragma once

#include "downloader/views/searchitems/QualityColumnHeader.h"

// The "Video" header above a column of video qualities.
class SearchListItemVideoWd final : public QualityColumnHeader
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchListItemVideoWd)

public:
    explicit SearchListItemVideoWd(QWidget* parent = nullptr);

protected:
    void retranslate() override;
};
