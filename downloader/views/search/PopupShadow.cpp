/*
 * Builds a new effect on each call; setGraphicsEffect deletes the widget's previous one, so a
 * repeated call replaces it.
 */
#include "downloader/views/search/PopupShadow.h"

#include <QGraphicsDropShadowEffect>
#include <QWidget>

void setPopupShadow(QWidget* widget)
{
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    widget->setGraphicsEffect(shadow);
}
