/*
 * Builds scroll-bar style sheets, sizes widgets to their text and rounds the corners of pictures.
 * The functions keep no state; scrollBarStyle only passes its arguments to scrollBarStyleSheet and
 * sets the result on the widget.
 */
#include "downloader/app/ui/WidgetStyle.h"

#include "downloader/app/TextFormat.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

const QString kPlayQueueTitleColor = QStringLiteral("#4f4f4f");
const QString kPlayQueueMinorColor = QStringLiteral("#b4b4b4");

QString scrollBarStyleSheet(const QString& trackColor, const QString& handleColor, const QString& handleHoverColor,
    const QString& handlePressedColor, int handleMinLength, int radius, int thickness)
{
    QString sheet;
    // Each arg call fills the lowest-numbered marker left, so the calls must follow the order %1,
    // %2, %3. With radius 4 and thickness 8 this rule ends in "border-radius: 4px;height:8px;".
    sheet += QStringLiteral("QScrollBar:horizontal{background:%1;padding:0px 0px 0px 0px;border-radius: %2px;height:%3px;}")
                 .arg(trackColor)
                 .arg(radius)
                 .arg(thickness);
    // The minimum length is a width here and a height in the vertical rule, so a long page cannot
    // shrink the handle below it.
    sheet += QStringLiteral("QScrollBar::handle:horizontal{background:%1;min-width:%2px;border-radius: %3px;}")
                 .arg(handleColor)
                 .arg(handleMinLength)
                 .arg(radius);
    sheet += QStringLiteral("QScrollBar::handle:horizontal:hover{background:%1;}").arg(handleHoverColor);
    sheet += QStringLiteral("QScrollBar::handle:horizontal:pressed{background:%1;}").arg(handlePressedColor);
    sheet += QStringLiteral("QScrollBar::add-page:horizontal{background:%1;}").arg(trackColor);
    sheet += QStringLiteral("QScrollBar::sub-page:horizontal{background:%1;}").arg(trackColor);
    sheet += QStringLiteral("QScrollBar::add-line:horizontal{background:none;}");
    sheet += QStringLiteral("QScrollBar::sub-line:horizontal{background:none;}");
    sheet += QStringLiteral("QScrollBar:vertical{background:%1;padding:0px 0px 0px 0px;border-radius: %2px;width:%3px;}")
                 .arg(trackColor)
                 .arg(radius)
                 .arg(thickness);
    sheet += QStringLiteral("QScrollBar::handle:vertical{background:%1;min-height:%2px;border-radius: %3px;}")
                 .arg(handleColor)
                 .arg(handleMinLength)
                 .arg(radius);
    sheet += QStringLiteral("QScrollBar::handle:vertical:hover{background:%1;}").arg(handleHoverColor);
    sheet += QStringLiteral("QScrollBar::handle:vertical:pressed{background:%1;}").arg(handlePressedColor);
    sheet += QStringLiteral("QScrollBar::add-page:vertical{background:%1;border-radius: %2px;}").arg(trackColor).arg(radius);
    sheet += QStringLiteral("QScrollBar::sub-page:vertical{background:%1;border-radius: %2px;}").arg(trackColor).arg(radius);
    sheet += QStringLiteral("QScrollBar::add-line:vertical{background:none;}");
    sheet += QStringLiteral("QScrollBar::sub-line:vertical{background:none;}");
    return sheet;
}

void scrollBarStyle(QWidget* widget, const QString& trackColor, const QString& handleColor,
    const QString& handleHoverColor, const QString& handlePressedColor, int handleMinLength, int radius,
    int thickness)
{
    widget->setStyleSheet(scrollBarStyleSheet(
        trackColor, handleColor, handleHoverColor, handlePressedColor, handleMinLength, radius, thickness));
}

// Padding is added only when the text is wider than the minimum. With minimum 80 and padding 10, a
// text of 100 gives 100 + 2 * 10 = 120, while one of 80 or 75 gives 80.
void fitWidgetWidthToText(const QString& text, int minWidth, QWidget* widget, int padding)
{
    const int width = textWidth(text, widget->font());
    widget->setFixedWidth(minWidth < width ? width + 2 * padding : minWidth);
}

QPixmap roundedPixmap(const QPixmap& source, int radius)
{
    QPixmap canvas(source.size());
    // A new pixmap's contents are undefined, so it must be cleared first; the corners outside the
    // clip keep this transparent fill.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    // AbsoluteSize makes the radius a length in pixels; with RelativeSize it would be a percentage
    // of half the picture's size.
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(source.size())), radius, radius, Qt::AbsoluteSize);
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, source);
    return canvas;
}
