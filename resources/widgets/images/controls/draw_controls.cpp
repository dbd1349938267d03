// Draws the widget kit's control images. Run once after changing a drawing, then commit the PNGs:
//   g++ -std=c++17 -fPIC draw_controls.cpp $(pkg-config --cflags --libs Qt5Gui) -o /tmp/draw_controls
//   QT_QPA_PLATFORM=offscreen /tmp/draw_controls <this folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace {

// Paints a set of small control icons in code and writes them as PNGs below one output folder.
// main sets outDir first, then calls save for each image with a name, a pixel size and a draw
// callback. save prepares a transparent canvas, hands the callback a painter and a scale, and
// writes the result. Apart from arrow, the shape helpers place their points on a 16 by 16 grid
// multiplied by that scale, so one drawing serves several sizes. Callbacks laid out in exact
// pixels ignore the scale.
const QColor accent(116, 25, 227);
const QColor accentLight(116, 25, 227, 40);
const QColor grey(156, 156, 156);
const QColor greyLight(197, 197, 197);
const QColor disabledGrey(224, 224, 224);
const QColor white(255, 255, 255);

// Set at the start of main, before the first save, since save puts it in front of every image
// name.
QString outDir;

// The callback's second argument is the size of one grid unit in pixels, taken from the shorter
// side: a 40 by 40 image gives 2.5, a 14 by 14 one 0.875. Each call has its own painter, so pens,
// brushes and translations set by one callback don't reach the next image.
void save(const QString& name, int w, int h, const std::function<void(QPainter&, qreal)>& draw)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    draw(p, qMin(w, h) / 16.0);
    p.end();
    const QString path = outDir + QLatin1Char('/') + name;
    // Names may carry subfolders such as "qss/", and QImage::save doesn't create folders itself.
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path);
}

QPen roundPen(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The checked state uses only fill and the unchecked state only border, so the other colour has no
// effect on the image.
void checkBox(QPainter& p, qreal s, bool checked, const QColor& fill, const QColor& border)
{
    const QRectF box(1 * s, 1 * s, 14 * s, 14 * s);
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(box, 3 * s, 3 * s);
        p.setPen(roundPen(white, 1.8 * s));
        p.setBrush(Qt::NoBrush);
        QPainterPath tick;
        tick.moveTo(4.5 * s, 8.2 * s);
        tick.lineTo(7 * s, 10.6 * s);
        tick.lineTo(11.6 * s, 5.6 * s);
        p.drawPath(tick);
    } else {
        p.setPen(QPen(border, 1.2 * s));
        p.setBrush(white);
        // The pen is centred on the outline, so insetting by half its 1.2 width puts the stroke's
        // outer edge at 1 and 15, the same outer size as the filled, checked box.
        p.drawRoundedRect(box.adjusted(0.6 * s, 0.6 * s, -0.6 * s, -0.6 * s), 3 * s, 3 * s);
    }
}

void radio(QPainter& p, qreal s, bool checked, const QColor& color, const QColor& border)
{
    // With the 1.2 pen centred on it, a ring from 1.6 to 14.4 reaches 1 to 15 on the outside,
    // matching the check box.
    const QRectF ring(1.6 * s, 1.6 * s, 12.8 * s, 12.8 * s);
    p.setPen(QPen(checked ? color : border, 1.2 * s));
    p.setBrush(white);
    p.drawEllipse(ring);
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(8 * s, 8 * s), 3.6 * s, 3.6 * s);
    }
}

void eye(QPainter& p, qreal s, bool open, const QColor& color)
{
    p.setPen(roundPen(color, 1.4 * s));
    p.setBrush(Qt::NoBrush);
    QPainterPath lid;
    lid.moveTo(1.5 * s, 8 * s);
    // A quadratic curve goes only halfway to its control point. From a base line at 8, a control
    // at 0.5 puts the open lid's top at 4.25, and one at 13.5 puts the closed lid's lowest point
    // at 10.75.
    lid.quadTo(8 * s, open ? 0.5 * s : 13.5 * s, 14.5 * s, 8 * s);
    if (open) {
        lid.quadTo(8 * s, 15.5 * s, 1.5 * s, 8 * s);
        p.drawPath(lid);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(8 * s, 8 * s), 2.4 * s, 2.4 * s);
        return;
    }
    p.drawPath(lid);
    for (const qreal x : { 4.0, 8.0, 12.0 }) {
        // Lashes start close to the closed lid's curve, which is lowest in the middle, so the
        // centre one begins further down.
        const qreal y = x == 8.0 ? 10.8 : 10.0;
        // The lean grows with the distance from the centre: the lash at 4 ends at 3, the one at 12
        // ends at 13, and the one at 8 stays upright.
        p.drawLine(QPointF(x * s, y * s), QPointF((x + (x - 8) * 0.25) * s, (y + 2) * s));
    }
}

void cross(QPainter& p, qreal s, const QColor& disc, const QColor& mark)
{
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QRectF(1 * s, 1 * s, 14 * s, 14 * s));
    p.setPen(roundPen(mark, 1.5 * s));
    p.drawLine(QPointF(5.5 * s, 5.5 * s), QPointF(10.5 * s, 10.5 * s));
    p.drawLine(QPointF(10.5 * s, 5.5 * s), QPointF(5.5 * s, 10.5 * s));
}

void magnifier(QPainter& p, qreal s, const QColor& color)
{
    p.setPen(roundPen(color, 1.6 * s));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7 * s, 7 * s), 4.6 * s, 4.6 * s);
    // The handle starts about 4.8 units from the lens centre, within the ring's stroke around
    // radius 4.6, so the two join without a gap.
    p.drawLine(QPointF(10.4 * s, 10.4 * s), QPointF(14 * s, 14 * s));
}

// Takes the pixel size instead of a scale because the triangle fills a non-square image from edge
// to edge. w and h must match the size given to save.
void arrow(QPainter& p, int w, int h, bool up)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(112, 112, 112));
    QPolygonF triangle;
    if (up)
        triangle << QPointF(0, h) << QPointF(w / 2.0, 0) << QPointF(w, h);
    else
        triangle << QPointF(0, 0) << QPointF(w / 2.0, h) << QPointF(w, 0);
    p.drawPolygon(triangle);
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    // The paste-view check button draws its text from two thirds of the image's width on, so the
    // box keeps to the left part of the image, vertically centred.
    const auto pasteBox = [](bool checked) {
        // checked is captured by value because the returned callback runs after pasteBox has
        // ended.
        return [checked](QPainter& p, qreal) {
            // The box gets an 18 px cell from x 2 to 20 and y 6 to 24. In a 30 px image, 20 is the
            // two-thirds mark and 6 px stay free above and below. Using the passed scale of 1.875
            // would fill the whole image instead.
            p.translate(2, 6);
            checkBox(p, 18.0 / 16, checked, accent, greyLight);
        };
    };
    save("paste_url/checkbox.png", 30, 30, pasteBox(false));
    const auto checked = pasteBox(true);
    save("paste_url/harlune_dl/checkbox_checked.png", 30, 30, checked);
    save("paste_url/checkbox_checked.png", 30, 30, checked);

    // The four eye images differ only in lid state and colour. At 40 px the scale is 2.5.
    save("pwd_normal@2x.png", 40, 40, [](QPainter& p, qreal s) { eye(p, s, false, grey); });
    save("pwd_normal_active@2x.png", 40, 40, [](QPainter& p, qreal s) { eye(p, s, false, accent); });
    save("pwd_open@2x.png", 40, 40, [](QPainter& p, qreal s) { eye(p, s, true, grey); });
    save("pwd_open_active@2x.png", 40, 40, [](QPainter& p, qreal s) { eye(p, s, true, accent); });

    save("std_dropdown.png", 8, 5, [](QPainter& p, qreal) { arrow(p, 8, 5, false); });
    save("std_dropup.png", 8, 5, [](QPainter& p, qreal) { arrow(p, 8, 5, true); });

    save("loading@2x.png", 32, 32, [](QPainter& p, qreal s) {
        p.setPen(QPen(accentLight, 2.2 * s));
        p.drawEllipse(QRectF(2 * s, 2 * s, 12 * s, 12 * s));
        p.setPen(roundPen(accent, 2.2 * s));
        // Qt counts arc angles in sixteenths of a degree, from three o'clock, with positive values
        // counter-clockwise. This starts at twelve o'clock and runs 120 degrees clockwise to four
        // o'clock, over the pale full ring.
        p.drawArc(QRectF(2 * s, 2 * s, 12 * s, 12 * s), 90 * 16, -120 * 16);
    });

    save("webview_network_error.png", 86, 99, [](QPainter& p, qreal) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(116, 25, 227, 28));
        p.drawEllipse(QRectF(3, 16, 80, 80));
        // A cloud with a broken link under it.
        p.setBrush(accent);
        QPainterPath cloud;
        // The parts of the cloud overlap. The default odd-even rule would leave holes where two of
        // them cover the same spot.
        cloud.setFillRule(Qt::WindingFill);
        cloud.addEllipse(QRectF(12, 30, 30, 30));
        cloud.addEllipse(QRectF(28, 18, 36, 36));
        cloud.addEllipse(QRectF(50, 32, 26, 26));
        cloud.addRoundedRect(QRectF(12, 42, 64, 18), 9, 9);
        p.drawPath(cloud.simplified());
        p.setPen(roundPen(white, 4));
        // This stroke and the dot below it form a white exclamation mark on the image's vertical
        // centre line, x 43 of 86.
        p.drawLine(QPointF(43, 30), QPointF(43, 44));
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QPointF(43, 51), 2.4, 2.4);
        p.setPen(roundPen(accent, 4));
        p.drawLine(QPointF(30, 72), QPointF(38, 72));
        p.drawLine(QPointF(48, 72), QPointF(56, 72));
        // The two short ticks are half-turn images of each other around (43, 72), the middle of
        // the gap in the link, so move them together.
        p.drawLine(QPointF(41, 66), QPointF(39, 62));
        p.drawLine(QPointF(45, 78), QPointF(47, 82));
    });

    save("network_error_retry.png", 16, 16, [](QPainter& p, qreal s) {
        p.setPen(roundPen(white, 1.8 * s));
        p.setBrush(Qt::NoBrush);
        // Runs counter-clockwise from 60 to 340 degrees, leaving an 80 degree gap on the right.
        p.drawArc(QRectF(2.5 * s, 2.5 * s, 11 * s, 11 * s), 60 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        QPolygonF head;
        // The head is centred near (10.6, 3.3), close to where the arc begins at 60 degrees, about
        // (10.8, 3.2). Changing the start angle means moving these points too.
        head << QPointF(9.2 * s, 0.6 * s) << QPointF(13.6 * s, 3.2 * s) << QPointF(9.0 * s, 6.2 * s);
        p.drawPolygon(head);
    });

    save("filesize_bubble@2x.png", 80, 80, [](QPainter& p, qreal) {
        p.setPen(QPen(QColor(116, 25, 227, 60), 2));
        p.setBrush(white);
        QPainterPath bubble;
        bubble.setFillRule(Qt::WindingFill);
        bubble.addRoundedRect(QRectF(6, 6, 68, 56), 16, 16);
        QPolygonF tail;
        // The tail's top edge at 60 lies inside the body, which ends at 62, so the two shapes
        // overlap and can merge.
        tail << QPointF(30, 60) << QPointF(40, 74) << QPointF(50, 60);
        bubble.addPolygon(tail);
        // simplified() joins body and tail into one outline. Without it the pen would also draw
        // the body's bottom edge across the tail's opening.
        p.drawPath(bubble.simplified());
    });

    save("std_input_x.png", 16, 16, [](QPainter& p, qreal s) { cross(p, s, greyLight, white); });
    save("downloaded_search_x.png", 16, 16, [](QPainter& p, qreal s) { cross(p, s, greyLight, white); });
    save("menu_search.png", 16, 16, [](QPainter& p, qreal s) { magnifier(p, s, grey); });
    save("downloaded_search_o.png", 14, 14, [](QPainter& p, qreal s) { magnifier(p, s, grey); });

    // Unchecked boxes take their look from the last argument alone, so normal, hover and disabled
    // differ only in border colour.
    save("qss/checkbox_unchecked.png", 16, 16,
        [](QPainter& p, qreal s) { checkBox(p, s, false, accent, greyLight); });
    save("qss/checkbox_unchecked_hover.png", 16, 16,
        [](QPainter& p, qreal s) { checkBox(p, s, false, accent, accent); });
    save("qss/checkbox_checked.png", 16, 16,
        [](QPainter& p, qreal s) { checkBox(p, s, true, accent, accent); });
    save("qss/checkbox_unchecked_disabled.png", 16, 16,
        [](QPainter& p, qreal s) { checkBox(p, s, false, disabledGrey, disabledGrey); });
    // The tick is white in every checked box, so the disabled look comes from the grey fill.
    save("qss/checkbox_checked_disabled.png", 16, 16,
        [](QPainter& p, qreal s) { checkBox(p, s, true, greyLight, greyLight); });
    // An unchecked radio likewise shows only the border colour; the first colour is used for the
    // ring and dot once it is checked.
    save("qss/radio_unchecked.png", 16, 16,
        [](QPainter& p, qreal s) { radio(p, s, false, accent, greyLight); });
    save("qss/radio_unchecked_hover.png", 16, 16,
        [](QPainter& p, qreal s) { radio(p, s, false, accent, accent); });
    save("qss/radio_checked.png", 16, 16, [](QPainter& p, qreal s) { radio(p, s, true, accent, accent); });
    save("qss/radio_unchecked_disabled.png", 16, 16,
        [](QPainter& p, qreal s) { radio(p, s, false, disabledGrey, disabledGrey); });
    save("qss/radio_checked_disabled.png", 16, 16,
        [](QPainter& p, qreal s) { radio(p, s, true, greyLight, greyLight); });
    return 0;
}
