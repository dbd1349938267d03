#pragma once

#include <QSlider>

// A horizontal position slider that jumps to the pressed point and follows drags, reporting the
// user's values through sig_valueChanged only; keys and the wheel do nothing. It can highlight a
// range (lowerValue to upperValue) as a rounded bar over the groove.
class VideoSlider final : public QSlider
{
    Q_OBJECT
    Q_DISABLE_COPY(VideoSlider)

public:
    explicit VideoSlider(QWidget* parent = nullptr);

    qint64 lowerValue() const { return m_lowerValue; }
    qint64 upperValue() const { return m_upperValue; }
    void setLowerValue(qint64 value);
    void setUpperValue(qint64 value);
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
    int valueAtPointer(const QMouseEvent* event) const;

    qint64 m_lowerValue = 0;
    qint64 m_upperValue = 0;
    bool m_pressed = false;
};
