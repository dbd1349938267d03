#include "downloader/views/library/RowPopupMenu.h"

#include <QKeyEvent>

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

void RowPopupMenu::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves a menu as a click elsewhere does; the dialog base would swallow it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    BaseDialog::keyPressEvent(event);
}
