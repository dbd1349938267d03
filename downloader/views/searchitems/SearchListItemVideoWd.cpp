/*
 * Gives the shared column header its video icon, width and style, then fills in the word, because
 * the base constructor leaves the label empty.
 */
#include "downloader/views/searchitems/SearchListItemVideoWd.h"

#include <QLabel>

SearchListItemVideoWd::SearchListItemVideoWd(QWidget* parent)
    : QualityColumnHeader(parent, QStringLiteral("SearchListItemVideoWd"), 166,
                          QStringLiteral(":/image/search_item_video@2x.png"), QStringLiteral("font-size: 14px; font-family: 'Open Sans'; color: #000000;"))
{
    retranslate();
}

void SearchListItemVideoWd::retranslate()
{
    setWindowTitle(tr("SearchListItemVideoWd"));
    m_text->setText(tr("Video"));
}
