#pragma once

#include <QEvent>
#include <Qt>

class QAbstractButton;
class QColor;
class QDir;
class QImage;
class QPixmap;
class QPoint;
class QString;
class QWidget;

// Shared steps of the widget tests: synthetic input, one-colour images, and pictures of widgets
// written under <build>/render for visual review.
namespace WidgetTestSupport {

void sendEnter(QWidget* widget);
void sendLeave(QWidget* widget);
// A mouse event at a global position; the button is held while pressing and moving.
void sendMouse(
    QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButton button = Qt::LeftButton);
// A vertical wheel turn over the widget's centre.
void sendWheel(QWidget* widget, int delta);

// A square pixmap of one colour.
QPixmap solidPixmap(const QColor& colour, int size);
// The colour in the middle of the button's icon drawn at 8 x 8; invalid when it has no icon.
QColor iconColor(const QAbstractButton& button);

// How many distinct colours the picture holds; a blank or one-colour picture shows nothing.
int colourCount(const QImage& image);
// Whether some pixel lies within the tolerance (sum of the channel differences) of the colour.
bool hasColourNear(const QImage& image, const QColor& colour, int tolerance = 40);

// <build>/render/<folder>; the caller creates it.
QDir renderDir(const QString& folder);
// Adds the fonts the build fetched and makes 12 px Poppins the application font.
void useInterfaceFonts();
// The picture on the light backdrop a window shows it on, with a margin of backdrop all round.
QImage framedPicture(const QPixmap& picture, int margin);
// The widget's framed picture, also written to <dir>/<name>.png; a failed write is only warned of.
QImage saveRender(QWidget* widget, const QDir& dir, const QString& name, int margin = 20);
// Like saveRender, after showing the widget if it is hidden and letting pending events run; a null
// image when the widget never shows.
QImage showAndSaveRender(QWidget* widget, const QDir& dir, const QString& name, int margin = 20);

} // namespace WidgetTestSupport
