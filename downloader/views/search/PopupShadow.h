#pragma once

class QWidget;

// The drop shadow of the search page's popups (filter popup, filter chips): blur 16, black at
// alpha 60, 2 px right and 4 px down. The widget owns the effect.
void setPopupShadow(QWidget* widget);
