/*
 * Computes a small square shadow image once, in the constructor, and cuts it into nine pieces.
 * Each paint cuts the window's rectangle the same way and stretches the outer pieces onto it, so a
 * resize needs no new image. Showing or hiding the shadow switches what paint draws and also sets
 * the layout margin, which keeps the content off the shadow band.
 */
#include "converter/widgets/QDrawShadowHelper.h"

#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int CentrePiece = 4;
}

QDrawShadowHelper::QDrawShadowHelper(QWidget* window, int shadowWidth, QObject* parent)
    : QObject(parent)
    , m_shadowWidth(shadowWidth)
    , m_window(window)
{
    // Without a translucent background the band's alpha would not let the desktop show through.
    m_window->setAttribute(Qt::WA_TranslucentBackground);
    m_fillColor = m_window->palette().color(QPalette::Window);
    buildImage();
    // Needs the finished image, as the pieces are cut from its rectangle.
    m_sourcePieces = splitNinePatch(m_image.rect(), m_shadowWidth);
}

// Source and target are cut by this same function, so index i names the same piece in both. For a
// 30-pixel square and a band of 10, every piece is 10 by 10.
QVector<QRect> QDrawShadowHelper::splitNinePatch(const QRect& r, int band)
{
    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    const int h = r.height();
    return {
        QRect(x, y, band, band),
        QRect(x + band, y, w - 2 * band, band),
        QRect(x + w - band, y, band, band),
        QRect(x, y + band, band, h - 2 * band),
        QRect(x + band, y + band, w - 2 * band, h - 2 * band),
        QRect(x + w - band, y + band, band, h - 2 * band),
        QRect(x, y + h - band, band, band),
        QRect(x + band, y + h - band, w - 2 * band, band),
        QRect(x + w - band, y + h - band, band, band),
    };
}

int QDrawShadowHelper::bandAlpha(int k, int band)
{
    if (band <= 0)
        return 0;
    // The curve and its constants are part of the look: 3.14 rather than pi, and a stronger last step.
    const double m = k == band ? 4.0 * 1.2 : 4.0;
    // With a band of 10, k = 5 gives 5, k = 9 gives 30 and k = 10, with the larger factor, gives
    // 47.
    const double value = std::fabs(k * m * (1.0 - std::cos(static_cast<double>(k) / band * 3.14 / 2)));
    return static_cast<int>(value) & 0xFF;
}

void QDrawShadowHelper::buildImage()
{
    const int w = m_shadowWidth;
    // The 10 extra pixels form the middle of each edge piece, which is uniform along the edge and
    // so can be stretched without a visible change.
    const int s = 2 * w + 10;
    m_image = QImage(s, s, QImage::Format_ARGB32);
    m_image.fill(qRgba(0, 0, 0, 255));
    const auto black = [](int alpha) { return qRgba(0, 0, 0, alpha); };

    for (int row = w; row <= s - w - 1; ++row) {
        for (int j = 0; j < w; ++j)
            m_image.setPixel(j, row, black(bandAlpha(j + 1, w)));
        for (int c = s - w - 1; c <= s - 1; ++c)
            m_image.setPixel(c, row, black(bandAlpha(s - c, w)));
    }
    for (int col = w; col <= s - w - 1; ++col) {
        for (int j = 0; j < w; ++j)
            m_image.setPixel(col, j, black(bandAlpha(j + 1, w)));
        for (int r = s - w - 1; r <= s - 1; ++r)
            m_image.setPixel(col, r, black(bandAlpha(s - r, w)));
    }

    // The square of one corner and the point its arc is drawn around, which is the square's inner
    // corner.
    struct Corner
    {
        int left;
        int top;
        int cx;
        int cy;
    };
    const Corner corners[] = {
        { 0, 0, w, w },
        { s - w, 0, s - w, w },
        { 0, s - w, w, s - w },
        { s - w, s - w, s - w, s - w },
    };
    for (const Corner& corner : corners) {
        for (int r = corner.top; r < corner.top + w; ++r) {
            for (int c = corner.left; c < corner.left + w; ++c) {
                const int dx = std::abs(c - corner.cx);
                const int dy = std::abs(r - corner.cy);
                const int dist = static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
                // Distance runs from the inner corner but bandAlpha counts from the border, hence
                // the subtraction. For w = 10, pixel (9, 9) has distance 1 and k = 9; pixel (0, 0)
                // has distance 14, capped to 10, so k = 0 and it is fully transparent, which
                // rounds the corner.
                m_image.setPixel(c, r, black(bandAlpha(w - std::min(w, dist), w)));
            }
        }
    }
}

void QDrawShadowHelper::paint(QPainter* painter)
{
    painter->save();
    if (m_shadowWidth > 0 && m_shadowShown) {
        const QVector<QRect> targets
            = splitNinePatch(QRect(0, 0, m_window->width(), m_window->height()), m_shadowWidth);
        for (int i = 0; i < targets.size(); ++i) {
            if (i != CentrePiece)
                painter->drawImage(targets.at(i), m_image, m_sourcePieces.at(i));
        }
    } else {
        // The window is translucent, so without the shadow its whole area has to be filled here.
        painter->setPen(Qt::NoPen);
        painter->fillRect(m_window->rect(), m_fillColor);
    }
    painter->restore();
}

void QDrawShadowHelper::hide()
{
    m_shadowShown = false;
    setContentMargins(0);
}

void QDrawShadowHelper::show()
{
    m_shadowShown = true;
    setContentMargins(m_shadowWidth);
}

// A main window's content sits in its central widget, so the margin goes to that widget's layout.
// With no central widget or no layout nothing is set, and the call has to come again once they
// exist.
void QDrawShadowHelper::setContentMargins(int margin)
{
    QWidget* target = m_window;
    if (auto* mainWindow = qobject_cast<QMainWindow*>(m_window))
        target = mainWindow->centralWidget();
    if (target && target->layout())
        target->layout()->setContentsMargins(margin, margin, margin, margin);
}
