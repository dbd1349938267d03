#pragma once

#include <QString>

// Style-sheet texts that several account windows share, filled with the host's accent colours.
namespace AccountStyle {

// "QLineEdit:focus { border: 1px solid <normal colour>; }"
QString focusBorder();
// The solid primary button of a window: accent background, darker while hovered.
QString primaryButton(const QString& objectName);
// "border:0px;border-image:url(:/image/nav_close.png)"
QString closeButton();

} // namespace AccountStyle
