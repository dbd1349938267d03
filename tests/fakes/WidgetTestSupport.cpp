/*
 * Drives widgets with hand-built events and turns what they draw into images that a test can
 * measure or save. The senders go through QApplication::sendEvent, so the widget's handlers have
 * run by the time a call returns. For pictures, showAndSaveRender makes sure the widget is on
 * screen, then passes it to saveRender, which grabs it and has framedPicture add the backdrop.
 */
#include "tests/fakes/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace WidgetTestSupport {

void sendEnter(QWidget* widget)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(widget, &event);
}

void sendLeave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButton button)
{
    // The held buttons as they stand after the event: a left press gives LeftButton, its release
    // NoButton. A move keeps the button here but reports NoButton as its cause, as Qt does for a
    // drag.
    const Qt::MouseButtons buttons
        = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, widget->mapFromGlobal(global), global,
        type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void sendWheel(QWidget* widget, int delta)
{
    const QPoint at = widget->rect().center();
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

QPixmap solidPixmap(const QColor& colour, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(colour);
    return pixmap;
}

QColor iconColor(const QAbstractButton& button)
{
    const QPixmap pixmap = button.icon().pixmap(8, 8);
    return pixmap.isNull() ? QColor() : pixmap.toImage().pixelColor(4, 4);
}

int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    // Only every second row and column is read, so a colour found solely on odd ones is missed.
    // The count is a lower bound.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

bool hasColourNear(const QImage& image, const QColor& colour, int tolerance)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison is strict and leaves out alpha: with a tolerance of 40, a pixel 10
            // off in each channel (30) matches, one 40 off in total does not, and a tolerance of 0
            // matches nothing.
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green())
                    + qAbs(c.blue() - colour.blue())
                < tolerance)
                return true;
        }
    return false;
}

QDir renderDir(const QString& folder)
{
    return QDir(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/../render/") + folder);
}

void useInterfaceFonts()
{
    QDirIterator fonts(
        qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/../fonts"), { QStringLiteral("*.ttf") });
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    QFont font(QStringLiteral("Poppins"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

QImage framedPicture(const QPixmap& picture, int margin)
{
    // A 100 x 50 picture with a margin of 20 gives a 140 x 90 image.
    QImage image(picture.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32);
    image.fill(QColor(0xE9, 0xEC, 0xF2));
    QPainter painter(&image);
    painter.drawPixmap(margin, margin, picture);
    painter.end();
    return image;
}

QImage saveRender(QWidget* widget, const QDir& dir, const QString& name, int margin)
{
    const QImage image = framedPicture(widget->grab(), margin);
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (!image.save(path))
        qWarning("could not write %s", qPrintable(path));
    return image;
}

QImage showAndSaveRender(QWidget* widget, const QDir& dir, const QString& name, int margin)
{
    if (!widget->isVisible()) {
        widget->show();
        if (!QTest::qWaitForWindowExposed(widget))
            return {};
    }
    // Runs the events still posted after showing, such as layout requests, so that the grab has
    // their effect.
    QCoreApplication::processEvents();
    return saveRender(widget, dir, name, margin);
}

} // namespace WidgetTestSupport
