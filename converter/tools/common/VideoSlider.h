#pragma once

#include <QSlider>

// The playback-position slider under a preview: a press jumps to the value under the pointer and
// a drag follows it, both reported through sig_valueChanged (values set by code are not); keys
// and the wheel do nothing. It can draw a highlighted range, such as a trim range, over itself.
class VideoSlider final : public QSlider
{
    Q_OBJECT
    Q_DISABLE_COPY(VideoSlider)

public:
    explicit VideoSlider(QWidget* parent = nullptr);

    void setLowerValue(qint64 value);
    void setUpperValue(qint64 value);
    qint64 lowerValue() const { return m_lowerValue; }
    qint64 upperValue() const { return m_upperValue; }
    // The highlight bar in widget coordinates; empty when none is drawn.
    QRect rangeRect() const;
    QString toString() const;

signals:
    void sig_valueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int valueAt(int x) const;

    qint64 m_lowerValue = 0;
    qint64 m_upperValue = 0;
    bool m_pressed = false;
};
