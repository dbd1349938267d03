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

    // Why the last run returned false, for the user; empty when no reason is known.
    QString failureText() const { return m_failureText; }

    // What the user is told when an output could not be written for the error number errnum.
    static QString placementFailureText(int errnum);

    // Slow work that needs neither widgets nor the database (probing the output, making a picture)
    // may leave the job's thread: a job then calls prepare() on its thread, runInBackground() on
    // the shared tool pool while the next job starts, and run() back on its thread, which finishes
    // from what the background step found. prepare() returning false fails the run like run()
    // does. Called alone, run() does all of it.
    virtual bool hasBackgroundWork() const { return false; }
    virtual bool prepare() { return true; }
    virtual void runInBackground() { }

protected:
    PostJobAction() = default;

    // Moves a finished output to its final path, which must be free. Within one file system a
    // rename; across file systems a copy to a temporary name in the final folder, renamed there
    // once complete, so a failed copy never leaves a partial file under the final name. False when
    // the file is not at its final path afterwards: the source is then left as it was and
    // failureText says why.
    bool moveOutput(const QString& from, const QString& to);
    void setFailureText(const QString& text) { m_failureText = text; }

private:
    Q_DISABLE_COPY(PostJobAction)

    QString m_failureText;
};
