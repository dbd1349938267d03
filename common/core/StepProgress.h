#pragma once

#include <QObject>
#include <QTimer>

// The bar of a check that waits for an answer without knowing how long it takes: ten steps of ten
// percent, one a second once started, and then full until the answer comes.
class StepProgress final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(StepProgress)

public:
    explicit StepProgress(QObject* parent = nullptr);

    void start();
    void stop();
    // One step further (the timer takes one a second); a full bar stays full.
    void step();
    int percent() const { return m_steps * 10; }

signals:
    void sProgress(int percent);

private:
    QTimer m_timer;
    int m_steps = 0;
};
