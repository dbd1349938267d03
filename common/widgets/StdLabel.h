#pragma once

#include <QLabel>

// A label that reports every mouse release as a click, whatever the button and wherever it ends.
class StdLabel final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY(StdLabel)

public:
    explicit StdLabel(QWidget* parent = nullptr);

signals:
    void sClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
