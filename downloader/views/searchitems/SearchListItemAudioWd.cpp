/*
 * Gives the shared column header its audio icon, width and style, then fills in the word, because
 * the base constructor leaves the label empty.
 */
#include "downloader/views/searchitems/SearchListItemAudioWd.h"

#include <QLabel>

SearchListItemAudioWd::SearchListItemAudioWd(QWidget* parent)
    : QualityColumnHeader(parent, QStringLiteral("SearchListItemAudioWd"), 215,
                          QStringLiteral(":/image/search_item_audio@2x.png"), QStringLiteral("font-size: 14px; color: #000000;"))
{
    retranslate();
}

void SearchListItemAudioWd::retranslate()
{
    setWindowTitle(tr("SearchListItemAudioWd"));
    m_text->setText(tr("Audio"));
}
