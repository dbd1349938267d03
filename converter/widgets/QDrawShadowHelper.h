#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QVector>

class QPainter;
class QWidget;

// Paints a soft black drop shadow into the transparent margin of a frameless window as a
// nine-patch of a small computed image, and a plain background instead while it is hidden.
class QDrawShadowHelper final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(QDrawShadowHelper)

public:
    QDrawShadowHelper(QWidget* window, int shadowWidth, QObject* parent);

    int shadowWidth() const { return m_shadowWidth; }
    bool isShadowShown() const { return m_shadowShown; }
    const QImage& shadowImage() const { return m_image; }
    QColor fillColor() const { return m_fillColor; }

    void paint(QPainter* painter);

    // The nine pieces of rect for a band of width band, in the order top-left, top, top-right,
    // left, centre, right, bottom-left, bottom, bottom-right.
    static QVector<QRect> splitNinePatch(const QRect& rect, int band);
    // Alpha of the k-th pixel of a band of width band, counted from the outer border.
    static int bandAlpha(int k, int band);

public slots:
    void hide();
    void show();

private:
    void buildImage();
    void setContentMargins(int margin);

    int m_shadowWidth;
    QImage m_image;
    QVector<QRect> m_sourcePieces;
    QColor m_fillColor;
    QWidget* m_window;
    bool m_shadowShown = true;
};
