// Draws the images of the converter page and its rows. Run once after a change, then commit the PNGs:
//   g++ -std=c++17 -fPIC draw_converterpage.cpp -o /tmp/draw_converterpage $(pkg-config --cflags --libs
//   Qt5Gui) QT_QPA_PLATFORM=offscreen /tmp/draw_converterpage .

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

static const QColor Accent(116, 25, 227);
static const QColor Grey(0x9C, 0x9C, 0x9C);
static const QColor Pale(0xF2, 0xE5, 0xFF);
static const QColor Green(0x2E, 0xC2, 0x7E);
// The root folder for the images, set in main before the first save().
static QString out;

using Draw = std::function<void(QPainter&, qreal w, qreal h)>;

// Paints one transparent image through draw and writes it below out. The callback gets the pixel
// size as its coordinates and runs before save() returns.
static void save(int w, int h, const QString& rel, const Draw& draw)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, w, h);
    p.end();
    const QString path = out + "/" + rel;
    // Names such as "audio_tool/music.png" hold a subfolder, which QImage::save would not create
    // by itself.
    QDir().mkpath(QFileInfo(path).path());
    img.save(path);
}

static QPen pen(const QColor& c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Points right and fills the whole of r. Pen and brush stay changed for the caller.
static void triangle(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({ r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft() }));
}

static void chevronDown(QPainter& p, const QRectF& r, const QColor& c, qreal width)
{
    p.setPen(pen(c, width));
    p.setBrush(Qt::NoBrush);
    // The rectangle bounds the centre of the stroke, so the ink reaches half a pen width beyond
    // it.
    p.drawPolyline(QPolygonF({ r.topLeft(), QPointF(r.center().x(), r.bottom()), r.topRight() }));
}

// Outlines a folder in r: a tab over 0.38 of the width, a short slope down to the body's top edge,
// and a line across the front. For the rectangle (3, 5, 22, 18) the tab ends at x 11.36, the slope
// reaches (14.06, 8.24) and the front line lies at y 11.48.
static void folder(QPainter& p, const QRectF& r, const QColor& c, qreal width)
{
    QPainterPath path;
    const qreal tab = r.width() * 0.38;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top());
    path.lineTo(r.left() + tab, r.top());
    path.lineTo(r.left() + tab + r.height() * 0.15, r.top() + r.height() * 0.18);
    path.lineTo(r.right(), r.top() + r.height() * 0.18);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    p.setPen(pen(c, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.drawLine(
        QPointF(r.left(), r.top() + r.height() * 0.36), QPointF(r.right(), r.top() + r.height() * 0.36));
}

// Draws a beamed pair of notes on a square of side s at the painter's origin; to place it
// elsewhere, translate the painter first. Pen and brush stay changed.
static void musicNote(QPainter& p, qreal s, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The stems stand 1.1 r right of the head centres, just inside the heads' edge at 1.25 r, so
    // head and stem join. For s = 32, r is 3.52 and the first stem stands at x 13.47.
    const qreal r = s * 0.11;
    const QPointF a(s * 0.30, s * 0.76);
    const QPointF b(s * 0.74, s * 0.68);
    p.drawEllipse(a, r * 1.25, r);
    p.drawEllipse(b, r * 1.25, r);
    p.setPen(pen(c, s * 0.08));
    p.drawLine(a + QPointF(r * 1.1, 0), QPointF(a.x() + r * 1.1, s * 0.24));
    p.drawLine(b + QPointF(r * 1.1, 0), QPointF(b.x() + r * 1.1, s * 0.16));
    p.setPen(pen(c, s * 0.12));
    // The beam uses the stems' upper ends as its own ends, with a thicker pen, so the three lines
    // must be moved together.
    p.drawLine(QPointF(a.x() + r * 1.1, s * 0.24), QPointF(b.x() + r * 1.1, s * 0.16));
}

static void bolt(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Maps fractions of the rectangle to points, which lets the bolt stretch with r: in (28, 20,
    // 24, 40), at(0.58, 0) is (41.92, 20).
    const auto at
        = [&r](qreal x, qreal y) { return QPointF(r.left() + x * r.width(), r.top() + y * r.height()); };
    p.drawPolygon(QPolygonF(
        { at(0.58, 0.0), at(0.12, 0.56), at(0.44, 0.56), at(0.36, 1.0), at(0.88, 0.40), at(0.54, 0.40) }));
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    // A round play button over the thumbnail.
    save(80, 80, "center.list.playvideo.png", [](QPainter& p, qreal w, qreal) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawEllipse(QRectF(2, 2, w - 4, w - 4));
        // The triangle spans x 32 to 56 and not the middle of the disc: its centre of gravity, a
        // third of the way from the flat side, then falls on x 40, the disc's centre.
        triangle(p, QRectF(w * 0.40, w * 0.30, w * 0.30, w * 0.40), Qt::white);
    });
    // The finished mark in the thumbnail's corner: drawn at its shown size.
    save(32, 32, "center.list.itemfinished.png", [](QPainter& p, qreal w, qreal) {
        p.setPen(Qt::NoPen);
        p.setBrush(Green);
        // The disc covers 6 to 30 of the 32 pixels, so it sits towards the lower right. The tick's
        // points are fixed pixels and do not follow a change of size.
        p.drawEllipse(QRectF(6, 6, w - 8, w - 8));
        p.setPen(pen(Qt::white, 2.4));
        p.drawPolyline(QPolygonF({ { 12.5, 19.5 }, { 16.5, 23.5 }, { 24, 15 } }));
    });
    // The arrow from the source facts to the output facts.
    save(28, 18, "center.list.convertto.png", [](QPainter& p, qreal w, qreal h) {
        p.setPen(pen(Grey, 1.6));
        p.drawLine(QPointF(3, h / 2), QPointF(w - 4, h / 2));
        // The head's tip is the end of the shaft, (24, 9) on this 28 x 18 image, and its wings go
        // back 5 pixels to (19, 4) and (19, 14).
        p.drawPolyline(QPolygonF({ { w - 9, h / 2 - 5 }, { w - 4, h / 2 }, { w - 9, h / 2 + 5 } }));
    });
    save(32, 32, "audio_tool/music.png", [](QPainter& p, qreal w, qreal) {
        p.setPen(pen(Grey, 2.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 2, w - 4, w - 4), 6, 6);
        // musicNote sets its own pen and brush, so the frame has to be drawn before it or set them
        // again.
        musicNote(p, w, Grey);
    });
    save(32, 32, "center.list.time.png", [](QPainter& p, qreal w, qreal) {
        p.setPen(pen(Grey, 2.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, 3, w - 6, w - 6));
        // One polyline makes both hands: from the top (16, 9) to the centre (16, 16) and on to
        // (22, 20).
        p.drawPolyline(QPolygonF({ { w / 2, 9 }, { w / 2, w / 2 }, { w / 2 + 6, w / 2 + 4 } }));
    });
    save(32, 32, "center.list.audio.png", [](QPainter& p, qreal, qreal) {
        p.setPen(pen(Grey, 2.6));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygonF({ { 4, 12 }, { 10, 12 }, { 17, 5 }, { 17, 27 }, { 10, 20 }, { 4, 20 } }));
        // Angles are in sixteenths of a degree. Starting at -60 and sweeping 120 gives the
        // right-hand side of each ellipse, and both ellipses are centred at y 16, the middle of
        // the speaker.
        p.drawArc(QRectF(14, 10, 10, 12), -60 * 16, 120 * 16);
        p.drawArc(QRectF(14, 5, 16, 22), -60 * 16, 120 * 16);
    });
    // Cancel of a running conversion.
    save(64, 64, "center.list.reomoveitem.png", [](QPainter& p, qreal w, qreal) {
        p.setPen(pen(Accent, 3.5));
        p.setBrush(Pale);
        p.drawEllipse(QRectF(4, 4, w - 8, w - 8));
        p.setPen(Qt::NoPen);
        p.setBrush(Accent);
        // Edge and size make the square central: 0.37 + 0.26 / 2 is 0.5, so it spans 23.68 to
        // 40.32 around 32.
        p.drawRoundedRect(QRectF(w * 0.37, w * 0.37, w * 0.26, w * 0.26), 3, 3);
    });
    // Output format of one row: a document with a gear-like corner mark.
    save(48, 48, "center.list.outputformat.png", [](QPainter& p, qreal, qreal) {
        p.setPen(pen(Accent, 3.2));
        p.setBrush(Qt::NoBrush);
        QPainterPath page;
        page.moveTo(10, 4);
        page.lineTo(28, 4);
        page.lineTo(38, 14);
        page.lineTo(38, 44);
        page.lineTo(10, 44);
        page.closeSubpath();
        p.drawPath(page);
        // The outline cuts the corner from (28, 4) to (38, 14); these two lines add the folded
        // flap beneath the cut.
        p.drawPolyline(QPolygonF({ { 28, 4 }, { 28, 14 }, { 38, 14 } }));
        p.drawLine(QPointF(17, 25), QPointF(31, 25));
        p.drawLine(QPointF(17, 33), QPointF(27, 33));
    });
    save(48, 48, "center.list.cut.png", [](QPainter& p, qreal, qreal) {
        p.setPen(pen(Accent, 3.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 30, 12, 12));
        p.drawEllipse(QRectF(31, 30, 12, 12));
        // The blades mirror each other about x 24 and cross there, above the two finger rings.
        p.drawLine(QPointF(15, 31), QPointF(34, 5));
        p.drawLine(QPointF(33, 31), QPointF(14, 5));
    });
    save(32, 32, "add_file_dropdown@2x.png",
        [](QPainter& p, qreal, qreal) { chevronDown(p, QRectF(9, 12, 14, 8), Accent, 3); });
    save(80, 80, "hwacc_off@2x.png", [](QPainter& p, qreal w, qreal) {
        p.setPen(pen(QColor(0xDE, 0xE1, 0xE4), 2));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(8, 8, w - 16, w - 16));
        // The bolt's rectangle is centred on (40, 40), as is the disc. The on image uses the same
        // one, so the sign does not jump when the two are exchanged.
        bolt(p, QRectF(28, 20, 24, 40), Grey);
    });
    save(80, 80, "hwacc_on@2x.png", [](QPainter& p, qreal w, qreal) {
        p.setPen(Qt::NoPen);
        p.setBrush(Accent);
        p.drawEllipse(QRectF(8, 8, w - 16, w - 16));
        bolt(p, QRectF(28, 20, 24, 40), Qt::white);
    });
    save(28, 28, "select_folder.png",
        [](QPainter& p, qreal, qreal) { folder(p, QRectF(3, 5, 22, 18), QColor(0x80, 0x85, 0x8A), 2.2); });
    // The same drawing as select_folder.png under a second name. Its hover image differs in colour
    // alone, so the geometry of the two has to stay equal.
    save(28, 28, "change_folder.png",
        [](QPainter& p, qreal, qreal) { folder(p, QRectF(3, 5, 22, 18), QColor(0x80, 0x85, 0x8A), 2.2); });
    save(28, 28, "change_folder_hover.png",
        [](QPainter& p, qreal, qreal) { folder(p, QRectF(3, 5, 22, 18), Accent, 2.2); });
    save(48, 48, "folder.png",
        [](QPainter& p, qreal, qreal) { folder(p, QRectF(7, 11, 34, 27), QColor(0x80, 0x85, 0x8A), 3); });
    // Again one drawing under two names: this image equals folder.png.
    save(48, 48, "center.bottom.selectfolder.png",
        [](QPainter& p, qreal, qreal) { folder(p, QRectF(7, 11, 34, 27), QColor(0x80, 0x85, 0x8A), 3); });
    save(48, 48, "center.bottom.selectfolder.hover.png",
        [](QPainter& p, qreal, qreal) { folder(p, QRectF(7, 11, 34, 27), Accent, 3); });
    save(32, 32, "center.bottom.dropdown.png", [](QPainter& p, qreal, qreal) {
        chevronDown(p, QRectF(9, 12, 14, 8), QColor(0x80, 0x85, 0x8A), 2.6);
    });
    // The clear-list bin, in the accent colour for the hover state.
    save(40, 40, "center.top.clearlist.hover.png", [](QPainter& p, qreal, qreal) {
        p.setPen(pen(Accent, 2.6));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(7, 10), QPointF(33, 10));
        p.drawPolyline(QPolygonF({ { 15, 10 }, { 16, 5 }, { 24, 5 }, { 25, 10 } }));
        // The bin's walls lean inwards from 10 to 12 and from 30 to 28; lid, handle and walls are
        // all symmetrical about x 20.
        p.drawPolyline(QPolygonF({ { 10, 10 }, { 12, 35 }, { 28, 35 }, { 30, 10 } }));
        p.drawLine(QPointF(17, 16), QPointF(17, 29));
        p.drawLine(QPointF(23, 16), QPointF(23, 29));
    });
    // The empty page's picture: a film frame and a note on a pale card, with an arrow between.
    save(444, 312, "add_file_converter@2x.png", [](QPainter& p, qreal w, qreal h) {
        p.setPen(Qt::NoPen);
        p.setBrush(Pale);
        p.drawRoundedRect(QRectF(20, 20, w - 40, h - 40), 36, 36);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(62, 86, 130, 130), 24, 24);
        p.drawRoundedRect(QRectF(252, 86, 130, 130), 24, 24);
        p.setPen(pen(Accent, 8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(88, 118, 78, 66), 10, 10);
        triangle(p, QRectF(116, 136, 26, 30), Accent);
        // musicNote draws from the origin, so the painter is moved for this one call. A side of
        // 102 from (266, 100) is centred on (317, 151), the middle of the right-hand tile. Without
        // the restore, the arrow below would be shifted as well.
        p.save();
        p.translate(266, 100);
        musicNote(p, 102, Accent);
        p.restore();
        p.setPen(pen(Accent, 8));
        // The arrow fills the gap between the tiles, which runs from x 192 to 252, at their middle
        // height of y 151.
        p.drawLine(QPointF(204, 151), QPointF(238, 151));
        p.drawPolyline(QPolygonF({ { 226, 139 }, { 238, 151 }, { 226, 163 } }));
    });
    return 0;
}
