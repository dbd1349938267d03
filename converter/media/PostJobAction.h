#pragma once

#include <QString>
#include <QtGlobal>

// Work a job does once when its process ends: the success action after a completed run, the
// failure action after a failed or stopped run. The job owns its actions.
class PostJobAction
{
public:
    virtual ~PostJobAction();

    // Returns false when the action could not do its work. A success action that returns false
    // turns the run into a failure, so a missing output is never announced as completed.
    virtual bool run() = 0;

protected:
    PostJobAction() = default;

    // Moves a finished output to its final path: a rename, else a copy and a removal (another
    // file system). False when the file is not at its final path afterwards; the source is then
    // left as it was.
    static bool moveOutput(const QString& from, const QString& to);

private:
    Q_DISABLE_COPY(PostJobAction)
};
