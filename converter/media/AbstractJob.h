#pragma once

#include "platform/system/BoundProcess.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class PostJobAction;
class QDeadlineTimer;

// One external-tool run: a child process with a process-wide id, a state, progress in percent, a
// log of what the tool wrote, a run timer and two owned post-job actions (one for success, one for
// failure or stop). Used on the thread that created it.
class AbstractJob : public BoundProcess
{
    Q_OBJECT
    Q_DISABLE_COPY(AbstractJob)

public:
    enum JobState
    {
        New = 0,
        Queued = 1,
        Running = 2,
        Completed = 3,
        Failed = 4,
        Stopped = 5,
    };
    Q_ENUM(JobState)

    // The log stops growing at this many characters; the job itself goes on.
    static constexpr int MaxLogLength = 100 * 1024 * 1024;

    explicit AbstractJob(const QString& objectName);
    ~AbstractJob() override;

    int jobId() const { return m_jobId; }
    AbstractJob::JobState state() const { return m_state; }
    void setQueued();

    // The job takes ownership; the previous action is deleted, null clears it.
    void setPostJobAction(PostJobAction* action);
    void setPostJobFailedAction(PostJobAction* action);

    // For short jobs a caller waits for: their child runs above normal priority, others below.
    void setHighPriority(bool high = true);

    QString log() const { return m_log; }
    void appendLog(const QString& text);
    QElapsedTimer elapsedTimer() const { return m_runTimer; }

    // The temporary output that must not outlive a failed, stopped or destroyed job: the object
    // name when it holds ".pending", unless the job had to keep its output.
    QString temporaryOutputPath() const;
    // Outputs that jobs of this process could not put in place; clean-ups of the temporary
    // folder must leave them alone so no converted file is lost.
    static QStringList keptOutputs();
    // The outputs in folder that a run of this process or of an earlier one kept this way: they
    // stay until the user has dealt with them.
    static QStringList keptOutputsIn(const QString& folder);
    // Removes the temporary outputs in folder: at start they can only be those of a run that died.
    static void removeDeadRunOutputs(const QString& folder);
    // The name a temporary output is kept under (in its folder, no longer read as temporary);
    // path itself when it is no temporary output.
    static QString keptPathOf(const QString& path);
    // Why the run failed, for the user, where it is known: its output could not be placed, a
    // source file is gone, or its tool is missing or did not start. Empty otherwise.
    QString failureReason() const { return m_failureReason; }

    // The files the run reads; a failed run whose source is gone says so.
    void setSourceFiles(const QStringList& paths);

    // What the user is told when a tool could not write its output in the working folder, for the
    // error number the system gave; the folder is named on the second line.
    static QString workingFolderFailureText(const QString& folder, int errnum);
    // Why files cannot be made in folder now (a read-only or full file system), as an error
    // number; 0 when nothing shows it.
    static int folderWriteRefusal(const QString& folder);

    // The process has ended and the success action's background work runs: the job still reads
    // Running, but it no longer takes a running place in the queue.
    bool isFinishing() const { return m_finishing; }
    // Program close, in three steps that each take all finishing jobs before the next. finishNow
    // lets the background work of a finishing job run until deadline and, when it has ended, files
    // what it did on this thread and returns true; the job then ends as it would have (an output it
    // could not place is kept). stopFinishing asks the work to stop. leaveFinishing gives up on
    // work that still runs: the quit does not wait for it, and the output stays kept, named at the
    // next start.
    bool finishNow(const QDeadlineTimer& deadline);
    void stopFinishing();
    void leaveFinishing();

signals:
    void jobStateChanged(int jobId, AbstractJob::JobState state);
    // The process ended well and the success action went on in the background.
    void finishingStarted(int jobId);
    void progressUpdated(double percent);

public slots:
    // Subclasses launch their process in their override and call this bookkeeping part.
    virtual void start();
    virtual void stop();

protected slots:
    virtual void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onFinished(int exitCode);
    virtual void onReadyRead();
    virtual void onStarted();

protected:
    void setState(AbstractJob::JobState state);
    // The program the job runs, as the user knows it ("ffmpeg"), for the messages about it.
    void setToolName(const QString& name) { m_toolName = name; }

    // The complete lines that have arrived on the current read channel, each ended by one "\n".
    // Both "\n" and "\r" end a line (ffmpeg ends its status lines with "\r"); an unfinished last
    // line waits for the next read.
    QStringList readLines();
    // The system's error text ("No space left on device") when the line says the tool could not
    // write its output, else empty. A run whose tool names such a refusal of its storage fails
    // whatever its exit status: the output it left is not whole.
    virtual QString writeErrorIn(const QString& line) const;

    // Disconnects every signal of the job and ends a child that still runs, so that nothing is
    // written or delivered while the object is torn down. Subclasses call it first in their
    // destructor, before they delete their temporary output.
    void endProcess();
    // Deletes the temporary output (see temporaryOutputPath) when it exists; subclasses call it
    // in their destructor once endProcess has ended the child, which could otherwise write it anew.
    void removeTemporaryOutput();

private:
    struct FinishingRun;

    // Renames a temporary output that must stay so it no longer reads as temporary; returns where
    // it is now.
    static QString keepOutput(const QString& path);
    void onErrorOccurred(QProcess::ProcessError error);
    bool runAction(PostJobAction* action, const char* what);
    // Runs the success action's background part on the tool pool; false when the action has none
    // or the job cannot wait for it, and the action is then run at once.
    bool finishInBackground(const QString& elapsed);
    void completeRun(bool placed, const QString& elapsed, const QString& failureText);
    // The success action's last step on the job's thread, once; the job ends unless it was
    // stopped or removed meanwhile.
    void finishRun(const std::shared_ptr<FinishingRun>& run);
    // Why a run failed, as far as the job can tell, or empty.
    QString knownFailureCause() const;

    QElapsedTimer m_runTimer;
    QString m_log;
    PostJobAction* m_successAction = nullptr;
    PostJobAction* m_failureAction = nullptr;
    JobState m_state = New;
    int m_jobId;
    bool m_highPriority = false;
    bool m_keepOutput = false;
    QString m_failureReason;
    // Why the last launch failed; empty when the child started.
    QString m_startFailure;
    // The first write error the tool named for its output in this run.
    QString m_writeError;
    QString m_toolName;
    QStringList m_sourceFiles;
    QByteArray m_pendingOutput;
    bool m_skipLineFeed = false;
    bool m_finishing = false;
    std::shared_ptr<FinishingRun> m_finishingRun;
};
