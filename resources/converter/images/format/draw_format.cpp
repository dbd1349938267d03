// Draws the images of the output-format chooser and the trim dialog. Run once after a change, then
// commit the PNG files:
//   g++ -std=c++17 -fPIC draw_format.cpp -o /tmp/draw_format $(pkg-config --cflags --libs Qt5Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/draw_format .

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

static const QColor Accent(116, 25, 227);
static const QColor Light(0xF2, 0xE5, 0xFF);
static const QColor Grey(0x9C, 0x9C, 0x9C);
// The root folder for the images, set in main before the first save().
static QString out;

static QImage canvas(int side)
{
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    // Clears the uninitialised pixels of the new image to transparent.
    img.fill(Qt::transparent);
    return img;
}

static void save(const QImage& img, const QString& name)
{
    const QString path = out + "/" + name;
    // Creates the target folder when it is not there yet; QImage::save would fail without it.
    QDir().mkpath(QFileInfo(path).path());
    img.save(path);
}

static void playTriangle(QPainter& p, const QRectF& r, const QColor& c)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right(), r.center().y());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    // The outline has the fill's colour and round joins, which softens the corners. It also
    // enlarges the sign by half the pen: with a width of 16 the pen is 1.92 and the sign grows by
    // 0.96 on its sides.
    p.setPen(QPen(c, r.width() * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(path);
}

static void note(QPainter& p, qreal s, const QColor& c)
{
    // A beamed pair of notes.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(s * 0.26, s * 0.60, s * 0.18, s * 0.14));
    p.drawEllipse(QRectF(s * 0.56, s * 0.54, s * 0.18, s * 0.14));
    // The stems stand near the right edge of the heads and the beam joins their tops. For s = 64,
    // the first head ends at x 28.16, its stem stands at 26.88, and the beam rises from y 19.2 to
    // 15.36.
    QPen pen(c, s * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(s * 0.42, s * 0.67), QPointF(s * 0.42, s * 0.30));
    p.drawLine(QPointF(s * 0.72, s * 0.61), QPointF(s * 0.72, s * 0.24));
    p.drawLine(QPointF(s * 0.42, s * 0.30), QPointF(s * 0.72, s * 0.24));
}

// A tile for the left-hand lists: accent rounded square with a white sign.
static QImage listTile(bool audio)
{
    const int side = 64;
    QImage img = canvas(side);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(6, 6, 52, 52), 14, 14);
    // The notes scale with the whole image side, while the triangle has its own rectangle. That
    // one sits slightly to the right, at x 26 to 42 of 64, because a triangle carries its weight
    // on the flat side.
    if (audio)
        note(p, side, Qt::white);
    else
        playTriangle(p, QRectF(26, 21, 16, 22), Qt::white);
    return img;
}

// A smaller mark for table rows: light rounded square with an accent sign.
static QImage rowTile(bool audio)
{
    const int side = 64;
    QImage img = canvas(side);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Light);
    // This tile leaves a margin of 8 where the list tile leaves 6, and its triangle is smaller to
    // match.
    p.drawRoundedRect(QRectF(8, 8, 48, 48), 12, 12);
    if (audio)
        note(p, side, Accent);
    else
        playTriangle(p, QRectF(27, 23, 14, 18), Accent);
    return img;
}

static QImage bin()
{
    const int side = 40;
    QImage img = canvas(side);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Grey, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(8, 11), QPointF(32, 11));
    p.drawLine(QPointF(16, 11), QPointF(17, 6));
    p.drawLine(QPointF(17, 6), QPointF(23, 6));
    p.drawLine(QPointF(23, 6), QPointF(24, 11));
    // The can is an open path: the walls lean inwards, the two quadTo calls round the lower
    // corners, and the lid line above closes it to the eye. The whole sign is symmetrical about x
    // 20.
    QPainterPath can;
    can.moveTo(11, 15);
    can.lineTo(13, 33);
    can.quadTo(13.5, 35, 16, 35);
    can.lineTo(24, 35);
    can.quadTo(26.5, 35, 27, 33);
    can.lineTo(29, 15);
    p.drawPath(can);
    p.drawLine(QPointF(17.5, 19), QPointF(18, 30));
    p.drawLine(QPointF(22.5, 19), QPointF(22, 30));
    return img;
}

// pause selects the sign that is shown: true draws two bars, false a triangle.
static QImage playButton(bool pause)
{
    const int side = 32;
    QImage img = canvas(side);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawEllipse(QRectF(1, 1, 30, 30));
    if (pause) {
        p.setBrush(Qt::white);
        // The bars lie symmetrically about x 16 and span the same height as the triangle, y 9.5 to
        // 22.5, so the button keeps its look when the sign changes.
        p.drawRoundedRect(QRectF(11, 9.5, 3.5, 13), 1.5, 1.5);
        p.drawRoundedRect(QRectF(17.5, 9.5, 3.5, 13), 1.5, 1.5);
    } else {
        playTriangle(p, QRectF(12.5, 9.5, 10, 13), Qt::white);
    }
    return img;
}

// A range-slider handle: an accent bar with a white grip, 8 x 11 at scale 1.
static QImage cut(int scale)
{
    QImage img(8 * scale, 11 * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The image has the scaled size and the painter the matching scale, so all coordinates below
    // stay in 8 x 11 units. At scale 2 the image is 16 x 22 and the grip's pen of 1 becomes 2
    // pixels wide.
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(0.5, 0, 7, 11), 2, 2);
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 3), QPointF(4, 8));
    return img;
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    save(listTile(false), "dialog.outputformat.video.png");
    save(listTile(true), "dialog.outputformat.audio.png");
    save(rowTile(false), "dialog.outputformat.videoformat.png");
    save(rowTile(true), "dialog.outputformat.audioformat.png");
    save(bin(), "center.top.clearlist.png");
    save(playButton(false), "dialog.play.png");
    save(playButton(true), "dialog.pause.png");
    save(cut(1), "dialog.cut.png");
    // Qt picks a file with "@2x" by itself on a screen of double density, so both sizes have to
    // come from the same drawing.
    save(cut(2), "dialog.cut@2x.png");
    return 0;
}
