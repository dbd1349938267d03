// Draws the downloader's own pictures (window buttons, navigation, player bar, search bar, result rows,
// settings, update and the rest of its resource file). Run once after a change, then commit the PNG files:
//   g++ -std=c++17 -fPIC draw_images.cpp -o /tmp/draw_images $(pkg-config --cflags --libs Qt5Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/draw_images .

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// Paints icons and illustrations in memory with QPainter and writes them as PNG files below the
// folder named on the command line. The picture functions start from a transparent canvas and
// return a finished image by value, while helpers such as window, bar, pointer and resultRow paint
// through a painter that the caller owns. Small drawings are reused inside larger ones: step
// builds on the helpers, guidePanel shrinks pictures from step, and searchTip combines window,
// badges, magnifier and plus. The functions share nothing but three constant colours, so the saves
// in main do not depend on one another. The application object must exist before them, because
// several pictures draw text.
static const QColor Accent(185, 125, 255);
// The see-through fills in tipBubble and overlay spell out the same three channels with an alpha
// of their own, so a change here does not reach them.
static const QColor Ink(0x10, 0x14, 0x17);
// The same value appears again as Light in main and as literals in step and globe; a new grey has
// to be changed in all of these places to stay uniform.
static const QColor Grey(0x9C, 0x9C, 0x9C);

// The fill is required, not cosmetic: a new QImage holds uninitialised pixels, so whatever a
// drawing leaves unpainted, such as rounded corners, would show random content instead of being
// transparent.
static QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The name may contain subfolders, as in "setting/harlune_dl/smart.png". It is joined to the
// output folder with a slash, the image format follows from the .png ending, and an existing file
// of that name is replaced.
static void save(const QImage& img, const QString& dir, const QString& name)
{
    const QString path = dir + QLatin1Char('/') + name;
    // QImage::save does not create folders, so the whole chain of parents is made first. mkpath
    // also succeeds when the folder is already there, which lets every call do this without
    // checking.
    QDir().mkpath(QFileInfo(path).absolutePath());
    img.save(path);
}

// The strokes run between a quarter and three quarters of the square. For size 18 the inset is
// 4.5, so each line goes from 4.5 to 13.5, and the round caps add half the pen width beyond that.
static QImage cross(int size, const QColor& colour, qreal width)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    const qreal m = size * 0.25;
    p.drawLine(QPointF(m, m), QPointF(size - m, size - m));
    p.drawLine(QPointF(size - m, m), QPointF(m, size - m));
    return img;
}

// The rounded body is inset by 4 pixels on each side, which leaves a transparent margin inside the
// requested size: a 459 wide card is white from x 4 to 455. The header adds a band 150 pixels
// high, so a card that uses it must be clearly taller than that.
static QImage card(int w, int h, int radius, bool header)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(4, 4, w - 8, h - 8), radius, radius);
    p.setBrush(Qt::white);
    p.drawPath(shape);
    if (header) {
        // The clip cuts the rectangular band to the card's outline, so the top corners stay round.
        // It remains active for the disc and arrow too, which lie well inside it.
        p.setClipPath(shape);
        // The gradient runs from the top left corner to the bottom right corner of the band, so
        // the colour lightens diagonally. Its end point uses the same 150 as the rectangle below;
        // the two have to change together.
        QLinearGradient g(0, 0, w, 150);
        g.setColorAt(0, QColor(160, 95, 250));
        g.setColorAt(1, QColor(205, 160, 255));
        p.setBrush(g);
        p.drawRect(QRectF(0, 0, w, 150));
        // a rising arrow over a disc: "a new version"
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawEllipse(QPointF(w / 2.0, 85), 48, 48);
        p.setBrush(Qt::white);
        QPainterPath arrow;
        const qreal cx = w / 2.0;
        // The disc spans y 37 to 133 and the arrow y 52 to 112, so the arrow lies wholly on the
        // disc and the disc wholly within the 150 pixel band. Horizontal positions hang on the
        // card's centre, vertical ones are fixed.
        arrow.moveTo(cx, 52);
        arrow.lineTo(cx + 26, 82);
        arrow.lineTo(cx + 10, 82);
        arrow.lineTo(cx + 10, 112);
        arrow.lineTo(cx - 10, 112);
        arrow.lineTo(cx - 10, 82);
        arrow.lineTo(cx - 26, 82);
        arrow.closeSubpath();
        p.drawPath(arrow);
    }
    return img;
}

// Both states share one box geometry, so switching between the two pictures does not move the box.
// The drawing is laid out on a 16 unit grid and scaled, which is how batchBox gets a 32 pixel
// version from the same code.
static QImage checkbox(bool checked, int size = 16)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter enlarges pen widths as well as coordinates: at size 32 the factor is 2
    // and the 2 unit tick becomes 4 pixels thick.
    p.scale(size / 16.0, size / 16.0);
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(Accent);
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(4, 8.5), QPointF(7, 11.5), QPointF(12, 5)}));
    } else {
        p.setPen(QPen(QColor(0xB8, 0xC0, 0xCC), 1));
        p.setBrush(Qt::white);
        // The half unit inset keeps the 1 unit outline inside the picture: centred on 0.5 and
        // 15.5, it covers exactly 0 to 16 instead of being cut at the edges.
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    }
    return img;
}

// No brush is set, so the polygon stays a hollow outline. The last line crosses the shaft near its
// upper end to separate the cap from the body. All coordinates assume the fixed 20 pixel canvas.
static QImage pencil(const QColor& colour)
{
    QImage img = canvas(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(QPolygonF({QPointF(4, 16), QPointF(5, 12), QPointF(13, 4), QPointF(16, 7), QPointF(8, 15)}));
    p.drawLine(QPointF(11, 6), QPointF(14, 9));
    return img;
}

// The origin is moved to the centre first, so that a single tooth, described once at the top, can
// be repeated by turning the painter.
static QImage gear()
{
    QImage img = canvas(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(24, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    // Eight turns of 45 degrees make a full circle, so the painter is back in its starting
    // position afterwards. A different number of teeth needs an angle of 360 divided by that
    // number.
    for (int i = 0; i < 8; ++i) {
        p.drawRoundedRect(QRectF(-4, -20, 8, 10), 2, 2);
        p.rotate(45);
    }
    // Teeth reach from radius 10 to 20 and the disc has radius 14, so the disc covers their inner
    // ends and leaves 6 pixels of each standing out. Both have the same colour, so no joint is
    // visible.
    p.drawEllipse(QPointF(0, 0), 14, 14);
    p.setBrush(Qt::white);
    // The hub is painted white rather than cut out, so it stays white on whatever background the
    // picture is shown.
    p.drawEllipse(QPointF(0, 0), 6, 6);
    return img;
}

// The ring's 1.2 pixel stroke on the 1 to 15 rectangle reaches from 0.4 to 15.6 and so stays
// inside the canvas. The font has no family set, so the question mark takes the default font of
// the machine that runs the program, and its shape can differ between machines.
static QImage help(const QColor& colour)
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.2));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QFont f;
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    return img;
}

static QImage dropdown()
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x5C, 0x5C, 0x5C), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4, 6), QPointF(8, 10), QPointF(12, 6)}));
    return img;
}

// The base fills the whole top edge and the tip touches the middle of the bottom edge, with no
// margin. The slope therefore follows from the proportions: 20 by 10 gives sides at 45 degrees.
static QImage triangleDown(int w, int h, const QColor& colour)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(w, 0), QPointF(w / 2.0, h)}));
    return img;
}

static QImage chevronRight(int w, int h, const QColor& colour)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The insets leave room for the round ends of the 1.5 pixel stroke. At 6 by 10 the points are
    // (1, 1), (4.5, 5) and (1, 9), and the stroke adds 0.75 around them, which still fits.
    p.drawPolyline(QPolygonF({QPointF(1, 1), QPointF(w - 1.5, h / 2.0), QPointF(1, h - 1)}));
    return img;
}

// The shape is designed on a 24 unit grid, and each measure, the pen width included, is multiplied
// by s instead of scaling the painter. At size 48 the factor is 2, so the lens has its centre at
// 21, a radius of 13 and a 4.4 pixel stroke.
static QImage magnifier(int size, const QColor& colour)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 24.0;
    p.setPen(QPen(colour, 2.2 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(10.5 * s, 10.5 * s), 6.5 * s, 6.5 * s);
    // The handle starts 5 units right of and below the lens centre, about 7.1 units away. That is
    // just beyond the ring's radius of 6.5 but within its stroke, so the two join without a line
    // poking into the lens.
    p.drawLine(QPointF(15.5 * s, 15.5 * s), QPointF(20.5 * s, 20.5 * s));
    return img;
}

// The disc takes only the middle 60 percent, leaving a transparent border around it: at size 32 it
// spans 6.4 to 25.6. The cross runs from 12.16 to 19.84 with a 2 pixel pen.
static QImage clearCircle(int size)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC5, 0xC5, 0xC5));
    p.drawEllipse(QRectF(size * 0.2, size * 0.2, size * 0.6, size * 0.6));
    p.setPen(QPen(Qt::white, size / 16.0, Qt::SolidLine, Qt::RoundCap));
    const qreal a = size * 0.38;
    const qreal b = size * 0.62;
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(b, a), QPointF(a, b));
    return img;
}

// A round badge of the accent colour with a white glyph: "i", "?", a play mark or a digit.
static QImage badge(int w, int h, const QString& glyph, const QColor& colour = Accent)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The shorter side decides the diameter, less one pixel so that the smooth edge is not cut
    // off. A 32 by 36 badge gets a circle of 31 placed at x 0.5 and y 2.5, with a font of
    // int(19.22), that is 19 pixels.
    const qreal d = qMin(w, h) - 1;
    const QRectF circle((w - d) / 2.0, (h - d) / 2.0, d, d);
    p.drawEllipse(circle);
    QFont f;
    f.setPixelSize(int(d * 0.62));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(circle, Qt::AlignCenter, glyph);
    return img;
}

// Everything is a fraction of the size. At 80 the ring spans 17.6 to 62.4; the narrower ellipse
// has the same top and height but is only 19.2 wide, which makes it read as a meridian, and the
// straight line through the middle as the equator.
static QImage globe(int size)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF1, 0xF4, 0xF8));
    p.drawEllipse(QRectF(0, 0, size, size));
    p.setPen(QPen(QColor(0x9C, 0x9C, 0x9C), size / 32.0));
    p.setBrush(Qt::NoBrush);
    const QRectF r(size * 0.22, size * 0.22, size * 0.56, size * 0.56);
    p.drawEllipse(r);
    p.drawEllipse(QRectF(size * 0.38, size * 0.22, size * 0.24, size * 0.56));
    p.drawLine(QPointF(r.left(), size / 2.0), QPointF(r.right(), size / 2.0));
    return img;
}

// The six points go round the outline in order on a 20 unit grid: top tip, left shoulder, notch,
// bottom tip, right shoulder, notch. Changing their order would make the outline cross itself. At
// size 40 the tips lie at (22, 2) and (16, 38).
static QImage bolt(int size)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    const qreal s = size / 20.0;
    p.drawPolygon(QPolygonF({QPointF(11 * s, 1 * s), QPointF(4 * s, 11 * s), QPointF(9 * s, 11 * s),
        QPointF(8 * s, 19 * s), QPointF(16 * s, 8 * s), QPointF(11 * s, 8 * s)}));
    return img;
}

// The speech bubble of the search guide: a dark rounded body with its arrow on the left edge.
static QImage tipBubble(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x14, 0x17, 230));
    QPainterPath body;
    // The body starts at x 14 to leave room for the arrow and ends 4 pixels before the right edge,
    // so its width is w - 18. For 344 by 187 it covers x 14 to 340 and y 4 to 183.
    body.addRoundedRect(QRectF(14, 4, w - 18, h - 8), 10, 10);
    QPainterPath arrow;
    // The arrow sits at a fixed height, its tip at y 73, whatever the bubble's height is. Its base
    // lies on the body's left edge between y 60 and 86, so the bubble has to be tall enough for
    // that stretch to be clear of the rounded corners.
    arrow.moveTo(14, 60);
    arrow.lineTo(2, 73);
    arrow.lineTo(14, 86);
    arrow.closeSubpath();
    // The two outlines are merged and filled in one go, so the partly transparent colour is laid
    // down once and the arrow looks like part of the body.
    p.drawPath(body.united(arrow));
    return img;
}

// A small application window: caption strip, rounded white body; returns the body rectangle.
static QRectF window(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(0xDE, 0xE3, 0xEF), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF1, 0xF4, 0xF8));
    QPainterPath top;
    // The strip lies one pixel inside the frame, with a radius one smaller than the frame's 8, so
    // it follows the corners and does not paint over the border line.
    top.addRoundedRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, 22), 7, 7);
    p.drawPath(top);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 0 ? QColor(255, 95, 87) : i == 1 ? QColor(254, 188, 46) : QColor(40, 200, 64));
        p.drawEllipse(QPointF(r.left() + 12 + i * 10, r.top() + 12), 3, 3);
    }
    return QRectF(r.left() + 10, r.top() + 32, r.width() - 20, r.height() - 42);
}

// Leaves the painter without a pen and with this colour as brush. Code that draws text, lines or
// outlines after a bar must set its pen again, or nothing of them appears. A radius of half the
// height gives a pill, as with the 6 high lines using 3.
static void bar(QPainter& p, const QRectF& r, const QColor& colour, qreal radius = 4)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(r, radius, radius);
}

// The given point is the arrow's hot spot, and the body hangs up to 14 pixels to the right and 20
// below it. Callers therefore pass the spot to be pointed at. The white outline keeps the dark
// arrow visible on dark areas, so it is drawn last, over the rest.
static void pointer(QPainter& p, const QPointF& tip)
{
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(Ink);
    p.drawPolygon(QPolygonF({tip, tip + QPointF(0, 18), tip + QPointF(5, 13), tip + QPointF(10, 20),
        tip + QPointF(13, 18), tip + QPointF(8, 11), tip + QPointF(14, 11)}));
}

// One result row: thumbnail, two text lines, and on the right the given buttons.
static void resultRow(QPainter& p, const QRectF& r, bool highlight)
{
    bar(p, r, highlight ? QColor(0xF5, 0xEE, 0xFF) : QColor(0xFA, 0xFA, 0xFA), 6);
    bar(p, QRectF(r.left() + 6, r.top() + 6, 42, r.height() - 12), QColor(0xC9, 0xB3, 0xF2), 4);
    bar(p, QRectF(r.left() + 56, r.top() + 9, 70, 6), QColor(0x5C, 0x5C, 0x5C), 3);
    bar(p, QRectF(r.left() + 56, r.top() + 21, 44, 5), QColor(0xC5, 0xC5, 0xC5), 2.5);
}

// Kinds 1 to 3 are laid out for 260 by 196 and the others for 260 by 248. Most offsets are plain
// pixels that do not follow w and h, so a small picture has to be made by scaling the result, as
// guidePanel does. A kind without a case of its own gets the last picture.
static QImage step(int kind, int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = window(p, QRectF(8, 8, w - 16, h - 16));
    QFont f;
    f.setPixelSize(10);
    f.setBold(true);
    // The font can be set this early because none of the drawing helpers touch it. It serves the
    // MP3 and MP4 labels of case 2; the other cases draw no text.
    p.setFont(f);
    switch (kind) {
    case 1: { // a search box and the search button
        // With the 260 by 196 size the box is 208 wide and starts at (26, 70). Its corner radius
        // of 15 is half its height, which gives fully round ends, and the 20 pixel magnifier sits
        // 5 below the top to be centred in the 30.
        const QRectF box(body.left() + 8, body.top() + 30, body.width() - 16, 30);
        p.setPen(QPen(Accent, 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 15, 15);
        bar(p, QRectF(box.left() + 14, box.center().y() - 3, 80, 6), QColor(0x9C, 0x9C, 0x9C), 3);
        p.drawImage(QPointF(box.right() - 26, box.top() + 5), magnifier(20, Accent));
        // Three tabs stand above the box, 56 pixels apart and 48 wide. The first one is dark to
        // appear chosen.
        for (int i = 0; i < 3; ++i)
            bar(p, QRectF(body.left() + 30 + i * 56, body.top() + 4, 48, 16), i == 0 ? Ink : QColor(0xF1, 0xF4, 0xF8), 6);
        // The tip falls inside the magnifier, which covers 26 to 6 pixels from the box's right
        // edge, so the arrow seems to press the search button.
        pointer(p, QPointF(box.right() - 14, box.top() + 18));
        break;
    }
    case 2: { // result rows with the one-click buttons
        // Rows are 34 high at a distance of 40, which leaves gaps of 6. The third ends 118 pixels
        // below the body's top, within its height of 138. The first row is highlighted because the
        // pointer rests on it.
        for (int i = 0; i < 3; ++i) {
            const QRectF row(body.left(), body.top() + 4 + i * 40, body.width(), 34);
            resultRow(p, row, i == 0);
            bar(p, QRectF(row.right() - 78, row.top() + 8, 34, 18), Accent, 5);
            bar(p, QRectF(row.right() - 40, row.top() + 8, 34, 18), Accent, 5);
            // The bar calls just before have switched the pen off, so it must be set again in each
            // pass; without this line the labels would not be drawn.
            p.setPen(Qt::white);
            p.drawText(QRectF(row.right() - 78, row.top() + 8, 34, 18), Qt::AlignCenter, QStringLiteral("MP3"));
            p.drawText(QRectF(row.right() - 40, row.top() + 8, 34, 18), Qt::AlignCenter, QStringLiteral("MP4"));
        }
        // This lands in the MP4 button of the first row, which spans 40 to 6 pixels from the right
        // and 12 to 30 below the body's top.
        pointer(p, QPointF(body.right() - 22, body.top() + 20));
        break;
    }
    case 3: { // the download button opens the quality list
        const QRectF row(body.left(), body.top() + 4, body.width(), 34);
        resultRow(p, row, true);
        bar(p, QRectF(row.right() - 50, row.top() + 8, 44, 18), Accent, 5);
        p.drawImage(QPointF(row.right() - 36, row.top() + 9), triangleDown(16, 16, Qt::transparent));
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(row.right() - 28, row.top() + 11), QPointF(row.right() - 28, row.top() + 22));
        p.drawPolyline(QPolygonF({QPointF(row.right() - 32, row.top() + 18), QPointF(row.right() - 28, row.top() + 22),
            QPointF(row.right() - 24, row.top() + 18)}));
        // The list hangs 6 below the row and ends 4 above the body's bottom, because its height
        // takes off both the gap and that margin. At 260 by 196 the row ends at y 78 and the list
        // covers 84 to 174.
        const QRectF list(row.right() - 110, row.bottom() + 6, 104, body.bottom() - row.bottom() - 10);
        p.setPen(QPen(QColor(0xDE, 0xE3, 0xEF), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(list, 6, 6);
        // Only whole lines of 20 pixels are drawn, after 8 are taken off for the margins: a list
        // 90 high gives int(82 / 20), so 4 lines.
        const int rows = int((list.height() - 8) / 20);
        // The comma after the first bar call joins both calls into one statement, so the loop runs
        // both without braces: first the line's background, then its text bar on top. A semicolon
        // there would put the second call outside the loop, where i does not exist. The line with
        // i equal to 1 is shaded, and the text alternates between 50 and 36 wide.
        for (int i = 0; i < rows; ++i)
            bar(p, QRectF(list.left() + 6, list.top() + 6 + i * 20, list.width() - 12, 14),
                i == 1 ? QColor(0xF1, 0xF4, 0xF8) : Qt::white, 3),
                bar(p, QRectF(list.left() + 12, list.top() + 10 + i * 20, 50 - (i % 2) * 14, 6), QColor(0x5C, 0x5C, 0x5C), 3);
        // The tip lies 28 below the list's top, inside the shaded second line, which covers 26 to
        // 40.
        pointer(p, QPointF(list.left() + 40, list.top() + 28));
        break;
    }
    case 4: { // a site page in the browser tab
        bar(p, QRectF(body.left(), body.top(), body.width(), 18), QColor(0xF1, 0xF4, 0xF8), 9);
        bar(p, QRectF(body.left() + 8, body.top() + 6, 90, 6), QColor(0x9C, 0x9C, 0x9C), 3);
        // Six tiles in two rows of three: the remainder gives the column and the whole-number
        // division the row, so i equal to 4 is the middle tile of the second row. Each column is a
        // third of the body less a gap of 8. The factor for lighter grows from 100, which leaves
        // the colour unchanged, to 130, so the tiles get paler one by one.
        for (int i = 0; i < 6; ++i)
            bar(p, QRectF(body.left() + 4 + (i % 3) * (body.width() / 3), body.top() + 28 + (i / 3) * 70,
                    body.width() / 3 - 8, 60), QColor(0xC9, 0xB3, 0xF2).lighter(100 + i * 6), 6);
        pointer(p, QPointF(body.center().x(), body.top() + 60));
        break;
    }
    case 5: { // a video playing
        const QRectF video(body.left(), body.top() + 4, body.width(), body.height() - 40);
        bar(p, video, QColor(0x2A, 0x2E, 0x33), 6);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        const QPointF c = video.center();
        // The points reach 10 to the left but 16 to the right of the centre. A triangle carries
        // its weight near its base, so this offset makes the mark look centred; equal distances
        // would make it seem pushed to the left.
        p.drawPolygon(QPolygonF({c + QPointF(-10, -14), c + QPointF(16, 0), c + QPointF(-10, 14)}));
        // The pale track is drawn first and the accent part over it from the same left edge. The
        // played part is 0.4 of the video's width: 89.6 pixels on a track of 208.
        bar(p, QRectF(video.left() + 8, video.bottom() - 12, video.width() - 16, 4), QColor(255, 255, 255, 90), 2);
        bar(p, QRectF(video.left() + 8, video.bottom() - 12, video.width() * 0.4, 4), Accent, 2);
        bar(p, QRectF(body.left(), video.bottom() + 10, 120, 8), QColor(0x5C, 0x5C, 0x5C), 4);
        break;
    }
    default: { // the download button over the page and its quality list
        const QRectF video(body.left(), body.top() + 4, body.width(), 90);
        bar(p, video, QColor(0x2A, 0x2E, 0x33), 6);
        const QRectF button(body.right() - 92, video.bottom() + 10, 92, 26);
        bar(p, button, Accent, 8);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(button.center().x(), button.top() + 6), QPointF(button.center().x(), button.bottom() - 7));
        p.drawPolyline(QPolygonF({QPointF(button.center().x() - 5, button.bottom() - 11),
            QPointF(button.center().x(), button.bottom() - 6), QPointF(button.center().x() + 5, button.bottom() - 11)}));
        // The list fills what is left under the button. At 260 by 248 the button ends at y 170, so
        // the list starts at 178 and is 50 high, which gives int(42 / 20), so 2 lines.
        const QRectF list(body.left() + 20, button.bottom() + 8, body.width() - 40, body.bottom() - button.bottom() - 10);
        p.setPen(QPen(QColor(0xDE, 0xE3, 0xEF), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(list, 6, 6);
        const int rows = int((list.height() - 8) / 20);
        for (int i = 0; i < rows; ++i)
            bar(p, QRectF(list.left() + 10, list.top() + 10 + i * 20, 60 + (i % 3) * 12, 6), QColor(0x5C, 0x5C, 0x5C), 3);
        pointer(p, QPointF(button.center().x() + 8, button.center().y()));
        break;
    }
    }
    return img;
}

// The guide's panel in small: the picture that shrinks toward the help button.
static QImage guidePanel(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    bar(p, QRectF(0, 0, w, h), QColor(0xF7, 0xFB, 0xFF), 8);
    bar(p, QRectF(w * 0.3, h * 0.07, w * 0.4, h * 0.05), Ink, 4);
    // The 80 stands for four gaps of 20: one on each side and two between the pictures. A width of
    // 489 gives columns of about 136.3, and the third picture ends 20 before the right edge.
    const qreal cw = (w - 80) / 3.0;
    for (int i = 0; i < 3; ++i) {
        // Each picture is drawn at its design size and then shrunk, since the fixed offsets in
        // step would run into each other on a small canvas. Kinds 4 to 6 at 260 by 248 are the
        // same pictures main saves as HowDLSites_1 to 3, so a change to them shows up here as
        // well. The scaled height keeps the proportion 248 to 260.
        const QImage s = step(4 + i, 260, 248).scaled(int(cw), int(cw * 248 / 260), Qt::KeepAspectRatio,
            Qt::SmoothTransformation);
        p.drawImage(QPointF(20 + i * (cw + 20), h * 0.2), s);
    }
    bar(p, QRectF(w / 2.0 - w * 0.11, h * 0.86, w * 0.22, h * 0.07), Accent, 8);
    return img;
}

// One glyph of the download list, library and player, drawn in a square of `size` pixels.
enum class Glyph {
    Trash, Stop, Film, Note, Picture, Clock, Pause, Download, File, Speed, PlayCircle, PauseCircle, Grid, Plus,
    Folder, More, Help, Play, Search, Cross, Repeat, Shuffle, RepeatOne, Logo, NoResults, EmptyList, MusicTile,
    Home, Globe, DownloadCircle, Tray, Previous, Next, Speaker, Queue
};

// Each glyph is described on a 24 unit grid and begins with the same state: a round 1.8 unit pen
// in the given colour and no brush. A case changes that state only where it needs to and does not
// restore it, since the painter ends with the call.
static QImage glyph(Glyph kind, int size, const QColor& colour)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Line widths grow with the picture: at size 40 the 1.8 unit pen becomes 3 pixels, at size 24
    // it stays 1.8.
    p.scale(size / 24.0, size / 24.0);
    const QPen pen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case Glyph::Trash:
        p.drawLine(QPointF(4, 6.5), QPointF(20, 6.5));
        p.drawPolyline(QPolygonF({QPointF(9, 6.5), QPointF(9.5, 4), QPointF(14.5, 4), QPointF(15, 6.5)}));
        p.drawPolygon(QPolygonF({QPointF(6, 6.5), QPointF(7, 20), QPointF(17, 20), QPointF(18, 6.5)}));
        p.drawLine(QPointF(10.5, 10), QPointF(10.5, 16.5));
        p.drawLine(QPointF(13.5, 10), QPointF(13.5, 16.5));
        break;
    case Glyph::Stop:
        p.drawEllipse(QRectF(3, 3, 18, 18));
        // The brush comes after the ring on purpose: set earlier, it would fill the whole disc and
        // the square would vanish in it. Film and PlayCircle depend on the same order.
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(9, 9, 6, 6), 1, 1);
        break;
    case Glyph::Film:
        p.drawRoundedRect(QRectF(3, 5, 18, 14), 2.5, 2.5);
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(10, 9), QPointF(15, 12), QPointF(10, 15)}));
        break;
    case Glyph::Note:
        p.drawLine(QPointF(9, 17), QPointF(9, 5));
        p.drawLine(QPointF(9, 5), QPointF(18, 3.5));
        p.drawLine(QPointF(18, 3.5), QPointF(18, 15));
        p.setBrush(colour);
        p.drawEllipse(QPointF(6.5, 17.5), 2.6, 2.2);
        p.drawEllipse(QPointF(15.5, 15.5), 2.6, 2.2);
        break;
    case Glyph::Picture:
        p.drawRoundedRect(QRectF(3, 4.5, 18, 15), 2.5, 2.5);
        p.drawPolyline(QPolygonF({QPointF(3.5, 17), QPointF(9, 11.5), QPointF(13, 15), QPointF(15.5, 12.5), QPointF(20.5, 17)}));
        p.drawEllipse(QPointF(15.5, 8.5), 1.6, 1.6);
        break;
    case Glyph::Clock:
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.drawPolyline(QPolygonF({QPointF(12, 7), QPointF(12, 12), QPointF(15.5, 14)}));
        break;
    case Glyph::Pause:
        // The outline is switched off because it would thicken the bars by 0.9 units on each side,
        // shrinking the gap between them from 3 units to 1.2.
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(7, 5, 3.5, 14), 1, 1);
        p.drawRoundedRect(QRectF(13.5, 5, 3.5, 14), 1, 1);
        break;
    case Glyph::Download:
        p.drawLine(QPointF(12, 4), QPointF(12, 15));
        p.drawPolyline(QPolygonF({QPointF(7.5, 10.5), QPointF(12, 15), QPointF(16.5, 10.5)}));
        p.drawLine(QPointF(5, 19.5), QPointF(19, 19.5));
        break;
    case Glyph::File:
        p.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(14, 3), QPointF(18, 7), QPointF(18, 21), QPointF(6, 21)}));
        p.drawPolyline(QPolygonF({QPointF(14, 3), QPointF(14, 7), QPointF(18, 7)}));
        break;
    case Glyph::Speed:
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this is the upper half of the circle. The rectangle's centre is (12, 14), the very point
        // where the needle starts and the hub dot sits.
        p.drawArc(QRectF(3, 5, 18, 18), 0, 180 * 16);
        p.drawLine(QPointF(12, 14), QPointF(16.5, 9));
        p.setBrush(colour);
        p.drawEllipse(QPointF(12, 14), 1.4, 1.4);
        break;
    case Glyph::PlayCircle:
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(10, 8), QPointF(16, 12), QPointF(10, 16)}));
        break;
    case Glyph::PauseCircle:
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.drawLine(QPointF(10, 9), QPointF(10, 15));
        p.drawLine(QPointF(14, 9), QPointF(14, 15));
        break;
    case Glyph::Grid:
        // The remainder picks the column and the whole-number division the row. Tiles of 7 at a
        // distance of 9 cover 4 to 20, which centres the group in the 24 units.
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRectF(4 + (i % 2) * 9, 4 + (i / 2) * 9, 7, 7), 1.5, 1.5);
        break;
    case Glyph::Plus:
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.drawLine(QPointF(12, 8), QPointF(12, 16));
        p.drawLine(QPointF(8, 12), QPointF(16, 12));
        break;
    case Glyph::Folder:
        p.drawPolygon(QPolygonF({QPointF(3, 6), QPointF(9, 6), QPointF(11, 8), QPointF(21, 8), QPointF(21, 19),
            QPointF(3, 19)}));
        break;
    case Glyph::More:
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(6 + i * 6, 12), 1.8, 1.8);
        break;
    // The braces give the font its own scope. Without them the later case labels would jump past
    // its initialisation, which C++ does not allow.
    case Glyph::Help: {
        p.drawEllipse(QRectF(3, 3, 18, 18));
        QFont f;
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(3, 3, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Glyph::Play:
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(7, 4.5), QPointF(19, 12), QPointF(7, 19.5)}));
        break;
    case Glyph::Search:
        p.drawEllipse(QPointF(10.5, 10.5), 6, 6);
        p.drawLine(QPointF(15, 15), QPointF(20, 20));
        break;
    case Glyph::Cross:
        p.drawLine(QPointF(7, 7), QPointF(17, 17));
        p.drawLine(QPointF(17, 7), QPointF(7, 17));
        break;
    case Glyph::Repeat:
    case Glyph::RepeatOne:
        // Two bent arrows, one running right along the top and one running left along the bottom,
        // form the loop. Each head is a separate open line whose middle point meets the end of its
        // shaft. The space between them is left free for the digit of RepeatOne.
        p.drawPolyline(QPolygonF({QPointF(4, 11), QPointF(4, 8), QPointF(19, 8)}));
        p.drawPolyline(QPolygonF({QPointF(16, 5), QPointF(19, 8), QPointF(16, 11)}));
        p.drawPolyline(QPolygonF({QPointF(20, 13), QPointF(20, 16), QPointF(5, 16)}));
        p.drawPolyline(QPolygonF({QPointF(8, 13), QPointF(5, 16), QPointF(8, 19)}));
        if (kind == Glyph::RepeatOne) {
            QFont f;
            f.setPixelSize(7);
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRectF(8, 8, 8, 8), Qt::AlignCenter, QStringLiteral("1"));
        }
        break;
    case Glyph::Shuffle:
        // The two paths mirror each other about y 12 and cross in the middle. The heads below end
        // at the same points, (20, 7) and (20, 17), so moving a path end means moving its head as
        // well.
        p.drawPolyline(QPolygonF({QPointF(4, 7), QPointF(8, 7), QPointF(15, 17), QPointF(20, 17)}));
        p.drawPolyline(QPolygonF({QPointF(4, 17), QPointF(8, 17), QPointF(15, 7), QPointF(20, 7)}));
        p.drawPolyline(QPolygonF({QPointF(17.5, 4.5), QPointF(20, 7), QPointF(17.5, 9.5)}));
        p.drawPolyline(QPolygonF({QPointF(17.5, 14.5), QPointF(20, 17), QPointF(17.5, 19.5)}));
        break;
    case Glyph::Logo:
        // The colour fills the tile and the arrow is white whatever is passed, so a white colour
        // would give a blank tile. MusicTile works in the same way.
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(2, 2, 20, 20), 5, 5);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(12, 6.5), QPointF(12, 15));
        p.drawPolyline(QPolygonF({QPointF(8, 11.5), QPointF(12, 15.5), QPointF(16, 11.5)}));
        p.drawLine(QPointF(7.5, 18), QPointF(16.5, 18));
        break;
    case Glyph::NoResults:
        // A thinner pen than the shared one suits the large size main asks for: at 160 pixels 1.2
        // units come to 8 pixels, where the usual 1.8 would give 12. EmptyList uses the same
        // width.
        p.setPen(QPen(colour, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawEllipse(QPointF(10.5, 10.5), 6.5, 6.5);
        p.drawLine(QPointF(15.5, 15.5), QPointF(20.5, 20.5));
        p.drawLine(QPointF(8.5, 8.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 8.5), QPointF(8.5, 12.5));
        break;
    case Glyph::EmptyList:
        p.setPen(QPen(colour, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (int i = 0; i < 3; ++i) {
            p.drawEllipse(QPointF(5, 7 + i * 5), 1, 1);
            p.drawLine(QPointF(8.5, 7 + i * 5), QPointF(19, 7 + i * 5));
        }
        break;
    case Glyph::MusicTile:
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(0, 0, 24, 24), 4, 4);
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(10, 16), QPointF(10, 7));
        p.drawLine(QPointF(10, 7), QPointF(16.5, 6));
        p.drawLine(QPointF(16.5, 6), QPointF(16.5, 14.5));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8.2, 16.3), 1.9, 1.6);
        p.drawEllipse(QPointF(14.7, 14.8), 1.9, 1.6);
        break;
    case Glyph::Home:
        p.drawPolyline(QPolygonF({QPointF(3, 11.5), QPointF(12, 3.5), QPointF(21, 11.5)}));
        p.drawPolyline(QPolygonF({QPointF(5.5, 9.5), QPointF(5.5, 20.5), QPointF(18.5, 20.5), QPointF(18.5, 9.5)}));
        p.drawPolyline(QPolygonF({QPointF(10, 20.5), QPointF(10, 14.5), QPointF(14, 14.5), QPointF(14, 20.5)}));
        break;
    case Glyph::Globe:
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.drawEllipse(QRectF(8, 3, 8, 18));
        p.drawLine(QPointF(3.5, 12), QPointF(20.5, 12));
        break;
    case Glyph::DownloadCircle:
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.drawLine(QPointF(12, 7.5), QPointF(12, 16));
        p.drawPolyline(QPolygonF({QPointF(8.5, 12.5), QPointF(12, 16), QPointF(15.5, 12.5)}));
        break;
    case Glyph::Tray:
        p.drawPolyline(QPolygonF({QPointF(3, 13), QPointF(3, 20), QPointF(21, 20), QPointF(21, 13)}));
        p.drawPolyline(QPolygonF({QPointF(7.5, 9.5), QPointF(10.5, 12.5), QPointF(16.5, 5.5)}));
        break;
    case Glyph::Previous:
    case Glyph::Next: {
        // Next is Previous mirrored. The move by 24 must come before the flip, so that x becomes
        // 24 - x and the bar at 6 lands at 18. In the other order x would become -24 - x and
        // everything would fall outside the picture.
        if (kind == Glyph::Next) {
            p.translate(24, 0);
            p.scale(-1, 1);
        }
        p.drawLine(QPointF(6, 5), QPointF(6, 19));
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(18.5, 5.5), QPointF(9.5, 12), QPointF(18.5, 18.5)}));
        break;
    }
    case Glyph::Speaker:
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(3.5, 9.5), QPointF(7, 9.5), QPointF(11.5, 5), QPointF(11.5, 19), QPointF(7, 14.5),
            QPointF(3.5, 14.5)}));
        p.setBrush(Qt::NoBrush);
        // Both arcs start 55 degrees below three o'clock and sweep 110 degrees anticlockwise, so
        // they open evenly above and below the horizontal. The second rectangle is larger, which
        // places its arc further out as the outer sound wave.
        p.drawArc(QRectF(9, 8, 8, 8), -55 * 16, 110 * 16);
        p.drawArc(QRectF(8, 4.5, 13, 15), -55 * 16, 110 * 16);
        break;
    case Glyph::Queue:
        // The third line stops at 12 instead of 20 to leave the lower right corner free for the
        // play triangle, which begins at 15.
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(4, 6 + i * 5), QPointF(i == 2 ? 12 : 20, 6 + i * 5));
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(15, 13.5), QPointF(21, 17), QPointF(15, 20.5)}));
        break;
    }
    return img;
}

// "AI" in white on a gradient speech bubble: the mark beside the navigation's Products entry.
static QImage aiBadge(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(0xFF, 0x5C, 0x8A));
    g.setColorAt(1, Accent.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(0, 0, w, h * 0.80), h * 0.32, h * 0.32);
    bubble.moveTo(w * 0.22, h * 0.72);
    bubble.lineTo(w * 0.16, h);
    bubble.lineTo(w * 0.40, h * 0.72);
    p.drawPath(bubble.simplified());
    QFont f;
    f.setBold(true);
    f.setPixelSize(int(h * 0.50));
    p.setFont(f);
    p.setPen(Qt::white);
    // The text is centred in the body's rectangle rather than in the whole picture; otherwise the
    // tail's share of the height would pull it down.
    p.drawText(QRectF(0, 0, w, h * 0.80), Qt::AlignCenter, QStringLiteral("AI"));
    return img;
}

// A round player button: filled disc with a white play or pause mark.
static QImage playerButton(bool pause, const QColor& colour, int size)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    // The mark comes from glyph at the full size and is shrunk into the middle half: for 64 pixels
    // it lands in the square from 16 to 48. The space glyph leaves around the mark shrinks with
    // it, so the visible shape is smaller than that square.
    p.drawImage(QRectF(size * 0.25, size * 0.25, size * 0.5, size * 0.5), glyph(pause ? Glyph::Pause : Glyph::Play, size, Qt::white));
    return img;
}

// The "don't remind me" box of the stop question.
static QImage batchBox(bool checked)
{
    // Twice the 16 unit grid of checkbox, so positions and line widths are exactly doubled. main
    // saves these pictures both with and without the @2x ending.
    return checkbox(checked, 32);
}

// The window buttons of the title bar, drawn in a 48x48 square (shown at 24x24).
enum class WindowButton { Close, Max, Min, Option, Restore };

// The tint is painted before the lines, so that it lies beneath them. main asks for it in the
// hover and pressed pictures and leaves it out of the normal ones.
static QImage windowButton(WindowButton kind, const QColor& colour, bool tinted)
{
    QImage img = canvas(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (tinted) {
        p.setPen(Qt::NoPen);
        // Accent is opaque, so its channels are copied into a new colour with an alpha of 36 out
        // of 255, a faint veil that lets the title bar show through.
        p.setBrush(QColor(Accent.red(), Accent.green(), Accent.blue(), 36));
        p.drawRoundedRect(QRectF(0, 0, 48, 48), 8, 8);
    }
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case WindowButton::Close:
        p.drawLine(QPointF(16, 16), QPointF(32, 32));
        p.drawLine(QPointF(32, 16), QPointF(16, 32));
        break;
    case WindowButton::Max:
        p.drawRoundedRect(QRectF(15, 15, 18, 18), 3, 3);
        break;
    case WindowButton::Min:
        p.drawLine(QPointF(15, 24), QPointF(33, 24));
        break;
    case WindowButton::Option:
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(15, 16 + i * 8), QPointF(33, 16 + i * 8));
        break;
    case WindowButton::Restore:
        p.drawRoundedRect(QRectF(14, 19, 15, 15), 3, 3);
        // Only the top and right sides of the rear window are drawn, since the front one would
        // cover the rest. A second full rectangle would show its lines through the front square,
        // which has no fill.
        p.drawPolyline(QPolygonF({QPointF(19, 14.5), QPointF(31, 14.5), QPointF(33.5, 17), QPointF(33.5, 29)}));
        break;
    }
    return img;
}

// Laid out on a 28 unit grid, so the 56 pixel picture is exactly doubled. The ring is drawn with a
// pen and no brush, the figure with a brush and no pen, which is why both are switched in between.
static QImage user(int size, const QColor& colour)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 28.0, size / 28.0);
    p.setPen(QPen(colour, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2, 2, 24, 24));
    QPainterPath figure;
    figure.addEllipse(QPointF(14, 11), 4.2, 4.2);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(figure);
    QPainterPath body;
    // One curve forms the shoulders and the second returns along the bottom to the starting point.
    // The corners at (7, 22.5) and (21, 22.5) are about 11.0 from the centre, just inside the
    // ring's inner edge at 11.2, so the figure does not run over the ring.
    body.moveTo(7, 22.5);
    body.cubicTo(8, 17.5, 20, 17.5, 21, 22.5);
    body.cubicTo(19, 24.5, 9, 24.5, 7, 22.5);
    p.drawPath(body);
    return img;
}

// A plus in white: the icon of the purple "Paste URL" button.
static QImage plus(int size, const QColor& colour)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, size / 10.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(size / 2.0, size * 0.2), QPointF(size / 2.0, size * 0.8));
    p.drawLine(QPointF(size * 0.2, size / 2.0), QPointF(size * 0.8, size / 2.0));
    return img;
}

static QImage chevron(int size, bool up, const QColor& colour, qreal width)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal s = size;
    // Here top is the height of the two outer ends and bottom that of the middle point, whichever
    // way the mark faces. Since y grows downward, swapping the two values turns it over: at size
    // 22 pointing down, the ends lie at 8.36 and the middle at 13.64.
    const qreal top = up ? s * 0.62 : s * 0.38;
    const qreal bottom = up ? s * 0.38 : s * 0.62;
    p.drawPolyline(QPolygonF({QPointF(s * 0.25, top), QPointF(s * 0.5, bottom), QPointF(s * 0.75, top)}));
    return img;
}

// The funnel of the search filter: three bars, each shorter than the one above.
static QImage filter(int size, const QColor& colour)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 18.0, size / 18.0);
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.5, 4.5), QPointF(15.5, 4.5));
    p.drawLine(QPointF(5, 9), QPointF(13, 9));
    p.drawLine(QPointF(7.5, 13.5), QPointF(10.5, 13.5));
    return img;
}

// The "some rows chosen" state of the batch box: accent box with a white bar.
static QImage partialBox()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 16), QPointF(23, 16));
    return img;
}

// A round arrow: try again.
static QImage retry(int size, const QColor& colour)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    p.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The arc starts at 60 degrees and runs 290 degrees anticlockwise, leaving a gap of 70 on the
    // right. Its starting point, about (10.75, 3.24), lies under the triangle drawn next, whose
    // tip points right, so the arrow reads as turning clockwise.
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 290 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({QPointF(9.5, 0.8), QPointF(13.6, 3.4), QPointF(9.4, 6)}));
    return img;
}

// A white play or stop mark on a dark see-through disc, laid over a thumbnail.
static QImage overlay(int size, Glyph mark)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x14, 0x17, 128));
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    p.setBrush(Qt::white);
    // Only Stop is recognised; any other glyph passed in gives the play triangle. For 80 pixels
    // the stop square starts at 28.8 and has sides of 22.4 with corners of 4.
    if (mark == Glyph::Stop) {
        const qreal a = size * 0.36;
        p.drawRoundedRect(QRectF(a, a, size - 2 * a, size - 2 * a), size / 20.0, size / 20.0);
    } else {
        const qreal s = size / 24.0;
        p.drawPolygon(QPolygonF({QPointF(9.5 * s, 7 * s), QPointF(17.5 * s, 12 * s), QPointF(9.5 * s, 17 * s)}));
    }
    return img;
}

// The small mark on a thumbnail already downloaded: accent disc with a white tick.
static QImage tick(int size)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The white pen gives the disc a rim that sets it off from the thumbnail. At 40 pixels it is 2
    // wide and centred 1 pixel inside the edge, so it just fits.
    p.setPen(QPen(Qt::white, size / 20.0));
    p.setBrush(Accent);
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    // Scaling waits until the disc is drawn, because the disc is measured in pixels and the tick
    // on a 20 unit grid. Moved up, it would also enlarge the disc, at 40 pixels to twice its size
    // and out of the picture.
    p.scale(size / 20.0, size / 20.0);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(5.5, 10.5), QPointF(8.5, 13.5), QPointF(14.5, 7)}));
    return img;
}

// Dot, font and margins all follow the height, while the width only sets how much room the word
// gets. At 96 by 40 the dot ends at x 27.2, the text area runs from 32 to 90 and the font is
// int(22), so 22 pixels. A much narrower badge would cut into the word.
static QImage liveBadge(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0x3E, 0x4F));
    p.drawRoundedRect(QRectF(0, 0, w, h), h / 2.0, h / 2.0);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(h * 0.55, h / 2.0), h * 0.13, h * 0.13);
    QFont f;
    f.setPixelSize(int(h * 0.55));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(h * 0.8, 0, w - h * 0.95, h), Qt::AlignCenter, QStringLiteral("LIVE"));
    return img;
}

// No result: an empty card with a magnifier over it.
static QImage noResult(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Width and height are scaled separately from a 120 by 100 layout. At 240 by 200 both factors
    // are 2; a size with other proportions would stretch the circles into ovals.
    p.scale(w / 120.0, h / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF1, 0xF4, 0xF8));
    p.drawEllipse(QPointF(60, 52), 46, 46);
    p.setPen(QPen(QColor(0xDE, 0xE3, 0xEF), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(30, 22, 50, 62), 6, 6);
    bar(p, QRectF(38, 32, 34, 5), QColor(0xC5, 0xC5, 0xC5), 2.5);
    bar(p, QRectF(38, 43, 26, 5), QColor(0xDE, 0xE3, 0xEF), 2.5);
    bar(p, QRectF(38, 54, 30, 5), QColor(0xDE, 0xE3, 0xEF), 2.5);
    p.setPen(QPen(Accent, 5, Qt::SolidLine, Qt::RoundCap));
    // The lens is not quite opaque, so the card's lines show faintly through the part that lies
    // over them.
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(76, 62), 14, 14);
    // The handle begins 10.5 units right of and below the lens centre, about 14.8 away. With a
    // ring radius of 14 and a 5 unit stroke the two overlap and join up.
    p.drawLine(QPointF(86.5, 72.5), QPointF(97, 83));
    p.setPen(QPen(Accent, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(71, 57), QPointF(81, 67));
    p.drawLine(QPointF(81, 57), QPointF(71, 67));
    return img;
}

// The search page's welcome picture: the title bar's search box and "Paste URL" button, each
// with its number; the two tips sit below and right of it.
static QImage searchTip(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The window leaves 40 on the left, 20 on the right and 60 at the bottom for the numbers and
    // the dashed lines. At 448 by 265 the body returned is (50, 52, 368, 143).
    const QRectF body = window(p, QRectF(40, 20, w - 60, h - 80));
    const QRectF box(body.left() + 10, body.top() + 8, body.width() * 0.56, 30);
    p.setPen(QPen(Accent, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(box, 15, 15);
    bar(p, QRectF(box.left() + 14, box.center().y() - 3, box.width() * 0.45, 6), QColor(0xC5, 0xC5, 0xC5), 3);
    p.drawImage(QPointF(box.right() - 28, box.top() + 5), magnifier(20, Accent));
    // The button takes what the search box leaves: it starts 14 after the box and ends 10 before
    // the body's edge, which is why 24 is taken off. Here the box ends at 266.08 and the button
    // runs from 280.08 to 408.
    const QRectF paste(box.right() + 14, box.top(), body.right() - box.right() - 24, 30);
    bar(p, paste, Accent, 8);
    // The plus is drawn at 32 pixels and shown at 16.
    p.drawImage(QRectF(paste.left() + 10, paste.top() + 7, 16, 16), plus(32, Qt::white));
    bar(p, QRectF(paste.left() + 32, paste.center().y() - 3, paste.width() - 44, 6), QColor(255, 255, 255, 200), 3);
    for (int i = 0; i < 2; ++i)
        resultRow(p, QRectF(body.left() + 10, box.bottom() + 14 + i * 40, body.width() - 20, 34), i == 0);
    // The numbers are drawn after the result rows because they overlap the rows' outer ends and
    // must lie on top.
    p.drawImage(QPointF(box.left() - 26, box.bottom() + 2), badge(28, 28, QStringLiteral("1")));
    p.drawImage(QPointF(paste.right() - 14, paste.bottom() + 2), badge(28, 28, QStringLiteral("2")));
    // Dashed leads from the numbers toward their tips.
    p.setPen(QPen(Accent, 1.5, Qt::DashLine, Qt::RoundCap));
    // The last bar has left its colour in the brush. Without this line drawPath would fill the
    // area enclosed by the curve and the straight line between its ends.
    p.setBrush(Qt::NoBrush);
    // This line leaves 2 pixels below the first number and is lined up with its centre: the badge
    // starts at box.left() - 26 and is 28 wide, which puts the middle at box.left() - 12. The
    // curve below starts under the second number's centre in the same way.
    p.drawLine(QPointF(box.left() - 12, box.bottom() + 32), QPointF(box.left() - 12, h - 26));
    QPainterPath lead;
    lead.moveTo(paste.right(), paste.bottom() + 32);
    lead.cubicTo(paste.right() + 4, h - 60, w - 30, h - 56, w - 6, h - 56);
    p.drawPath(lead);
    return img;
}

int main(int argc, char* argv[])
{
    // This must come before the first drawing, since fonts need a running QGuiApplication. The
    // offscreen platform lets the program run where there is no display.
    QGuiApplication app(argc, argv);
    // Without an argument the pictures go to the current folder. Files of the same names there are
    // replaced, so the folder matters.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    save(card(600, 240, 8, false), dir, QStringLiteral("upgrade/upgrade_bg@2x.png"));
    save(card(449, 264, 16, false), dir, QStringLiteral("upgrade/upgrade_bg.png"));
    save(card(459, 506, 16, true), dir, QStringLiteral("upgrade/upgrade_dialog_bg.png"));
    save(cross(18, Ink, 2), dir, QStringLiteral("upgrade/upgrade_black_x.png"));
    save(cross(18, Qt::white, 2), dir, QStringLiteral("upgrade/white_x.png"));
    save(cross(14, Grey, 1.6), dir, QStringLiteral("upgrade/icon_close.png"));
    save(gear(), dir, QStringLiteral("setting/setting.png"));
    save(cross(24, QColor(0x5C, 0x5C, 0x5C), 1.8), dir, QStringLiteral("setting/close.png"));
    save(checkbox(false), dir, QStringLiteral("setting/checkbox.png"));
    save(checkbox(true), dir, QStringLiteral("setting/harlune_dl/checkbox_checked.png"));
    save(pencil(Grey), dir, QStringLiteral("setting/edit.png"));
    save(pencil(Accent), dir, QStringLiteral("setting/harlune_dl/edit_hover.png"));
    save(help(Grey), dir, QStringLiteral("paste_url/help.png"));
    save(help(Accent), dir, QStringLiteral("paste_url/help_hover.png"));
    save(dropdown(), dir, QStringLiteral("paste_url/dropdown.png"));
    save(triangleDown(20, 10, QColor(0, 0, 0, 178)), dir, QStringLiteral("black_triangle_tip@2x.png"));
    save(badge(32, 32, QStringLiteral("?")), dir, QStringLiteral("home_howtodownload_logo.png"));
    save(magnifier(48, Grey), dir, QStringLiteral("home_search@2x.png"));
    save(magnifier(48, Accent), dir, QStringLiteral("home_search@2x_harlune_dl.png"));
    save(clearCircle(32), dir, QStringLiteral("std_input_x.png"));
    save(chevronRight(6, 10, QColor(0x33, 0x33, 0x33)), dir, QStringLiteral("home_popular_arrow@2x.png"));
    save(globe(80), dir, QStringLiteral("home_page_default_site_icon.png"));
    save(cross(28, QColor(0x5C, 0x5C, 0x5C), 2.4), dir, QStringLiteral("x.png"));
    save(badge(32, 32, QStringLiteral("i")), dir, QStringLiteral("msg_info_icon@2x.png"));
    save(tipBubble(344, 187), dir, QStringLiteral("fast_download_tip.png"));
    save(bolt(40), dir, QStringLiteral("setting/harlune_dl/smart.png"));
    // Each pass writes three files: a low step picture, a tall one from the second set, and a
    // number. With i equal to 2 these are kind 2 as HowToDownload_2, kind 5 as HowDLSites_2 and a
    // badge showing 2. The two heights must stay tied to their kinds, because the layouts in step
    // depend on them.
    for (int i = 1; i <= 3; ++i) {
        save(step(i, 260, 196), dir, QStringLiteral("HowToDownload_%1_harlune_dl.png").arg(i));
        save(step(3 + i, 260, 248), dir, QStringLiteral("HowDLSites_%1_harlune_dl.png").arg(i));
        save(badge(32, 36, QString::number(i)), dir, QStringLiteral("HowDLSites_N_%1_harlune_dl.png").arg(i));
    }
    save(guidePanel(489, 272), dir, QStringLiteral("how_to_download_for_sites.png"));
    const QColor Normal(0x5C, 0x5C, 0x5C);
    const QColor Light(0x9C, 0x9C, 0x9C);
    const QColor Disabled(0xC5, 0xC5, 0xC5);
    // The trailing slash belongs to the prefix, since names are appended to it directly.
    const QString list = QStringLiteral("download_list_widget/");
    // A glyph in grey, and in the accent colour for hover (names with the edition).
    const auto pair = [&](Glyph g, int size, const QString& normal, const QString& hover) {
        save(glyph(g, size, Normal), dir, list + normal);
        save(glyph(g, size, Accent), dir, list + hover);
    };
    pair(Glyph::Trash, 40, QStringLiteral("downloading_operate_delete.png"), QStringLiteral("downloading_operate_delete_active_harlune_dl.png"));
    pair(Glyph::Stop, 40, QStringLiteral("stop_n.png"), QStringLiteral("stop_h_harlune_dl.png"));
    save(glyph(Glyph::Stop, 40, Disabled), dir, list + QStringLiteral("stop_d.png"));
    save(glyph(Glyph::Clock, 40, Light), dir, list + QStringLiteral("downloading_operate_wait.png"));
    save(glyph(Glyph::Clock, 40, Normal), dir, list + QStringLiteral("downloading_operate_wait_active.png"));
    pair(Glyph::Pause, 40, QStringLiteral("downloading_operate_pause.png"), QStringLiteral("downloading_operate_pause_active_harlune_dl.png"));
    pair(Glyph::Download, 40, QStringLiteral("downloading_operate_download.png"), QStringLiteral("downloading_operate_download_active_harlune_dl.png"));
    save(glyph(Glyph::Film, 32, Light), dir, list + QStringLiteral("video.png"));
    save(glyph(Glyph::Note, 32, Light), dir, list + QStringLiteral("audio.png"));
    save(glyph(Glyph::Picture, 32, Light), dir, list + QStringLiteral("image.png"));
    save(glyph(Glyph::File, 24, Light), dir, list + QStringLiteral("file_size.png"));
    save(glyph(Glyph::Speed, 24, Light), dir, list + QStringLiteral("speed.png"));
    save(glyph(Glyph::Clock, 24, Light), dir, list + QStringLiteral("time.png"));
    pair(Glyph::PlayCircle, 40, QStringLiteral("start_all_n.png"), QStringLiteral("start_all_h_harlune_dl.png"));
    pair(Glyph::PauseCircle, 40, QStringLiteral("all_pause_n.png"), QStringLiteral("all_pause_h_harlune_dl.png"));
    pair(Glyph::Grid, 40, QStringLiteral("all_n.png"), QStringLiteral("all_h_harlune_dl.png"));
    pair(Glyph::Note, 40, QStringLiteral("audio_n.png"), QStringLiteral("audio_h_harlune_dl.png"));
    pair(Glyph::Film, 40, QStringLiteral("video_n.png"), QStringLiteral("video_h_harlune_dl.png"));
    pair(Glyph::Picture, 40, QStringLiteral("picture_n.png"), QStringLiteral("picture_h_harlune_dl.png"));
    save(glyph(Glyph::Plus, 40, Normal), dir, list + QStringLiteral("ormo_add_n.png"));
    save(glyph(Glyph::Plus, 40, Accent), dir, list + QStringLiteral("ormo_add_h.png"));
    pair(Glyph::Folder, 40, QStringLiteral("open_folder_n.png"), QStringLiteral("open_folder_h_harlune_dl.png"));
    save(glyph(Glyph::Folder, 40, Disabled), dir, list + QStringLiteral("open_folder_d.png"));
    pair(Glyph::More, 40, QStringLiteral("more_n.png"), QStringLiteral("more_h_harlune_dl.png"));
    pair(Glyph::Trash, 40, QStringLiteral("delete_n.png"), QStringLiteral("delete_h_harlune_dl.png"));
    save(glyph(Glyph::Trash, 40, Disabled), dir, list + QStringLiteral("delete_d.png"));
    save(glyph(Glyph::Logo, 64, Accent), dir, QStringLiteral("downloading_logo.png"));
    save(glyph(Glyph::Help, 32, Light), dir, QStringLiteral("help.png"));
    save(glyph(Glyph::Picture, 48, Normal), dir, QStringLiteral("downloaded_photo@2x.png"));
    save(glyph(Glyph::PlayCircle, 48, Normal), dir, QStringLiteral("downloaded_play.png"));
    save(glyph(Glyph::NoResults, 160, Disabled), dir, QStringLiteral("downloaded_noresultsfound.png"));
    save(glyph(Glyph::Search, 32, Normal), dir, QStringLiteral("mid_title_search_2x.png"));
    save(glyph(Glyph::Cross, 32, Light), dir, QStringLiteral("mid_title_x.png"));
    save(glyph(Glyph::PlayCircle, 32, Accent), dir, QStringLiteral("mid_title_play.png"));
    save(batchBox(false), dir, QStringLiteral("batch_chackable@2x.png"));
    save(batchBox(true), dir, QStringLiteral("batch_checked@2x_harlune_dl.png"));
    save(glyph(Glyph::EmptyList, 120, Disabled), dir, QStringLiteral("playlist_empty.png"));
    save(glyph(Glyph::MusicTile, 48, Accent), dir, QStringLiteral("playlist_music_icon_harlune_dl.png"));
    save(glyph(Glyph::Play, 32, Normal), dir, QStringLiteral("playlist_play.png"));
    save(glyph(Glyph::Pause, 32, Accent), dir, QStringLiteral("playlist_pause.png"));
    save(playerButton(false, Accent, 64), dir, QStringLiteral("player_play_harlune_dl.png"));
    save(playerButton(false, Accent.darker(115), 64), dir, QStringLiteral("player_hoverplay_harlune_dl.png"));
    save(playerButton(true, Accent, 64), dir, QStringLiteral("player_pause_harlune_dl.png"));
    save(playerButton(true, Accent.darker(115), 64), dir, QStringLiteral("player_hoverpause_harlune_dl.png"));
    save(playerButton(false, Disabled, 64), dir, QStringLiteral("player_play-disable.png"));
    // Each mode gives three files from one stem. For Repeat these are player_recycle.png,
    // player_recycle-disable.png and player_recycle_h_harlune_dl.png, so the stems carry neither
    // ending nor state.
    const QList<QPair<Glyph, QString>> modes{{Glyph::Repeat, QStringLiteral("player_recycle")},
        {Glyph::Shuffle, QStringLiteral("player_random")}, {Glyph::RepeatOne, QStringLiteral("player_recycle-1")}};
    for (const auto& mode : modes) {
        save(glyph(mode.first, 40, Normal), dir, mode.second + QStringLiteral(".png"));
        save(glyph(mode.first, 40, Disabled), dir, mode.second + QStringLiteral("-disable.png"));
        save(glyph(mode.first, 40, Accent), dir, mode.second + QStringLiteral("_h_harlune_dl.png"));
    }
    // The title bar: plain pictures named by the form, and the edition's normal, hover and pressed ones.
    const QList<QPair<WindowButton, QString>> buttons{{WindowButton::Close, QStringLiteral("nav_close")},
        {WindowButton::Max, QStringLiteral("nav_max")}, {WindowButton::Min, QStringLiteral("nav_min")},
        {WindowButton::Option, QStringLiteral("nav_option")}, {WindowButton::Restore, QStringLiteral("nav_restore")}};
    for (const auto& button : buttons) {
        const QString stem = QStringLiteral("title_tool/") + button.second;
        const QString edition = QStringLiteral("title_tool/harlune_dl/") + button.second;
        save(windowButton(button.first, Ink, false), dir, stem + QStringLiteral("@2x.png"));
        save(windowButton(button.first, Ink, false), dir, edition + QStringLiteral("@2x.png"));
        save(windowButton(button.first, Accent, true), dir, edition + QStringLiteral("_hover@2x.png"));
        save(windowButton(button.first, Accent.darker(125), true), dir, edition + QStringLiteral("_hover_main@2x.png"));
    }
    save(magnifier(32, Light), dir, QStringLiteral("title_tool/nav_search@2x.png"));
    save(clearCircle(32), dir, QStringLiteral("title_tool/nav_search_delete@2x.png"));
    save(user(56, Normal), dir, QStringLiteral("title_tool/nav_user@2x.png"));
    save(glyph(Glyph::Help, 48, Normal), dir, QStringLiteral("id3/help.png"));
    save(glyph(Glyph::Logo, 64, Accent), dir, QStringLiteral("logo/harlune_dl/title_logo.png"));
    save(plus(32, Qt::white), dir, QStringLiteral("nav_paste.png"));
    // The search page's bar and its start picture.
    save(chevron(22, false, Normal, 2.2), dir, QStringLiteral("button_down@2x.png"));
    save(chevron(22, false, Accent, 2.2), dir, QStringLiteral("button_down_blue@2x.png"));
    save(filter(36, QColor(0x58, 0x58, 0x58)), dir, QStringLiteral("search_filter@2x.png"));
    save(filter(36, Accent), dir, QStringLiteral("search_filter_active@2x.png"));
    save(glyph(Glyph::Download, 28, Accent), dir, QStringLiteral("batch_download@2x.png"));
    save(partialBox(), dir, QStringLiteral("batch_select@2x_harlune_dl.png"));
    save(searchTip(448, 265), dir, QStringLiteral("search_tip.png"));
    // The result rows.
    save(batchBox(false), dir, QStringLiteral("batch_chackable.png"));
    save(batchBox(true), dir, QStringLiteral("batch_checked_harlune_dl.png"));
    save(glyph(Glyph::Download, 32, Normal), dir, list + QStringLiteral("download_arrow.png"));
    save(glyph(Glyph::Download, 32, Accent), dir, list + QStringLiteral("download_arrow_harlune_dl.png"));
    save(glyph(Glyph::Download, 32, Qt::white), dir, list + QStringLiteral("download_white.png"));
    save(chevron(40, false, Accent, 3.4), dir, list + QStringLiteral("arrow_down_harlune_dl.png"));
    save(chevron(40, true, Accent, 3.4), dir, list + QStringLiteral("arrow_up_harlune_dl.png"));
    save(tick(40), dir, list + QStringLiteral("downloaded.png"));
    save(liveBadge(96, 40), dir, list + QStringLiteral("live.png"));
    // The @2x ending matters here: the same name without it was already written above, with the
    // grey PlayCircle glyph instead of this disc.
    save(overlay(80, Glyph::Play), dir, QStringLiteral("downloaded_play@2x.png"));
    save(overlay(80, Glyph::Stop), dir, QStringLiteral("downloaded_stop@2x.png"));
    // The type marks sit on the thumbnail's own dark corner: white glyphs alone.
    save(glyph(Glyph::Picture, 32, Qt::white), dir, QStringLiteral("ins_picture_sm@2x.png"));
    save(glyph(Glyph::Film, 32, Qt::white), dir, QStringLiteral("ins_video_sm@2x.png"));
    save(glyph(Glyph::Help, 32, Light), dir, QStringLiteral("help@2x.png"));
    save(chevron(20, false, Light, 2), dir, QStringLiteral("search_item_down@2x.png"));
    save(noResult(240, 200), dir, QStringLiteral("no_result_found@2x.png"));
    save(retry(32, Light), dir, QStringLiteral("retry_gray.png"));
    save(retry(32, Accent), dir, QStringLiteral("retry_blue_harlune_dl.png"));
    // The navigation: grey glyphs, and white ones for the checked entry on its accent background.
    const QList<QPair<Glyph, QString>> menu{{Glyph::Home, QStringLiteral("home%1@2x.png")},
        {Glyph::Globe, QStringLiteral("Sites%1@2x.png")}, {Glyph::Search, QStringLiteral("Search%1@2x.png")},
        {Glyph::Grid, QStringLiteral("Products%1.png")}, {Glyph::DownloadCircle, QStringLiteral("Downloading%1@2x.png")},
        {Glyph::Tray, QStringLiteral("Downloaded%1@2x.png")}};
    for (const auto& entry : menu) {
        save(glyph(entry.first, 32, Normal), dir, QStringLiteral("home_menu/") + entry.second.arg(QString()));
        save(glyph(entry.first, 32, Qt::white), dir, QStringLiteral("home_menu/") + entry.second.arg(QStringLiteral("_active")));
    }
    save(aiBadge(72, 48), dir, QStringLiteral("home_menu/ai.png"));
    // The player bar's buttons, at twice their shown size (previous and next 28 px, volume and
    // playlist 24 px): grey, accent on hover, darker accent while pressed, light grey disabled.
    const struct
    {
        // Shares its name with the drawing function. In the loop below button.glyph is this field,
        // while the bare glyph(...) is still the function call, because the field is visible only
        // through the object.
        Glyph glyph;
        // Turned into a QString with QLatin1String, so it should hold plain ASCII or Latin-1
        // characters only.
        const char* stem;
        int size;
    } playerButtons[] = {{Glyph::Previous, "player_pre", 56}, {Glyph::Next, "player_next", 56},
        {Glyph::Speaker, "player_volume", 48}, {Glyph::Queue, "player_playlist", 48}};
    // Four states for each of the four buttons, so 16 files. The pressed colour uses darker(125),
    // as in the pressed title bar buttons, while the round play and pause buttons use 115 for
    // hover.
    for (const auto& button : playerButtons) {
        const QString stem = QLatin1String(button.stem);
        save(glyph(button.glyph, button.size, Normal), dir, stem + QStringLiteral(".png"));
        save(glyph(button.glyph, button.size, Accent), dir, stem + QStringLiteral("_h_harlune_dl.png"));
        save(glyph(button.glyph, button.size, Accent.darker(125)), dir, stem + QStringLiteral("_p_harlune_dl.png"));
        save(glyph(button.glyph, button.size, Disabled), dir, stem + QStringLiteral("-disable.png"));
    }
    // The disabled close buttons of the site browser's frames.
    save(cross(28, Disabled, 2), dir, QStringLiteral("browser/full_frame_webview_close_disable.png"));
    save(cross(28, Disabled, 2), dir, QStringLiteral("browser/open_frame_webview_close_disable.png"));
    return 0;
}
