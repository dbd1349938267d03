/*
 * Sorts a conversion's run time and source size into named buckets; sendRunEnded passes both names
 * through send, which hands them to the replaceable receiver or to GAnalytics.
 */
#include "converter/tools/converter/ConverterUsageEvents.h"

#include "common/core/GAnalytics.h"
#include "converter/media/JobManager.h"

#include <QElapsedTimer>

namespace ConverterUsageEvents {

namespace {

// Empty until setSender fills it; the returned reference lets setSender assign in place.
Sender& currentSender()
{
    static Sender sender;
    return sender;
}

} // namespace

QString elapsedEventName(qint64 seconds, const QString& prefix)
{
    // Upper bounds are exclusive: 5 seconds gives "_count_5_10", while 0 still falls into
    // "_count_1_5".
    if (seconds < 5)
        return prefix + QStringLiteral("_count_1_5");
    if (seconds < 10)
        return prefix + QStringLiteral("_count_5_10");
    if (seconds < 50)
        return prefix + QStringLiteral("_count_10_50");
    if (seconds < 100)
        return prefix + QStringLiteral("_count_50_100");
    return prefix + QStringLiteral("_count_100_more");
}

QString sourceSizeEventName(qint64 bytes, const QString& prefix)
{
    // Division drops the remainder, so one byte under 60 MiB counts as 59 and stays in the first
    // bucket.
    const qint64 mebibytes = bytes / 1024 / 1024;
    if (mebibytes < 60)
        return prefix + QStringLiteral("_file_duration_1_60");
    if (mebibytes < 600)
        return prefix + QStringLiteral("_file_duration_60_600");
    if (mebibytes < 1800)
        return prefix + QStringLiteral("_file_duration_600_1800");
    return prefix + QStringLiteral("_file_duration_1800_more");
}

void send(const QString& eventName)
{
    if (const Sender& sender = currentSender())
        sender(eventName);
    else
        GAnalytics::instance()->sendEvent(eventName);
}

void sendRunEnded(int jobId, qint64 sourceBytes, const QString& elapsedPrefix, const QString& sizePrefix)
{
    if (const AbstractJob* job = JobManager::instance()->findJob(jobId)) {
        const QElapsedTimer timer = job->elapsedTimer();
        // An unstarted timer has no meaningful elapsed time, so the run-time event is skipped.
        if (timer.isValid())
            send(elapsedEventName(timer.elapsed() / 1000, elapsedPrefix));
    }
    // Needs no job, so it is sent even when the lookup finds none.
    send(sourceSizeEventName(sourceBytes, sizePrefix));
}

void setSender(Sender sender)
{
    currentSender() = std::move(sender);
}

} // namespace ConverterUsageEvents
