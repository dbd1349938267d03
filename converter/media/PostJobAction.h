#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>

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
    // After a run() that returned true, on the job's thread and only while the job that ran the
    // action still stands: updates what the job was made for (a row), which may go with the job.
    virtual void finishOwner() { }

    // From any thread: the background work ends early (the program closes). A check that is
    // stopped judges nothing, and a copy that is stopped leaves the output where it waited.
    void requestStop() { m_stopRequested = true; }

    // Tests hold a placement here, on the placing thread, just before the output is put at target:
    // to make two placements meet, or to stand for a network share that hangs. Null by default.
    using PlacementSeam = void (*)(const QString& target);
    static void setPlacementSeam(PlacementSeam seam);

protected:
    PostJobAction() = default;

    // Moves a finished output to its final path, which must be free; a file there is never
    // replaced. Within one file system a rename; across file systems a copy into the final folder
    // that has no name there until it is complete (a hidden part file where the file system cannot
    // make nameless ones), so a failed copy never leaves a partial file under the final name, and
    // the source goes only once the folder holding the new name is synced. Meanwhile a temporary
    // output waits under its kept name (AbstractJob::keptPathOf), which the next start's clean-up
    // passes by, so a run killed during the copy still has its one whole copy. False when the file
    // is not at its final path afterwards: the source is then left as it was, or under its kept
    // name when the copy was stopped, and failureText says why.
    bool moveOutput(const QString& from, const QString& to);
    // As moveOutput, to the first name of nameAt(0), nameAt(1), ... that is free when the output is
    // put there: a name another placement takes at the same moment, in this process or another,
    // makes it go on to the next, also after a whole copy to another file system. nameAt returns
    // empty past its last name. Returns the final path, or empty when the output was not placed.
    QString placeOutput(const QString& from, const std::function<QString(int n)>& nameAt);
    void setFailureText(const QString& text) { m_failureText = text; }
    const std::atomic<bool>& stopFlag() const { return m_stopRequested; }

private:
    Q_DISABLE_COPY(PostJobAction)

    QString m_failureText;
    std::atomic<bool> m_stopRequested { false };
};
