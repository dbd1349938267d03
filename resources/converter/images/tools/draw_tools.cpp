// Draws the images of the tool pages' common parts. Run once after a change, then commit the PNGs:
//   g++ -std=c++17 -fPIC draw_tools.cpp -o /tmp/draw_tools $(pkg-config --cflags --libs Qt5Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/draw_tools .

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

// Paints a set of icons and pictures in memory and writes each one as a PNG below a single output
// folder. The entry point sets that folder first, then makes one save call per picture, passing a
// callback that does the painting. Many shape helpers take a side length and place their points as
// fractions of it, so one helper can serve several canvas sizes. Helpers set the pen and brush
// they need and don't restore them, so code that paints after a helper must set its own.
static const QColor Accent(116, 25, 227);
static const QColor Grey(0x9C, 0x9C, 0x9C);
static const QColor Dark(0x5C, 0x5C, 0x5C);
static const QColor Pale(0xF1, 0xEA, 0xFD);
// Root folder for the results. It must be set before the first save call, because save reads it to
// build each path.
static QString out;

using Draw = std::function<void(QPainter&, qreal)>;

// The callback's number is the shorter side: a 32 by 36 canvas passes 32. Drawings that aren't
// square can ignore it and use fixed coordinates. Sizes are real pixels and no pixel ratio is set,
// so an "@2x" name needs a width and height that are already doubled.
static void save(int w, int h, const QString& rel, const Draw& draw)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so without this fill the unpainted areas would
    // contain garbage.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, qMin(w, h));
    p.end();
    const QString path = out + "/" + rel;
    // The relative name may include a folder, as in "audio_tool/arrow.png", so the parent folder
    // is created before writing.
    QDir().mkpath(QFileInfo(path).path());
    img.save(path);
}

// Round caps and joins reach half the pen width beyond the given points, so shapes near the canvas
// edge need at least that much margin.
static QPen pen(const QColor& c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

static void cross(QPainter& p, const QRectF& r, const QColor& c, qreal width)
{
    p.setPen(pen(c, width));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

// Here s is the size of the note, not of the canvas. With centre (65, 44) and s 52, the left head
// sits at (53.56, 55.44) and its stem runs up at x 59.8 to y 29.44.
static void note(QPainter& p, const QPointF& centre, qreal s, const QColor& c)
{
    // A quaver: two heads joined by a beam.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const qreal r = s * 0.12;
    const QPointF a = centre + QPointF(-s * 0.22, s * 0.22);
    // The right head sits 0.08 of s higher than the left. Both stems have the same length, so the
    // beam slopes by the same amount.
    const QPointF b = centre + QPointF(s * 0.22, s * 0.14);
    p.drawEllipse(a, r * 1.2, r);
    p.drawEllipse(b, r * 1.2, r);
    p.setPen(pen(c, s * 0.07));
    p.drawLine(a + QPointF(r, 0), a + QPointF(r, -s * 0.5));
    p.drawLine(b + QPointF(r, 0), b + QPointF(r, -s * 0.5));
    p.setPen(pen(c, s * 0.12));
    p.drawLine(a + QPointF(r, -s * 0.5), b + QPointF(r, -s * 0.5));
}

// The signature matches Draw, so this function can be passed to save directly without a lambda.
static void logo(QPainter& p, qreal s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.24, s * 0.24);
    p.setPen(pen(Qt::white, s * 0.09));
    p.setBrush(Qt::NoBrush);
    const QRectF arc(s * 0.26, s * 0.26, s * 0.48, s * 0.48);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arcs
    // cover 30 to 170 and 210 to 350 degrees, leaving 40 degree gaps at the left and right for the
    // arrowheads.
    p.drawArc(arc, 30 * 16, 140 * 16);
    p.drawArc(arc, 210 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({ { s * 0.20, s * 0.40 }, { s * 0.34, s * 0.40 }, { s * 0.27, s * 0.52 } }));
    p.drawPolygon(QPolygonF({ { s * 0.80, s * 0.60 }, { s * 0.66, s * 0.60 }, { s * 0.73, s * 0.48 } }));
}

// The outline has the fill's colour, so it rounds the corners and enlarges the triangle by 4% of
// the rectangle's width on each side.
static void playTriangle(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(pen(c, r.width() * 0.08));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({ r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft() }));
}

static void speaker(QPainter& p, qreal s, const QColor& c, bool muted)
{
    p.setPen(pen(c, s * 0.06));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({ { s * 0.14, s * 0.38 }, { s * 0.30, s * 0.38 }, { s * 0.50, s * 0.20 },
        { s * 0.50, s * 0.80 }, { s * 0.30, s * 0.62 }, { s * 0.14, s * 0.62 } }));
    p.setBrush(Qt::NoBrush);
    if (muted) {
        cross(p, QRectF(s * 0.62, s * 0.38, s * 0.24, s * 0.24), c, s * 0.07);
        // Leaves before the sound waves, which would otherwise run through the cross.
        return;
    }
    p.setPen(pen(c, s * 0.07));
    // Starting at -50 and spanning 100 degrees centres each wave on three o'clock, facing away
    // from the speaker.
    p.drawArc(QRectF(s * 0.40, s * 0.34, s * 0.30, s * 0.32), -50 * 16, 100 * 16);
    p.drawArc(QRectF(s * 0.36, s * 0.22, s * 0.50, s * 0.56), -50 * 16, 100 * 16);
}

static void checkbox(QPainter& p, qreal s, bool checked)
{
    const QRectF box(s * 0.06, s * 0.06, s * 0.88, s * 0.88);
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(Accent);
        p.drawRoundedRect(box, s * 0.2, s * 0.2);
        p.setPen(pen(Qt::white, s * 0.12));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({ { s * 0.28, s * 0.52 }, { s * 0.44, s * 0.68 }, { s * 0.72, s * 0.34 } }));
    } else {
        // Keeps the border at least one pixel wide. At 16 pixels it is 1.12, so the limit takes
        // effect only below about 14.3. The explicit qreal gives both arguments the same type,
        // which qMax needs.
        p.setPen(pen(QColor(0xC5, 0xC5, 0xC5), qMax<qreal>(1.0, s * 0.07)));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, s * 0.2, s * 0.2);
    }
}

static void question(QPainter& p, qreal s, const QColor& c)
{
    p.setPen(pen(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
    QPainterPath hook;
    hook.moveTo(s * 0.36, s * 0.38);
    hook.cubicTo(s * 0.36, s * 0.20, s * 0.66, s * 0.20, s * 0.64, s * 0.38);
    hook.cubicTo(s * 0.62, s * 0.50, s * 0.50, s * 0.48, s * 0.50, s * 0.60);
    p.drawPath(hook);
    // The dot needs no outline: half the pen width would add 0.04 of s and make it touch the round
    // end of the hook.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(s * 0.50, s * 0.74), s * 0.06, s * 0.06);
}

static void folder(QPainter& p, qreal s, const QColor& c)
{
    p.setPen(pen(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(s * 0.12, s * 0.78);
    path.lineTo(s * 0.12, s * 0.24);
    path.lineTo(s * 0.40, s * 0.24);
    path.lineTo(s * 0.48, s * 0.34);
    path.lineTo(s * 0.88, s * 0.34);
    path.lineTo(s * 0.88, s * 0.78);
    // Draws the bottom edge and joins the last corner, which separate line ends would not do.
    path.closeSubpath();
    p.drawPath(path);
}

static void addFile(QPainter& p, qreal s, const QColor& c)
{
    p.setPen(pen(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.16, s * 0.10, s * 0.56, s * 0.72), s * 0.08, s * 0.08);
    // The white fill hides the sheet's corner beneath the badge, so the badge must come after the
    // sheet and the plus sign after the badge.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(s * 0.70, s * 0.72), s * 0.20, s * 0.20);
    p.drawLine(QPointF(s * 0.70, s * 0.62), QPointF(s * 0.70, s * 0.82));
    p.drawLine(QPointF(s * 0.60, s * 0.72), QPointF(s * 0.80, s * 0.72));
}

static void more(QPainter& p, qreal s, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The centres fall at 0.25, 0.5 and 0.75 of s, which is 9, 18 and 27 on a 36 pixel canvas.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(s * (0.25 + 0.25 * i), s * 0.5), s * 0.08, s * 0.08);
}

// Takes width and height separately because its canvas isn't square; the pen width follows the
// width alone.
static void pencil(QPainter& p, qreal w, qreal h, const QColor& c)
{
    p.setPen(pen(c, w * 0.1));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(w * 0.18, h * 0.82);
    path.lineTo(w * 0.22, h * 0.62);
    path.lineTo(w * 0.70, h * 0.14);
    path.lineTo(w * 0.86, h * 0.30);
    path.lineTo(w * 0.38, h * 0.78);
    path.closeSubpath();
    p.drawPath(path);
    p.drawLine(QPointF(w * 0.14, h * 0.92), QPointF(w * 0.86, h * 0.92));
}

static void picture(QPainter& p, int w, int h, const QColor& back, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(0, 0, w, h), 6, 6);
    p.setBrush(ink);
    // Both radii use the height, so the disc stays round on a wide canvas.
    p.drawEllipse(QPointF(w * 0.36, h * 0.36), h * 0.09, h * 0.09);
    p.drawPolygon(QPolygonF({ { w * 0.30, h * 0.74 }, { w * 0.48, h * 0.48 }, { w * 0.58, h * 0.62 },
        { w * 0.64, h * 0.54 }, { w * 0.76, h * 0.74 } }));
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    // Thumbnails: the music picture for audio, the placeholder before a thumbnail is known.
    save(130, 84, "music.png", [](QPainter& p, qreal) {
        p.setPen(Qt::NoPen);
        p.setBrush(Pale);
        p.drawRoundedRect(QRectF(0, 0, 130, 84), 6, 6);
        // The note reaches 0.42 of its size above its centre and 0.34 below. Using y 44 instead of
        // the middle, 42, leaves about 22 pixels free at both top and bottom.
        note(p, QPointF(65, 44), 52, Accent);
    });
    save(130, 84, "downloading_picture.png",
        [](QPainter& p, qreal) { picture(p, 130, 84, QColor(0xEF, 0xF1, 0xF5), QColor(0xC9, 0xCE, 0xD8)); });
    save(80, 80, "downloaded_play.png", [](QPainter& p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(16, 20, 23, 140));
        p.drawEllipse(QRectF(0, 0, s, s));
        // The triangle's box is off centre on purpose of balance: a third of its 0.30 width from
        // the left edge is 0.50, so the centroid lies at the disc's centre.
        playTriangle(p, QRectF(s * 0.40, s * 0.30, s * 0.30, s * 0.40), Qt::white);
    });
    save(320, 310, "downloaded_noresultsfound@2x.png", [](QPainter& p, qreal) {
        p.setPen(Qt::NoPen);
        p.setBrush(Pale);
        p.drawEllipse(QRectF(40, 40, 240, 240));
        p.setPen(pen(Accent, 16));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(92, 82, 110, 110));
        // The handle starts about 57 pixels from the lens centre (147, 137), just past the radius
        // of 55, so it meets the ring without crossing the white inside.
        p.drawLine(QPointF(186, 178), QPointF(232, 224));
        p.setPen(pen(QColor(0xC9, 0xB0, 0xF5), 10));
        p.drawLine(QPointF(126, 122), QPointF(168, 152));
        p.drawLine(QPointF(168, 122), QPointF(126, 152));
    });

    // Row buttons and info marks.
    for (bool hover : { false, true }) {
        const QColor c = hover ? Accent : Grey;
        const QString tail = hover ? ".hover@2x.png" : "@2x.png";
        save(32, 36, "rename" + tail, [c](QPainter& p, qreal) { pencil(p, 32, 36, c); });
        save(36, 36, "add_file_18x18" + tail, [c](QPainter& p, qreal s) { addFile(p, s, c); });
        save(36, 36, "folder_18x18" + tail, [c](QPainter& p, qreal s) { folder(p, s, c); });
        save(36, 36, "more_18x18" + tail, [c](QPainter& p, qreal s) { more(p, s, c); });
        save(32, 32, "question_tip" + tail, [c](QPainter& p, qreal s) { question(p, s, c); });
        // The preview buttons rest in a darker grey than the row buttons but share their hover
        // colour.
        const QColor ink = hover ? Accent : Dark;
        save(48, 48, "preview_play" + tail, [ink](QPainter& p, qreal s) {
            playTriangle(p, QRectF(s * 0.30, s * 0.22, s * 0.46, s * 0.56), ink);
        });
        save(48, 48, "preview_pause" + tail, [ink](QPainter& p, qreal s) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawRoundedRect(QRectF(s * 0.26, s * 0.22, s * 0.16, s * 0.56), s * 0.05, s * 0.05);
            p.drawRoundedRect(QRectF(s * 0.58, s * 0.22, s * 0.16, s * 0.56), s * 0.05, s * 0.05);
        });
        save(48, 48, "preview_volumn_on" + tail, [ink](QPainter& p, qreal s) { speaker(p, s, ink, false); });
        save(48, 48, "preview_volumn_mute" + tail, [ink](QPainter& p, qreal s) { speaker(p, s, ink, true); });
    }
    save(32, 32, "center.list.video.png", [](QPainter& p, qreal s) {
        p.setPen(pen(Grey, s * 0.08));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(s * 0.12, s * 0.22, s * 0.76, s * 0.56), s * 0.1, s * 0.1);
        playTriangle(p, QRectF(s * 0.42, s * 0.38, s * 0.18, s * 0.24), Grey);
    });
    save(32, 32, "center.list.resolution.png", [](QPainter& p, qreal s) {
        p.setPen(pen(Grey, s * 0.08));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({ { s * 0.14, s * 0.40 }, { s * 0.14, s * 0.14 }, { s * 0.40, s * 0.14 } }));
        p.drawPolyline(QPolygonF({ { s * 0.60, s * 0.86 }, { s * 0.86, s * 0.86 }, { s * 0.86, s * 0.60 } }));
        p.drawLine(QPointF(s * 0.16, s * 0.16), QPointF(s * 0.84, s * 0.84));
    });
    save(32, 32, "center.list.filesize.png", [](QPainter& p, qreal s) {
        p.setPen(pen(Grey, s * 0.08));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(s * 0.18, s * 0.10, s * 0.64, s * 0.24));
        p.drawLine(QPointF(s * 0.18, s * 0.22), QPointF(s * 0.18, s * 0.78));
        p.drawLine(QPointF(s * 0.82, s * 0.22), QPointF(s * 0.82, s * 0.78));
        // Half a turn from 180 degrees draws the lower half of the ellipse. Its middle is at 0.66
        // + 0.12 = 0.78, exactly where the two side lines end.
        p.drawArc(QRectF(s * 0.18, s * 0.66, s * 0.64, s * 0.24), 180 * 16, 180 * 16);
        p.drawArc(QRectF(s * 0.18, s * 0.38, s * 0.64, s * 0.24), 180 * 16, 180 * 16);
    });

    // Dialog parts.
    save(40, 40, "dialog_close@2x.png", [](QPainter& p, qreal s) {
        cross(p, QRectF(s * 0.28, s * 0.28, s * 0.44, s * 0.44), Grey, s * 0.08);
    });
    save(48, 48, "nav_close_hover_main@2x.png", [](QPainter& p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(116, 25, 227, 28));
        p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.25, s * 0.25);
        cross(p, QRectF(s * 0.32, s * 0.32, s * 0.36, s * 0.36), Accent, s * 0.07);
    });
    save(16, 16, "checkbox_unchecked.png", [](QPainter& p, qreal s) { checkbox(p, s, false); });
    save(16, 16, "checkbox_checked.png", [](QPainter& p, qreal s) { checkbox(p, s, true); });
    save(32, 32, "checkbox_unchecked_16x16@2x.png", [](QPainter& p, qreal s) { checkbox(p, s, false); });
    save(32, 32, "checkbox_checked_16x16@2x.png", [](QPainter& p, qreal s) { checkbox(p, s, true); });
    save(12, 8, "audio_tool/arrow.png", [](QPainter& p, qreal) {
        p.setPen(pen(Dark, 1.6));
        p.drawPolyline(QPolygonF({ { 2, 2 }, { 6, 6 }, { 10, 2 } }));
    });
    save(16, 16, "audio_tool/question.png", [](QPainter& p, qreal s) { question(p, s, Grey); });

    // Logos and the preview window.
    save(64, 64, "logo-64.png", logo);
    save(128, 128, "logo-128.png", logo);
    save(72, 72, "logo_harlune_72x72.png", logo);
    save(544, 544, "player_audio@2x.png", [](QPainter& p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(Pale);
        p.drawEllipse(QRectF(0, 0, s, s));
        p.setBrush(Accent);
        p.drawEllipse(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6));
        note(p, QPointF(s * 0.5, s * 0.52), s * 0.42, Qt::white);
    });
    save(24, 24, "preview_slider_handler@2x.png", [](QPainter& p, qreal s) {
        // Half of this outline is 0.08 of s, which fits in the 0.1 margin around the circle, so
        // the edge isn't clipped.
        p.setPen(pen(Accent, s * 0.16));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
    });
    save(16, 16, "volumn_slider_handle_8x8@2x.png", [](QPainter& p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(Dark);
        p.drawEllipse(QRectF(s * 0.05, s * 0.05, s * 0.9, s * 0.9));
    });
    return 0;
}
