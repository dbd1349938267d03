#pragma once

class QWidget;

// Where a frameless dialog appears. QDialog centres itself over its parent before its layout has
// settled its size, and not at all once it has been moved (which a dialog giving up its shadow
// band for want of a compositor is), and a window manager then puts it wherever it likes.
namespace DialogPlacement {

// From now on each time the dialog is shown (not when the desktop shows it again) it is centred
// over its parent's window at its final size, or on the screen without a parent.
void centreWhenShown(QWidget* dialog);

} // namespace DialogPlacement
