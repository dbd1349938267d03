#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The usage events of the converter rows and page. They go to GAnalytics unless a test has put its
// own receiver in place.
namespace ConverterUsageEvents {

// The bucket of a finished conversion's run time in whole seconds; the prefix names the tool.
QString elapsedEventName(qint64 seconds, const QString& prefix = QStringLiteral("Converter"));
// The bucket of a source by its size in whole MiB (the names say "duration", the buckets are sizes).
QString sourceSizeEventName(qint64 bytes, const QString& prefix = QStringLiteral("converter"));

void send(const QString& eventName);
// The events of a row's finished or failed run: its job's run time, when the job is still known,
// and its source's size, each bucket under the tool's prefix.
void sendRunEnded(int jobId, qint64 sourceBytes, const QString& elapsedPrefix = QStringLiteral("Converter"),
    const QString& sizePrefix = QStringLiteral("converter"));

using Sender = std::function<void(const QString& eventName)>;
// An empty function restores GAnalytics.
void setSender(Sender sender);

} // namespace ConverterUsageEvents
