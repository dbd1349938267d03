// Draws the accounts library's images. Run once after a change, then commit the PNG files:
//   g++ -std=c++17 -fPIC draw_accounts.cpp -o /tmp/draw_accounts $(pkg-config --cflags --libs Qt5Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/draw_accounts .

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

static const QColor Accent(116, 25, 227);
static const QColor AccentLight(233, 220, 251);
static const QColor Grey(0x9C, 0x9C, 0x9C);
static const QColor DarkGrey(0x5C, 0x5C, 0x5C);
// The target folder. main sets it before the first drawing, and save() reads it.
static QString out;

static QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the fill is what makes the background
    // transparent.
    img.fill(Qt::transparent);
    return img;
}

static void save(const QImage& img, const QString& name)
{
    // The suffix of name selects the PNG format. The folder has to exist already, because
    // QImage::save does not create it.
    img.save(out + "/" + name);
}

static QPen roundPen(const QColor& c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// inset is measured to the centre of the stroke, so the round caps reach half a width further out:
// with inset 6 and width 3 on a side of 24, the lines run from 6 to 18 and the ink from 4.5 to
// 19.5.
static void cross(const QString& name, int side, const QColor& c, qreal inset, qreal width)
{
    QImage img = canvas(side, side);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(roundPen(c, width));
    p.drawLine(QPointF(inset, inset), QPointF(side - inset, side - inset));
    p.drawLine(QPointF(side - inset, inset), QPointF(inset, side - inset));
    // Painting ends before the pixels are read for saving.
    p.end();
    save(img, name);
}

static void checkbox(bool checked)
{
    const int s = 36;
    QImage img = canvas(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(Accent);
        p.drawRoundedRect(QRectF(1, 1, s - 2, s - 2), 8, 8);
        p.setPen(roundPen(Qt::white, 4));
        QPainterPath tick;
        tick.moveTo(9, 18.5);
        tick.lineTo(15.5, 25);
        tick.lineTo(27, 11);
        // drawPath also fills an open path, so the brush left from the box is cleared before the
        // tick is stroked.
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    } else {
        p.setPen(QPen(QColor(0xC4, 0xC4, 0xC4), 2.5));
        p.setBrush(Qt::white);
        // The outline straddles the rectangle's edge: a rectangle from 2 to 34 with a 2.5 pen
        // covers 0.75 to 35.25, which stays inside the 36 pixel canvas.
        p.drawRoundedRect(QRectF(2, 2, s - 4, s - 4), 7, 7);
    }
    p.end();
    save(img, checked ? "checkbox_checked.png" : "checkbox_unchecked.png");
}

static QPainterPath eyeOutline(qreal s)
{
    QPainterPath path;
    path.moveTo(s * 0.08, s * 0.5);
    // A quadratic curve goes half way towards its control point, so the lid peaks at 0.275 of s
    // and not at 0.05. For s = 40 the eye spans y 11 to 29.
    path.quadTo(s * 0.5, s * 0.05, s * 0.92, s * 0.5);
    path.quadTo(s * 0.5, s * 0.95, s * 0.08, s * 0.5);
    return path;
}

static void eye(bool open)
{
    const int s = 40;
    QImage img = canvas(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (open) {
        p.setPen(roundPen(DarkGrey, 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(eyeOutline(s));
        p.setPen(Qt::NoPen);
        p.setBrush(DarkGrey);
        p.drawEllipse(QPointF(s / 2.0, s / 2.0), 5.5, 5.5);
    } else {
        // a closed lid with three lashes
        p.setPen(roundPen(Grey, 3));
        p.setBrush(Qt::NoBrush);
        QPainterPath lid;
        lid.moveTo(s * 0.1, s * 0.42);
        // The lid's lowest point is at 0.635 of s, or 25.4 of 40, and the middle lash starts right
        // there at 0.64. Moving the curve means moving the lashes too.
        lid.quadTo(s * 0.5, s * 0.85, s * 0.9, s * 0.42);
        p.drawPath(lid);
        p.drawLine(QPointF(s * 0.5, s * 0.64), QPointF(s * 0.5, s * 0.8));
        p.drawLine(QPointF(s * 0.27, s * 0.58), QPointF(s * 0.19, s * 0.72));
        p.drawLine(QPointF(s * 0.73, s * 0.58), QPointF(s * 0.81, s * 0.72));
    }
    p.end();
    save(img, open ? "pwd_eyes_open.png" : "pwd_eyes_close.png");
}

static void avatar()
{
    const int w = 120, h = 104;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(10, 2, 100, 100);
    QLinearGradient fill(circle.topLeft(), circle.bottomRight());
    fill.setColorAt(0, Accent.lighter(135));
    fill.setColorAt(1, Accent);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(circle);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(60, 40), 17, 17);
    QPainterPath body;
    body.moveTo(28, 88);
    // The shoulders peak at y 68.5, below the head, which ends at 57, and the lower curve sinks to
    // y 96. The whole body lies inside the circle, so no clipping is needed.
    body.cubicTo(30, 62, 90, 62, 92, 88);
    body.quadTo(60, 104, 28, 88);
    p.drawPath(body);
    p.end();
    save(img, "uc_pro.png");
}

static void backArrow()
{
    const int s = 24;
    QImage img = canvas(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(roundPen(DarkGrey, 3));
    QPainterPath chevron;
    chevron.moveTo(15, 4);
    chevron.lineTo(7, 12);
    chevron.lineTo(15, 20);
    // A new painter has no brush, so the open chevron is stroked and not filled.
    p.drawPath(chevron);
    p.end();
    save(img, "back_to@2x.png");
}

static void defaultPasswordIllustration()
{
    const int w = 420, h = 286;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(AccentLight);
    p.drawRoundedRect(QRectF(20, 30, 380, 230), 32, 32);

    // a password card with masked characters
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(150, 150, 220, 70), 16, 16);
    p.setBrush(Accent.lighter(150));
    // The dots are centred at x 185, 215, 245, 275 and 305. The first begins at 176, just clear of
    // the padlock body, which is painted later and covers the card up to x 172.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(185 + i * 30, 185), 9, 9);

    // the padlock
    p.setPen(roundPen(Accent, 16));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock, so this is
    // the upper half of the shackle. The two legs continue it from its middle height, y 100, down
    // to 118; the body starts at 112 and is painted afterwards to hide their ends.
    p.drawArc(QRectF(72, 56, 76, 88), 0, 180 * 16);
    p.drawLine(QPointF(72, 100), QPointF(72, 118));
    p.drawLine(QPointF(148, 100), QPointF(148, 118));
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(48, 112, 124, 112), 20, 20);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(110, 156), 13, 13);
    p.drawRoundedRect(QRectF(104, 160, 12, 32), 6, 6);

    // a small refresh mark: the password is to be renewed
    p.setPen(roundPen(Accent, 8));
    p.setBrush(Qt::NoBrush);
    // The arc runs from 40 to 320 degrees and leaves an 80 degree gap on the right. The arrow head
    // below covers the end at 40 degrees, near (356, 61).
    p.drawArc(QRectF(300, 50, 64, 64), 40 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    QPainterPath head;
    head.moveTo(352, 44);
    head.lineTo(370, 66);
    head.lineTo(344, 70);
    head.closeSubpath();
    p.drawPath(head);
    p.end();
    save(img, "change_default_pwd_img.png");
}

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    checkbox(false);
    checkbox(true);
    eye(false);
    eye(true);
    avatar();
    backArrow();
    defaultPasswordIllustration();
    cross("download_tips_close.png", 24, Grey, 6, 3);
    cross("x.png", 24, Grey, 5, 2.5);
    return 0;
}
