#pragma once

#include "converter/media/PostJobAction.h"

#include <QString>

// Deletes the temporary output of a job that failed or was stopped.
class ConvertPostJobFailedAction final : public PostJobAction
{
public:
    explicit ConvertPostJobFailedAction(const QString& tempOutputPath);

    bool run() override;

private:
    QString m_tempOutputPath;
};
