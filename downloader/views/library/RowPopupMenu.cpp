#include "RowPopupMenu.h"

RowPopupMenu::RowPopupMenu(QWidget* parent)
    : BaseDialog(parent, true)
{
    setCaptionHeight(0);
    setCaptionVisible(false);
}

void RowPopupMenu::finishSetup()
{
    fitToContent();
    setBorderRadius(6);
    setFocus();
}
