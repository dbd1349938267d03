// Draws the dialog kit's images. Run once after a change, then commit the PNG files:
//   g++ -std=c++17 -fPIC draw_dialogs.cpp -o /tmp/draw_dialogs $(pkg-config --cflags --libs Qt5Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/draw_dialogs .

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

// Paints the dialogs' logos, crosses, round badges, tip pointer and shadow, and writes them as
// PNGs. main sets out first, then passes finished images to save, which adds the folder and
// creates subfolders. logo, cross and badgeCircle each build an image on a cleared canvas and
// return it, while the pointer and the shadow are drawn directly in main. Logo and badge shapes
// are given as fractions of the side length, the other drawings in pixels.
static const QColor Accent(116, 25, 227);
static const QColor Grey(0x9C, 0x9C, 0x9C);
static QString out;

static QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // QImage doesn't initialise its pixels, so without this the parts left unpainted would hold
    // random data.
    img.fill(Qt::transparent);
    return img;
}

static void save(const QImage& img, const QString& rel)
{
    const QString path = out + "/" + rel;
    // Needed for names with a folder in them, such as "setting/tip.png", as QImage::save won't
    // create it.
    QDir().mkpath(QFileInfo(path).path());
    img.save(path);
}

// The strokes run between the corners of r, and their round caps reach half of width beyond those
// corners, so leave that much room around r.
static void drawCross(QPainter& p, const QRectF& r, const QColor& c, qreal width)
{
    QPen pen(c, width, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

static QImage logo(int side, bool converter)
{
    QImage img = canvas(side, side);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.24, s * 0.24);
    p.setBrush(Qt::white);
    if (converter) {
        // two arrows forming a cycle: converting
        QPen pen(Qt::white, s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QRectF arc(s * 0.26, s * 0.26, s * 0.48, s * 0.48);
        // Angles are in sixteenths of a degree. The arcs cover 30 to 170 and 210 to 350 degrees,
        // leaving two 40 degree gaps on the left and right for the arrowheads.
        p.drawArc(arc, 30 * 16, 140 * 16);
        p.drawArc(arc, 210 * 16, 140 * 16);
        // The heads are filled without a pen, as the thick arc pen would swell them.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPolygonF a1(
            QVector<QPointF> { { s * 0.20, s * 0.40 }, { s * 0.34, s * 0.40 }, { s * 0.27, s * 0.52 } });
        // Each point is the matching point of a1 turned by 180 degrees, so 0.20, 0.40 becomes
        // 0.80, 0.60. Change both together to keep the cycle symmetrical.
        QPolygonF a2(
            QVector<QPointF> { { s * 0.80, s * 0.60 }, { s * 0.66, s * 0.60 }, { s * 0.73, s * 0.48 } });
        p.drawPolygon(a1);
        p.drawPolygon(a2);
    } else {
        // a down arrow onto a tray: downloading
        QPen pen(Qt::white, s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.drawLine(QPointF(s * 0.5, s * 0.22), QPointF(s * 0.5, s * 0.58));
        // drawPolyline ignores the brush, so the white brush set above doesn't fill the arrowhead
        // or the tray.
        p.drawPolyline(QPolygonF(
            QVector<QPointF> { { s * 0.34, s * 0.44 }, { s * 0.5, s * 0.60 }, { s * 0.66, s * 0.44 } }));
        p.drawPolyline(QPolygonF(QVector<QPointF> { { s * 0.26, s * 0.62 }, { s * 0.26, s * 0.76 },
            { s * 0.74, s * 0.76 }, { s * 0.74, s * 0.62 } }));
    }
    return img;
}

// inset is the distance in pixels from the image edge to the stroke ends. A side of 20 with inset
// 5 gives a cross from 5 to 15, plus the caps.
static QImage cross(int side, const QColor& c, qreal inset, qreal width)
{
    QImage img = canvas(side, side);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawCross(p, QRectF(inset, inset, side - 2 * inset, side - 2 * inset), c, width);
    return img;
}

// glyph draws on top of the disc and gets the side length as its scale. The painter still has no
// pen and the disc's fill as its brush at that point, so glyph must set what it needs.
static QImage badgeCircle(int side, const QColor& fill, const std::function<void(QPainter&, qreal)>& glyph)
{
    QImage img = canvas(side, side);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
    glyph(p, side);
    return img;
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    out = argv[1];

    save(logo(40, false), "logo@2x.png");
    save(logo(40, true), "app_logo@2x.png");
    save(cross(20, QColor(0x79, 0x79, 0x79), 5, 1.8), "close.png");
    save(cross(20, QColor(0x79, 0x79, 0x79), 5, 1.8), "nav_close.png");
    save(cross(32, QColor(0x79, 0x79, 0x79), 8, 3.0), "nav_close@2x.png");
    save(cross(14, QColor(0x9C, 0x9C, 0x9C), 2.5, 1.6), "msg_x.png");

    // success tick, in the toast's green
    save(badgeCircle(16, QColor(0x3D, 0xAF, 0x35),
             [](QPainter& p, qreal s) {
                 p.setPen(QPen(Qt::white, s * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                 p.drawPolyline(QPolygonF(QVector<QPointF> {
                     { s * 0.28, s * 0.52 }, { s * 0.44, s * 0.68 }, { s * 0.72, s * 0.36 } }));
             }),
        "setting/tip.png");
    // failure mark, in the toast's red
    save(badgeCircle(32, QColor(0xF8, 0x59, 0x59),
             [](QPainter& p, qreal s) {
                 p.setPen(QPen(Qt::white, s * 0.11, Qt::SolidLine, Qt::RoundCap));
                 // With a side of 32 the bar runs from y 8 to about 17.9 and the dot sits at about
                 // 23.4, which leaves a clear gap even with the round cap.
                 p.drawLine(QPointF(s * 0.5, s * 0.25), QPointF(s * 0.5, s * 0.56));
                 p.setPen(Qt::NoPen);
                 p.setBrush(Qt::white);
                 p.drawEllipse(QPointF(s * 0.5, s * 0.73), s * 0.065, s * 0.065);
             }),
        "msg_failed_icon@2x.png");
    // question, in the accent colour
    save(badgeCircle(47, Accent,
             [](QPainter& p, qreal s) {
                 p.setPen(QPen(Qt::white, s * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                 // drawPath would otherwise also fill the open hook with the brush left over from
                 // the disc.
                 p.setBrush(Qt::NoBrush);
                 QPainterPath path;
                 path.moveTo(s * 0.37, s * 0.38);
                 // The first curve goes from the left over the top to the right side, the second
                 // bends back to the centre line and ends at 0.60, above the dot.
                 path.cubicTo(s * 0.37, s * 0.22, s * 0.63, s * 0.22, s * 0.63, s * 0.37);
                 path.cubicTo(s * 0.63, s * 0.48, s * 0.5, s * 0.48, s * 0.5, s * 0.60);
                 p.drawPath(path);
                 p.setPen(Qt::NoPen);
                 p.setBrush(Qt::white);
                 p.drawEllipse(QPointF(s * 0.5, s * 0.75), s * 0.055, s * 0.055);
             }),
        "std_msg_ask.png");

    // the guide tip's pointer: same dark as its panel
    {
        QImage img = canvas(14, 10);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 204));
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(14, 0);
        path.lineTo(8.2, 9.0);
        // The control point lies below the 10 px image, but the curve only gets halfway to it, so
        // the rounded tip ends at 9.7 and isn't cut off.
        path.quadTo(7, 10.4, 5.8, 9.0);
        path.closeSubpath();
        p.drawPath(path);
        save(img, "tooltip_tri_icon.png");
    }

    // the dialogs' soft shadow, a nine-patch with a 20 px border
    {
        // side is three bands: two for the borders and one for the stretchable middle. band must
        // stay equal to the border width used when the image is sliced.
        const int side = 60, band = 20;
        QImage img = canvas(side, side);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Goes from the largest rectangle inwards. Each smaller one is blended over those before
        // it, so the darkness builds up towards the middle.
        for (int i = band; i > 0; --i) {
            const qreal t = qreal(band - i) / band; // 0 outside .. 1 inside
            // The square keeps the outer edge faint. Insets 0 to 3 round down to alpha 0, inset 10
            // gives 8 and inset 19 gives 30.
            const int alpha = int(34 * t * t);
            p.setBrush(QColor(20, 12, 40, alpha));
            const qreal inset = band - i;
            // The top edge is moved down by 2 px while the bottom stays at side minus inset, so
            // the shadow reaches less far above than below.
            p.drawRoundedRect(QRectF(inset, inset + 2, side - 2 * inset, side - 2 * inset - 2), 12, 12);
        }
        // Clear mode erases to full transparency whatever the brush colour, so the middle, 20 to
        // 40 in both directions, leaves no tint when stretched.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawRect(QRectF(band, band, side - 2 * band, side - 2 * band));
        save(img, "main_window_shadow.png");
    }
    return 0;
}
