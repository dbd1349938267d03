// Draws the update dialogs' illustration. Run once after a change, then commit the PNG file:
//   g++ -std=c++17 -fPIC draw_upgrade.cpp -o /tmp/draw_upgrade $(pkg-config --cflags --libs Qt5Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/draw_upgrade .

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

static const QColor Accent(116, 25, 227);
static const QColor Blue(0x12, 0x8C, 0xF1);

// A monitor with a rising arrow over a soft disc: "a new version".
static QImage illustration(qreal scale)
{
    QImage img(int(186 * scale), int(142 * scale), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);

    p.setBrush(QColor(116, 25, 227, 22));
    p.drawEllipse(QRectF(28, 6, 130, 130));
    p.setBrush(QColor(18, 140, 241, 30));
    p.drawEllipse(QRectF(132, 14, 26, 26));
    p.drawEllipse(QRectF(20, 96, 16, 16));

    // the screen
    QLinearGradient frame(0, 30, 0, 110);
    frame.setColorAt(0, QColor(0x3E, 0xA7, 0xFF));
    frame.setColorAt(1, Blue);
    p.setBrush(frame);
    p.drawRoundedRect(QRectF(46, 34, 94, 66), 8, 8);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(52, 40, 82, 54), 4, 4);
    p.setBrush(Blue);
    p.drawRect(QRectF(86, 100, 14, 12));
    p.drawRoundedRect(QRectF(72, 110, 42, 6), 3, 3);

    // the arrow
    p.setBrush(Accent);
    QPainterPath arrow;
    arrow.moveTo(93, 46);
    arrow.lineTo(112, 66);
    arrow.lineTo(100, 66);
    arrow.lineTo(100, 86);
    arrow.lineTo(86, 86);
    arrow.lineTo(86, 66);
    arrow.lineTo(74, 66);
    arrow.closeSubpath();
    p.drawPath(arrow);

    // sparkles
    p.setBrush(QColor(255, 184, 0));
    auto star = [&p](qreal x, qreal y, qreal r) {
        QPainterPath s;
        s.moveTo(x, y - r);
        s.quadTo(x, y, x + r, y);
        s.quadTo(x, y, x, y + r);
        s.quadTo(x, y, x - r, y);
        s.quadTo(x, y, x, y - r);
        p.drawPath(s);
    };
    star(150, 60, 7);
    star(36, 44, 5);
    return img;
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    illustration(1).save(out + QStringLiteral("/icon_upgrade.png"));
    illustration(2).save(out + QStringLiteral("/icon_upgrade@2x.png"));
    return 0;
}
