#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QTimer>
#include <QVector>
#include <QWidget>

// A painted spinner: a ring of dots whose largest dot moves one position clockwise per paint, with
// a tail of shrinking dots behind it. The converter's build can spin an image instead.
class StdLoading final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(StdLoading)

public:
    explicit StdLoading(QWidget* parent = nullptr);

    void start();
    void stop();
    bool isRunning() const { return m_running; }
    // Whether its timer runs: only while it is running and shown, so a spinner on a hidden page
    // costs nothing at rest.
    bool isTicking() const { return m_timer.isActive(); }

    void setColor(const QColor& color);
    // Sizes and the dot count take effect at the next layout pass (resize).
    void setDotCount(int count);
    void setMaxDotSize(float size);
    void setMinDotSize(float size);
    // Spins the loading image instead of the dots, for good.
    void enableImageMode();

    QColor color() const { return m_color; }
    int step() const { return m_step; }
    int dotCount() const { return m_dotCount; }
    bool isImageMode() const { return m_imageMode; }
    float ringRadius() const { return m_ringRadius; }
    const QVector<float>& dotRadii() const { return m_radii; }
    const QVector<QPointF>& dotCentres() const { return m_centres; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void refresh();

private:
    void layoutDots();

    int m_step = 0;
    bool m_running = false;
    QColor m_color;
    int m_dotCount = 8;
    float m_minDotSize = 3;
    float m_maxDotSize = 8;
    int m_interval = 50;
    QTimer m_timer;
    float m_ringRadius = 0;
    QVector<float> m_radii;
    QVector<QPointF> m_centres;
    QPixmap m_image;
    bool m_imageMode = false;
};
