#pragma once

#include <QString>

class StdIconHoverButton;

// Style-sheet texts and pictures that several account windows share; the texts carry the host's
// accent colours.
namespace AccountStyle {

// "QLineEdit:focus { border: 1px solid <normal colour>; }"
QString focusBorder();
// The solid primary button of a window: accent background, darker while hovered.
QString primaryButton(const QString& objectName);
// "border:0px;border-image:url(:/image/nav_close.png)"
QString closeButton();
// The four pictures of a password field's show/hide eye (closed and open, each also hovered).
void setPasswordEyeImages(StdIconHoverButton* eye);
// A style-sheet colour ("#7419e3", "rgb(116, 25, 227)", "rgba(116, 25, 227, 0.8)", a colour name) in
// a form both style sheets and QColor read ("#rrggbb" or "#aarrggbb"); text it cannot read comes
// back unchanged.
QString portableColor(const QString& color);

} // namespace AccountStyle
