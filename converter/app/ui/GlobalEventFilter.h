#pragma once

#include <QObject>

class QMouseEvent;

// Application-wide filter that reports every mouse move and lets it pass on.
class GlobalEventFilter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(GlobalEventFilter)

public:
    static GlobalEventFilter* instance();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sMouseMove(QMouseEvent* event);

private:
    GlobalEventFilter();
    ~GlobalEventFilter() override;
};
