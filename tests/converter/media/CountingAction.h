#pragma once

#include "converter/media/PostJobAction.h"

// A post-job action that only counts its runs, for tests of the job queue and the image job.
class CountingAction final : public PostJobAction
{
public:
    explicit CountingAction(int* runs)
        : m_runs(runs)
    {
    }

    bool run() override
    {
        ++*m_runs;
        return true;
    }

private:
    int* m_runs;
};
