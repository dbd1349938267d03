#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The usage events of the converter rows and page. They go to GAnalytics unless a test has put its
// own receiver in place.
namespace ConverterUsageEvents {

// The bucket of a finished conversion's run time in whole seconds.
QString elapsedEventName(qint64 seconds);
// The bucket of a source by its size in whole MiB (the names say "duration", the buckets are sizes).
QString sourceSizeEventName(qint64 bytes);

void send(const QString& eventName);

using Sender = std::function<void(const QString& eventName)>;
// An empty function restores GAnalytics.
void setSender(Sender sender);

} // namespace ConverterUsageEvents
