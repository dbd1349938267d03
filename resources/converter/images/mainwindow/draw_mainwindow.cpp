// Draws the images of the converter's main window, title bar and home page. Run once after a
// change, then commit the PNG files:
//   g++ -std=c++17 -fPIC draw_mainwindow.cpp -o /tmp/draw_mainwindow $(pkg-config --cflags --libs Qt5Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/draw_mainwindow .

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

static const QColor Accent(116, 25, 227);
static const QColor Grey(0x79, 0x79, 0x79);
static const QColor Dark(0x5C, 0x5C, 0x5C);
// The root folder for the images, set in main before the first save().
static QString out;

using Drawing = std::function<void(QPainter& p, qreal s, const QColor& c)>;

// Paints one transparent image through draw and writes it below out, creating subfolders such as
// audio_tool when needed. Unlike a Drawing, this callback gets no size or colour; the caller binds
// them.
static void save(int w, int h, const QString& name, const std::function<void(QPainter&)>& draw)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    const QString path = out + "/" + name;
    QDir().mkpath(QFileInfo(path).path());
    img.save(path);
}

// Adapts a pictogram, which needs side and colour, to save(). Capturing by reference works because
// save() runs the callback before it returns.
static void icon(int side, const QString& name, const QColor& c, const Drawing& draw)
{
    save(side, side, name, [&](QPainter& p) { draw(p, side, c); });
}

static QPen pen(const QColor& c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws an open arrow head at tip. dir should have length 1, since both the depth len and the half
// width 0.8 len are multiplied by it. The pen stays changed afterwards.
static void arrowHead(QPainter& p, QPointF tip, QPointF dir, qreal len, const QColor& c, qreal w)
{
    // The direction turned by a quarter, used for the two wings. With tip (16, 20), dir (0, 1) and
    // len 5, the wings end at (12, 15) and (20, 15).
    const QPointF n(-dir.y(), dir.x());
    p.setPen(pen(c, w));
    p.drawPolyline(QPolygonF({ tip - dir * len + n * len * 0.8, tip, tip - dir * len - n * len * 0.8 }));
}

// ---- the product logo ----------------------------------------------------------------------

static void logo(QPainter& p, qreal s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.24, s * 0.24);
    p.setPen(pen(Qt::white, s * 0.09));
    p.setBrush(Qt::NoBrush);
    const QRectF arc(s * 0.26, s * 0.26, s * 0.48, s * 0.48);
    // Two arcs, from 30 to 170 and from 210 to 350 degrees, leave a gap of 40 degrees at either
    // side. The triangles below cover the arc ends at 170 and 350 degrees and turn them into
    // arrows.
    p.drawArc(arc, 30 * 16, 140 * 16);
    p.drawArc(arc, 210 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({ { s * 0.20, s * 0.40 }, { s * 0.34, s * 0.40 }, { s * 0.27, s * 0.52 } }));
    // This triangle is the first one turned by half a circle about the centre, as (0.20, 0.40)
    // becomes (0.80, 0.60). Changing one calls for the same change in the other.
    p.drawPolygon(QPolygonF({ { s * 0.80, s * 0.60 }, { s * 0.66, s * 0.60 }, { s * 0.73, s * 0.48 } }));
}

// ---- pictograms, drawn on a square of side s ------------------------------------------------

static void home(QPainter& p, qreal s, const QColor& c)
{
    p.setPen(pen(c, s * 0.09));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({ { s * 0.14, s * 0.48 }, { s * 0.5, s * 0.16 }, { s * 0.86, s * 0.48 } }));
    QPainterPath body;
    body.moveTo(s * 0.24, s * 0.40);
    body.lineTo(s * 0.24, s * 0.84);
    body.lineTo(s * 0.76, s * 0.84);
    body.lineTo(s * 0.76, s * 0.40);
    // The walls form an open path without a top, because the roof line drawn before closes the
    // house. Without the cleared brush, drawPath would fill it.
    p.drawPath(body);
    p.drawLine(QPointF(s * 0.43, s * 0.84), QPointF(s * 0.43, s * 0.64));
    p.drawLine(QPointF(s * 0.43, s * 0.64), QPointF(s * 0.57, s * 0.64));
    p.drawLine(QPointF(s * 0.57, s * 0.64), QPointF(s * 0.57, s * 0.84));
}

// The pen width is a parameter so that the small icon and the large card can use different
// weights: 0.09 of the side for the icon and 0.07 for the card.
static void swapArrows(QPainter& p, qreal s, const QColor& c, qreal w)
{
    p.setPen(pen(c, w));
    p.drawLine(QPointF(s * 0.18, s * 0.34), QPointF(s * 0.82, s * 0.34));
    arrowHead(p, { s * 0.82, s * 0.34 }, { 1, 0 }, s * 0.14, c, w);
    p.drawLine(QPointF(s * 0.82, s * 0.66), QPointF(s * 0.18, s * 0.66));
    arrowHead(p, { s * 0.18, s * 0.66 }, { -1, 0 }, s * 0.14, c, w);
}

static void converter(QPainter& p, qreal s, const QColor& c)
{
    swapArrows(p, s, c, s * 0.09);
}

// The extra width makes this unlike a Drawing, so the icon table wraps it in a lambda, while
// cardBackground takes it directly. The same holds for scissors and overlappingSquares.
static void compressor(QPainter& p, qreal s, const QColor& c, qreal w)
{
    p.setPen(pen(c, w));
    p.drawLine(QPointF(s * 0.16, s * 0.5), QPointF(s * 0.84, s * 0.5));
    p.drawLine(QPointF(s * 0.5, s * 0.10), QPointF(s * 0.5, s * 0.36));
    // The tips stop at 0.36 and 0.64, equally far from the bar at 0.5.
    arrowHead(p, { s * 0.5, s * 0.36 }, { 0, 1 }, s * 0.13, c, w);
    p.drawLine(QPointF(s * 0.5, s * 0.90), QPointF(s * 0.5, s * 0.64));
    arrowHead(p, { s * 0.5, s * 0.64 }, { 0, -1 }, s * 0.13, c, w);
}

static void scissors(QPainter& p, qreal s, const QColor& c, qreal w)
{
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    const qreal r = s * 0.13;
    p.drawEllipse(QPointF(s * 0.27, s * 0.72), r, r);
    p.drawEllipse(QPointF(s * 0.73, s * 0.72), r, r);
    // The blades start at the upper inner edge of the finger rings and cross on the middle line x
    // 0.5, each being the mirror image of the other.
    p.drawLine(QPointF(s * 0.35, s * 0.62), QPointF(s * 0.72, s * 0.14));
    p.drawLine(QPointF(s * 0.65, s * 0.62), QPointF(s * 0.28, s * 0.14));
}

static void overlappingSquares(QPainter& p, qreal s, const QColor& c, qreal w)
{
    p.setPen(pen(c, w));
    // With no fill, both outlines stay visible where the squares overlap, from 0.40 to 0.60.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.14, s * 0.14, s * 0.46, s * 0.46), s * 0.08, s * 0.08);
    p.drawRoundedRect(QRectF(s * 0.40, s * 0.40, s * 0.46, s * 0.46), s * 0.08, s * 0.08);
}

static void downloader(QPainter& p, qreal s, const QColor& c)
{
    const qreal w = s * 0.09;
    p.setPen(pen(c, w));
    p.drawLine(QPointF(s * 0.5, s * 0.12), QPointF(s * 0.5, s * 0.62));
    // arrowHead leaves its own pen set. It has the same colour and width here, so the tray below
    // needs no new pen.
    arrowHead(p, { s * 0.5, s * 0.62 }, { 0, 1 }, s * 0.18, c, w);
    p.drawPolyline(QPolygonF({ { s * 0.16, s * 0.62 }, { s * 0.16, s * 0.84 }, { s * 0.84, s * 0.84 }, { s * 0.84, s * 0.62 } }));
}

static void picture(QPainter& p, qreal s, const QColor& c)
{
    const qreal w = s * 0.08;
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.12, s * 0.18, s * 0.76, s * 0.64), s * 0.10, s * 0.10);
    p.drawPolyline(QPolygonF({ { s * 0.20, s * 0.72 }, { s * 0.42, s * 0.48 }, { s * 0.58, s * 0.64 }, { s * 0.68, s * 0.54 }, { s * 0.80, s * 0.68 } }));
    // From line to fill: the sun is a solid disc, so the pen is dropped, or it would grow by half
    // the stroke.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(s * 0.66, s * 0.36), s * 0.07, s * 0.07);
}

static void gif(QPainter& p, qreal s, const QColor& c)
{
    p.setPen(pen(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.10, s * 0.22, s * 0.80, s * 0.56), s * 0.12, s * 0.12);
    // If this family is not installed, Qt substitutes another one, and the image then depends on
    // the machine it is drawn on.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // A size in pixels follows the icon and not the screen's resolution. The cast drops the
    // fraction: a side of 32 gives 9.6 and so 9.
    f.setPixelSize(int(s * 0.30));
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("GIF"));
}

static void grid(QPainter& p, qreal s, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Two squares of 0.30 starting at 0.16 and 0.54 leave a gap of 0.08 and equal margins of 0.16.
    const qreal a = s * 0.30;
    for (qreal x : { s * 0.16, s * 0.54 })
        for (qreal y : { s * 0.16, s * 0.54 })
            p.drawRoundedRect(QRectF(x, y, a, a), s * 0.08, s * 0.08);
}

static void sparkle(QPainter& p, qreal s, const QColor& c)
{
    // Each side of the star is a curve whose control point is the star's own centre, which pulls
    // it inwards and leaves four sharp tips at distance r. The middle of a side is just r / 4 from
    // the centre in x and y.
    auto star = [&](QPointF m, qreal r) {
        QPainterPath path;
        path.moveTo(m.x(), m.y() - r);
        path.quadTo(m, QPointF(m.x() + r, m.y()));
        path.quadTo(m, QPointF(m.x(), m.y() + r));
        path.quadTo(m, QPointF(m.x() - r, m.y()));
        path.quadTo(m, QPointF(m.x(), m.y() - r));
        p.drawPath(path);
    };
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    star({ s * 0.42, s * 0.56 }, s * 0.34);
    star({ s * 0.76, s * 0.24 }, s * 0.16);
}

static void speaker(QPainter& p, qreal s, const QColor& c, qreal w)
{
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({ { s * 0.14, s * 0.40 }, { s * 0.28, s * 0.40 }, { s * 0.46, s * 0.22 },
        { s * 0.46, s * 0.78 }, { s * 0.28, s * 0.60 }, { s * 0.14, s * 0.60 } }));
}

static void volume(QPainter& p, qreal s, const QColor& c)
{
    const qreal w = s * 0.06;
    speaker(p, s, c, w);
    // Both waves run from -50 to 50 degrees, the right-hand side of their ellipses. The ellipses
    // are centred at y 0.50, level with the speaker.
    p.drawArc(QRectF(s * 0.40, s * 0.34, s * 0.24, s * 0.32), -50 * 16, 100 * 16);
    p.drawArc(QRectF(s * 0.40, s * 0.20, s * 0.42, s * 0.60), -50 * 16, 100 * 16);
}

static void speed(QPainter& p, qreal s, const QColor& c)
{
    const qreal w = s * 0.06;
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    // Starts at -20 degrees and sweeps 220, which leaves the dial open at the bottom. The needle
    // and the hub use (0.5, 0.56), the centre of this rectangle, and have to move with it.
    p.drawArc(QRectF(s * 0.12, s * 0.18, s * 0.76, s * 0.76), -20 * 16, 220 * 16);
    p.drawLine(QPointF(s * 0.5, s * 0.56), QPointF(s * 0.70, s * 0.36));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(s * 0.5, s * 0.56), s * 0.06, s * 0.06);
}

static void channels(QPainter& p, qreal s, const QColor& c)
{
    const qreal w = s * 0.06;
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(s * 0.28, s * 0.50), s * 0.14, s * 0.14);
    p.drawEllipse(QPointF(s * 0.72, s * 0.50), s * 0.14, s * 0.14);
    p.drawLine(QPointF(s * 0.40, s * 0.22), QPointF(s * 0.62, s * 0.22));
    // The head's tip is the end of the line just drawn. The second arrow is the first one turned
    // by half a circle about the centre.
    arrowHead(p, { s * 0.62, s * 0.22 }, { 1, 0 }, s * 0.08, c, w);
    p.drawLine(QPointF(s * 0.60, s * 0.78), QPointF(s * 0.38, s * 0.78));
    arrowHead(p, { s * 0.38, s * 0.78 }, { -1, 0 }, s * 0.08, c, w);
}

// at is the upper left corner of the note and s its scale, not the side of the image: mp3Download
// passes 1.4 times its side for a larger note. The stem stands at 0.15 s, just inside the head's
// right edge at 0.16 s.
static void note(QPainter& p, QPointF at, qreal s, const QColor& c, qreal w)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(at.x(), at.y() + s * 0.22, s * 0.16, s * 0.12));
    p.setPen(pen(c, w));
    p.drawLine(QPointF(at.x() + s * 0.15, at.y() + s * 0.27), QPointF(at.x() + s * 0.15, at.y()));
    p.drawLine(QPointF(at.x() + s * 0.15, at.y()), QPointF(at.x() + s * 0.27, at.y() + s * 0.06));
}

static void extract(QPainter& p, qreal s, const QColor& c)
{
    const qreal w = s * 0.06;
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.12, s * 0.20, s * 0.76, s * 0.60), s * 0.08, s * 0.08);
    for (qreal y : { s * 0.32, s * 0.50, s * 0.68 }) {
        // A point drawn with a round pen is a dot as wide as the pen, 2.88 pixels at a side of 48.
        // The two columns form the perforation of a film.
        p.drawPoint(QPointF(s * 0.22, y));
        p.drawPoint(QPointF(s * 0.78, y));
    }
    note(p, { s * 0.40, s * 0.32 }, s, c, w);
}

static void fade(QPainter& p, qreal s, const QColor& c)
{
    const qreal w = s * 0.06;
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({ { s * 0.10, s * 0.80 }, { s * 0.36, s * 0.28 }, { s * 0.64, s * 0.28 }, { s * 0.90, s * 0.80 } }));
    // The polyline is open at the bottom, so the base line is drawn separately.
    p.drawLine(QPointF(s * 0.10, s * 0.80), QPointF(s * 0.90, s * 0.80));
}

static void reverse(QPainter& p, qreal s, const QColor& c)
{
    const qreal w = s * 0.06;
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    // From 100 degrees the arc sweeps 300 and ends at 40, which leaves a gap of 60 degrees at the
    // upper right. The arrow head sits at its start, near (0.44, 0.17).
    p.drawArc(QRectF(s * 0.16, s * 0.16, s * 0.68, s * 0.68), 100 * 16, 300 * 16);
    // This direction is a little shorter than 1, about 0.92, so the head comes out that much
    // smaller than 0.12 s.
    arrowHead(p, { s * 0.42, s * 0.17 }, { -0.9, -0.2 }, s * 0.12, c, w);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({ { s * 0.60, s * 0.38 }, { s * 0.60, s * 0.62 }, { s * 0.42, s * 0.50 } }));
}

static void sampleRate(QPainter& p, qreal s, const QColor& c)
{
    const qreal w = s * 0.06;
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    QPainterPath wave;
    wave.moveTo(s * 0.10, s * 0.50);
    wave.cubicTo(s * 0.25, s * 0.10, s * 0.35, s * 0.10, s * 0.50, s * 0.50);
    wave.cubicTo(s * 0.65, s * 0.90, s * 0.75, s * 0.90, s * 0.90, s * 0.50);
    p.drawPath(wave);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The two halves of the wave are equally long, so the quarters fall on its marked points:
    // start, crest at (0.30, 0.20), middle, trough at (0.70, 0.80) and end.
    for (qreal t : { 0.0, 0.25, 0.5, 0.75, 1.0 })
        p.drawEllipse(wave.pointAtPercent(t), s * 0.05, s * 0.05);
}

static void mp3Download(QPainter& p, qreal s, const QColor& c)
{
    const qreal w = s * 0.06;
    // The scale of 1.4 enlarges the note without changing the stroke, because the width is passed
    // separately.
    note(p, { s * 0.16, s * 0.16 }, s * 1.4, c, w);
    p.setPen(pen(c, w));
    p.drawLine(QPointF(s * 0.72, s * 0.34), QPointF(s * 0.72, s * 0.70));
    arrowHead(p, { s * 0.72, s * 0.70 }, { 0, 1 }, s * 0.12, c, w);
    p.drawLine(QPointF(s * 0.56, s * 0.84), QPointF(s * 0.88, s * 0.84));
}

static void tag(QPainter& p, qreal s, const QColor& c)
{
    const qreal w = s * 0.06;
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({ { s * 0.14, s * 0.18 }, { s * 0.50, s * 0.18 }, { s * 0.86, s * 0.54 }, { s * 0.54, s * 0.86 },
        { s * 0.14, s * 0.46 } }));
    // The tag's hole is a small outlined ring, so it shows whatever lies behind the icon.
    p.drawEllipse(QPointF(s * 0.32, s * 0.36), s * 0.06, s * 0.06);
}

// ---- title bar -----------------------------------------------------------------------------

static void help(QPainter& p, qreal s, const QColor& c)
{
    const qreal w = s * 0.07;
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(s * 0.16, s * 0.16, s * 0.68, s * 0.68));
    QPainterPath q;
    q.moveTo(s * 0.40, s * 0.40);
    // The first curve makes the hook and the second leads it down to the middle at y 0.57. The dot
    // is a separate filled disc that starts at about 0.635.
    q.cubicTo(s * 0.40, s * 0.28, s * 0.60, s * 0.28, s * 0.60, s * 0.40);
    q.cubicTo(s * 0.60, s * 0.48, s * 0.50, s * 0.48, s * 0.50, s * 0.57);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(s * 0.5, s * 0.68), s * 0.045, s * 0.045);
}

static void menu(QPainter& p, qreal s, const QColor& c)
{
    p.setPen(pen(c, s * 0.07));
    for (qreal y : { s * 0.32, s * 0.5, s * 0.68 })
        p.drawLine(QPointF(s * 0.24, y), QPointF(s * 0.76, y));
}

static void minimise(QPainter& p, qreal s, const QColor& c)
{
    p.setPen(pen(c, s * 0.06));
    // The line spans 0.28 to 0.72, as wide as the square of maximise, so the two buttons match.
    p.drawLine(QPointF(s * 0.28, s * 0.5), QPointF(s * 0.72, s * 0.5));
}

static void maximise(QPainter& p, qreal s, const QColor& c)
{
    p.setPen(pen(c, s * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.28, s * 0.28, s * 0.44, s * 0.44), s * 0.06, s * 0.06);
}

static void restore(QPainter& p, qreal s, const QColor& c)
{
    p.setPen(pen(c, s * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.26, s * 0.36, s * 0.38, s * 0.38), s * 0.05, s * 0.05);
    // The rear window is drawn only where the front one does not hide it: the line starts on the
    // front window's top edge, y 0.36, and ends on its right edge, x 0.64. Moving the front window
    // means moving both ends.
    p.drawPolyline(QPolygonF({ { s * 0.38, s * 0.36 }, { s * 0.38, s * 0.26 }, { s * 0.74, s * 0.26 }, { s * 0.74, s * 0.62 }, { s * 0.64, s * 0.62 } }));
}

// The colours are fixed, so there is no colour parameter and no hover version; main saves it
// without icon().
static void user(QPainter& p, qreal s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x8A, 0x1F));
    p.drawEllipse(QRectF(0, 0, s, s));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(s * 0.5, s * 0.38), s * 0.16, s * 0.16);
    QPainterPath body;
    body.moveTo(s * 0.22, s * 0.80);
    body.cubicTo(s * 0.24, s * 0.58, s * 0.76, s * 0.58, s * 0.78, s * 0.80);
    body.closeSubpath();
    p.drawPath(body);
}

// Serves both as a mark of its own in the accent colour and as the white tick inside checkBox.
static void check(QPainter& p, qreal s, const QColor& c)
{
    p.setPen(pen(c, s * 0.12));
    p.drawPolyline(QPolygonF({ { s * 0.20, s * 0.52 }, { s * 0.42, s * 0.72 }, { s * 0.80, s * 0.30 } }));
}

static void checkBox(QPainter& p, qreal s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.2, s * 0.2);
    check(p, s, Qt::white);
}

static void aiBadge(QPainter& p, qreal w, qreal h)
{
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(0xFF, 0x5C, 0x8A));
    g.setColorAt(1, QColor(0x8B, 0x3C, 0xF0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    QPainterPath bubble;
    // The body takes the upper 0.80 of the height and the tail overlaps it from 0.72 on. At 72 x
    // 48 the body ends at y 38.4, and the tail runs from 34.56 to its tip at (11.52, 48).
    bubble.addRoundedRect(QRectF(0, 0, w, h * 0.80), h * 0.32, h * 0.32);
    bubble.moveTo(w * 0.22, h * 0.72);
    bubble.lineTo(w * 0.16, h);
    bubble.lineTo(w * 0.40, h * 0.72);
    // simplified() merges body and tail into one outline. With the default odd-even fill, the
    // strip where they overlap would otherwise stay empty.
    p.drawPath(bubble.simplified());
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(h * 0.50));
    p.setFont(f);
    p.setPen(Qt::white);
    // Centred in the body's height and not in that of the image, which would put the text too low
    // because of the tail.
    p.drawText(QRectF(0, 0, w, h * 0.80), Qt::AlignCenter, QStringLiteral("AI"));
}

// ---- home cards ----------------------------------------------------------------------------

static void cardBackground(const QString& name, const QColor& from, const QColor& to,
    const std::function<void(QPainter&, qreal, const QColor&, qreal)>& pictogram)
{
    save(780, 296, name, [&](QPainter& p) {
        // The gradient runs from corner to corner, and its end point repeats the image size, as do
        // the rectangles below.
        QLinearGradient g(0, 0, 780, 296);
        g.setColorAt(0, from);
        g.setColorAt(1, to);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(0, 0, 780, 296), 28, 28);
        // A soft ring and the tool's pictogram, faint, in the lower right corner.
        p.setClipRect(QRectF(0, 0, 780, 296));
        p.setBrush(QColor(255, 255, 255, 26));
        // With no pen set this is a filled disc, at about a tenth of full opacity. It spans x 530
        // to 870 and y 80 to 420, so the right and lower edges cut it off.
        p.drawEllipse(QPointF(700, 250), 170, 170);
        p.save();
        // The pictogram draws from the origin, so the painter is moved first. A side of 170 from
        // (560, 120) ends at (730, 290), still inside the 780 x 296 card.
        p.translate(560, 120);
        pictogram(p, 170, QColor(255, 255, 255, 80), 170 * 0.07);
        p.restore();
    });
}

int main(int argc, char** argv)
{
    // Fonts need a running QGuiApplication, and both gif and aiBadge draw text, so it is created
    // before any image.
    QGuiApplication app(argc, argv);
    out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    save(48, 48, "logo_harlune.png", [](QPainter& p) { logo(p, 48); });
    // The same drawing as the file above, stored under a second name.
    save(48, 48, "nav_logo@2x.png", [](QPainter& p) { logo(p, 48); });

    // One row gives two files, drawn alike in two colours. Functions with the signature of Drawing
    // are listed directly; those that also take a pen width are wrapped in a lambda that derives
    // it from the side.
    const struct
    {
        const char* normal;
        const char* active;
        Drawing draw;
    } nav[] = {
        { "home@2x.png", "home.hover@2x.png", home },
        { "left.converter@2x.png", "left.converter.hover@2x.png", converter },
        { "compressor@2x.png", "compressor.hover@2x.png", [](QPainter& p, qreal s, const QColor& c) { compressor(p, s, c, s * 0.09); } },
        { "left.trimmer@2x.png", "left.trimmer.hover@2x.png", [](QPainter& p, qreal s, const QColor& c) { scissors(p, s, c, s * 0.08); } },
        { "left.merger@2x.png", "left.merger.hover@2x.png", [](QPainter& p, qreal s, const QColor& c) { overlappingSquares(p, s, c, s * 0.08); } },
        { "left.downloader@2x.png", "left.downloader.hover@2x.png", downloader },
        { "image_converter@2x.png", "image_converter.hover@2x.png", picture },
        { "left.togif@2x.png", "left.togif.hover@2x.png", gif },
        { "products.png", "products_active.png", grid },
        { "home_menu/audio_enhancer.png", "home_menu/audio_enhancer_active.png", sparkle },
    };
    for (const auto& entry : nav) {
        // The home_menu subfolder in some names is created by save().
        icon(32, entry.normal, Grey, entry.draw);
        icon(32, entry.active, Accent, entry.draw);
    }
    save(72, 48, "ai.png", [](QPainter& p) { aiBadge(p, 72, 48); });

    // The same scheme for the title bar, at 48 pixels and with the darker grey as the normal
    // colour.
    const struct
    {
        const char* normal;
        const char* hover;
        Drawing draw;
    } bar[] = {
        { "nav_feedback@2x.png", "nav_feedback_hover_main@2x.png", help },
        { "nav_option@2x.png", "nav_option_hover_main@2x.png", menu },
        { "nav_min@2x.png", "nav_min_hover_main@2x.png", minimise },
        { "nav_max@2x.png", "nav_max_hover_main@2x.png", maximise },
        { "nav_restore@2x.png", "nav_restore_hover_main@2x.png", restore },
    };
    for (const auto& entry : bar) {
        icon(48, entry.normal, Dark, entry.draw);
        icon(48, entry.hover, Accent, entry.draw);
    }
    save(48, 48, "nav_user@2x.png", [](QPainter& p) { user(p, 48); });
    icon(32, "opt_lang_checked@2x.png", Accent, check);
    save(32, 32, "user/checkbox_checked.png", [](QPainter& p) { checkBox(p, 32); });

    // swapArrows has the parameters cardBackground expects, but the lambda works out the width
    // itself. The result is the same: 0.07 of 170 is 11.9 either way.
    cardBackground("converter_bg.png", QColor(0x6A, 0x14, 0xD9), QColor(0xB0, 0x7C, 0xFF),
        [](QPainter& p, qreal s, const QColor& c, qreal) { swapArrows(p, s, c, s * 0.07); });
    cardBackground("compressor_bg.png", QColor(0xF2, 0x6B, 0x0F), QColor(0xFF, 0xB8, 0x6B), compressor);
    cardBackground("audio_trimmer_bg.png", QColor(0x14, 0x5F, 0xF0), QColor(0x6C, 0xB2, 0xFF), scissors);
    cardBackground("audio_merge_bg.png", QColor(0x0E, 0x9F, 0x5E), QColor(0x5E, 0xD9, 0xA2), overlappingSquares);

    // Here the file names are built from the stem, so "speed" gives audio_tool/speed_n.png in dark
    // grey and audio_tool/speed_h.png in the accent colour.
    const struct
    {
        const char* stem;
        Drawing draw;
    } tools[] = {
        { "sound", volume },
        { "speed", speed },
        { "audio_converter", channels },
        { "audio", extract },
        { "fadein", fade },
        { "reverse", reverse },
        { "samplerate", sampleRate },
        { "icon_downloader", mp3Download },
        { "id3", tag },
    };
    for (const auto& tool : tools) {
        icon(48, QStringLiteral("audio_tool/%1_n.png").arg(tool.stem), Dark, tool.draw);
        icon(48, QStringLiteral("audio_tool/%1_h.png").arg(tool.stem), Accent, tool.draw);
    }
    return 0;
}
