#pragma once

class QRect;
class QWidget;

// Where a frameless dialog appears. QDialog centres itself over its parent before its layout has
// settled its size, and not at all once it has been moved (which a dialog giving up its shadow
// band for want of a compositor is), and a window manager then puts it wherever it likes.
namespace DialogPlacement {

enum class Over { ParentWindow, MainWindow };

// From now on each time the dialog is shown (not when the desktop shows it again) it is centred
// over its parent's window at its final size, or on the screen without a parent. A dialog opened
// from another dialog but belonging to the program's window (a preview) can ask for that window:
// the position a window manager reports for a frameless dialog may be stale.
void centreWhenShown(QWidget* dialog, Over over = Over::ParentWindow);

// Moves a window so that its centre is the centre of the area (the frame of the window it belongs
// to), kept inside the available area of that screen.
void centreOn(QWidget* window, const QRect& area);

} // namespace DialogPlacement
