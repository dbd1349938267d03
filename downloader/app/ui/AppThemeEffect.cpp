#include "downloader/app/AppTheme.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>

// Kept with the widget code: the effect is a widget class, and the rest of AppTheme is read by
// code that links no widgets.
QGraphicsDropShadowEffect* AppTheme::appButtonShadowEffect() const
{
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
    appButtonShadowRgba(r, g, b, a);
    auto* effect = new QGraphicsDropShadowEffect;
    effect->setBlurRadius(16);
    effect->setColor(QColor(r, g, b, a));
    effect->setOffset(2, 4);
    return effect;
}
