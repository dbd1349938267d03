// Draws the images of the compressor page. Run once after a change, then commit the PNGs:
//   g++ -std=c++17 -fPIC draw_compressor.cpp -o /tmp/draw_compressor $(pkg-config --cflags --libs
//   Qt5Gui) QT_QPA_PLATFORM=offscreen /tmp/draw_compressor .

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

static const QColor Accent(116, 25, 227);
static const QColor Grey(0x80, 0x85, 0x8A);
static const QColor Pale(0xF2, 0xE5, 0xFF);
// The root folder for the images, set in main before the first save().
static QString out;

using Draw = std::function<void(QPainter&, qreal w, qreal h)>;

static void save(int w, int h, const QString& rel, const Draw& draw)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing gets the pixel size as its coordinate space, so the "@2x" images are laid out in
    // real pixels, not in the halved size at which Qt shows them.
    draw(p, w, h);
    p.end();
    const QString path = out + "/" + rel;
    // Creates the folders named in rel; it does no harm when they exist.
    QDir().mkpath(QFileInfo(path).path());
    img.save(path);
}

static QPen pen(const QColor& c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A cog: a ring with teeth around a hole.
static void cog(QPainter& p, const QPointF& centre, qreal radius, const QColor& c)
{
    QPainterPath teeth;
    const int count = 8;
    for (int i = 0; i < count; ++i) {
        const qreal angle = 360.0 * i / count;
        // The tooth is built upright at the origin, from the full radius down to half of it. That
        // inner end lies under the ring, whose radius is 0.72, so no gap shows between them.
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-radius * 0.17, -radius, radius * 0.34, radius * 0.5), radius * 0.06,
            radius * 0.06);
        QTransform t;
        // QTransform applies the last call first: the tooth turns about the origin by steps of 45
        // degrees and then moves to the centre. Swapping the two calls would swing the centre
        // itself around.
        t.translate(centre.x(), centre.y());
        t.rotate(angle);
        teeth.addPath(t.map(tooth));
    }
    QPainterPath ring;
    ring.addEllipse(centre, radius * 0.72, radius * 0.72);
    QPainterPath hole;
    hole.addEllipse(centre, radius * 0.3, radius * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The hole is cut last, after teeth and ring are one shape, and stays transparent. For radius
    // 17 the ring reaches 12.24 and the hole 5.1.
    p.drawPath(teeth.united(ring).subtracted(hole));
}

// Two arrows pointing at each other over a bar: squeezing.
static void squeeze(QPainter& p, const QRectF& r, const QColor& c, qreal width)
{
    p.setPen(pen(c, width));
    p.setBrush(Qt::NoBrush);
    const qreal cx = r.center().x();
    const qreal cy = r.center().y();
    // Both arrow tips stop 0.12 of the height short of the bar. For the 50 x 80 rectangle used
    // below, the bar is at y 151, the tips at 141.4 and 160.6, and the wings spread 14.4 to each
    // side. With a pen of 8, about 1.6 pixels stay free between tip and bar.
    const qreal arm = r.height() * 0.18;
    p.drawLine(QPointF(cx, r.top()), QPointF(cx, cy - r.height() * 0.12));
    p.drawPolyline(QPolygonF({ { cx - arm, cy - r.height() * 0.12 - arm }, { cx, cy - r.height() * 0.12 },
        { cx + arm, cy - r.height() * 0.12 - arm } }));
    p.drawLine(QPointF(cx, r.bottom()), QPointF(cx, cy + r.height() * 0.12));
    p.drawPolyline(QPolygonF({ { cx - arm, cy + r.height() * 0.12 + arm }, { cx, cy + r.height() * 0.12 },
        { cx + arm, cy + r.height() * 0.12 + arm } }));
    p.drawLine(QPointF(r.left(), cy), QPointF(r.right(), cy));
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    save(40, 40, "setting_20x20@2x.png", [](QPainter& p, qreal w, qreal h) { cog(p, { w / 2, h / 2 }, 17, Grey); });
    save(40, 40, "setting_20x20.hover@2x.png",
        [](QPainter& p, qreal w, qreal h) { cog(p, { w / 2, h / 2 }, 17, Accent); });
    save(444, 312, "add_file_compressor@2x.png", [](QPainter& p, qreal w, qreal h) {
        p.setPen(Qt::NoPen);
        p.setBrush(Pale);
        p.drawRoundedRect(QRectF(20, 20, w - 40, h - 40), 36, 36);
        p.setBrush(Qt::white);
        // Both white tiles, the films in them and the squeeze sign share the middle line y 151,
        // for example 86 + 130 / 2 and 106 + 90 / 2. A change of height needs a matching change of
        // the top edge.
        p.drawRoundedRect(QRectF(62, 86, 130, 130), 24, 24);
        p.drawRoundedRect(QRectF(272, 106, 90, 90), 18, 18);
        // A large film on the left, the same film smaller on the right.
        p.setPen(pen(Accent, 8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(88, 118, 78, 66), 10, 10);
        p.setPen(pen(Accent, 6));
        p.drawRoundedRect(QRectF(292, 130, 50, 42), 7, 7);
        squeeze(p, QRectF(206, 111, 50, 80), Accent, 8);
    });
    return 0;
}
