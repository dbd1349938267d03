/*
 * Counts timer ticks up to a cap and reports percentages.
 */
#include "common/core/StepProgress.h"

StepProgress::StepProgress(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &StepProgress::step);
}

void StepProgress::start()
{
    m_timer.start();
}

void StepProgress::stop()
{
    // The count stays, so a later start() continues from it.
    m_timer.stop();
}

void StepProgress::step()
{
    m_steps = qMin(m_steps + 1, 10);
    emit sProgress(percent());
}
