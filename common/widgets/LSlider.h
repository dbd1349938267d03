#pragma once

#include <QSlider>

// A slider that reports, on mouse release, the value under the pointer so that its owner can jump
// there; it does not change its own value.
class LSlider final : public QSlider
{
    Q_OBJECT
    Q_DISABLE_COPY(LSlider)

public:
    explicit LSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    explicit LSlider(QWidget* parent = nullptr);

signals:
    void clickvValueChanged(int val);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
