#pragma once

#include <QWidget>

// Two handles that select lowerValue to upperValue inside minimum to maximum. Only handle drags
// signal (lowerValueMoved, upperValueMoved); values and ranges set by code stay silent, so an owner
// can keep it in step with other controls without feedback loops.
class RangeSlider final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(RangeSlider)

public:
    enum Option
    {
        NoHandle = 0x0,
        FirstHandle = 0x1,
        SecondHandle = 0x2,
        BothHandles = FirstHandle | SecondHandle
    };
    Q_DECLARE_FLAGS(Options, Option)

    explicit RangeSlider(QWidget* parent = nullptr);
    RangeSlider(Qt::Orientation orientation, Options options, QWidget* parent = nullptr);

    qint64 minimum() const { return m_minimum; }
    qint64 maximum() const { return m_maximum; }
    qint64 lowerValue() const { return m_lowerValue; }
    qint64 upperValue() const { return m_upperValue; }
    void setRange(qint64 minimum, qint64 maximum);
    QString toString() const;

    QSize minimumSizeHint() const override;

    // Where the handles start along the axis, in pixels.
    int lowerHandleStart() const;
    int upperHandleStart() const;
    int trackLength() const;

signals:
    void lowerValueMoved(qint64 aLowerValue);
    void upperValueMoved(qint64 aUpperValue);
    void rangeChanged(qint64 aMin, qint64 aMax);
    void mousePressed();
    void mouseReleased();

public slots:
    void setLowerValue(qint64 aLowerValue);
    void setUpperValue(qint64 aUpperValue);
    void setMinimum(qint64 aMinimum);
    void setMaximum(qint64 aMaximum);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int HandleSide = 11;
    static constexpr int EndMargin = 1;
    static constexpr int HalfHandle = HandleSide / 2;

    bool hasBothHandles() const { return (m_options & BothHandles) == BothHandles; }
    int extent() const;
    int handleStart(qint64 value) const;
    QRect handleRect(int start) const;
    qint64 valueAt(double position) const;

    qint64 m_minimum = 0;
    qint64 m_maximum = 100;
    qint64 m_lowerValue = 0;
    qint64 m_upperValue = 0;
    bool m_lowerHandlePressed = false;
    bool m_upperHandlePressed = false;
    qint64 m_span = 100;
    qint64 m_grabOffset = 0;
    Qt::Orientation m_orientation = Qt::Horizontal;
    Options m_options = BothHandles;
    bool m_pressSignalled = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RangeSlider::Options)
