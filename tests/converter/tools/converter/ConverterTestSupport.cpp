/*
 * Finds the page's list by its object name and points both usage-event senders at one recorder.
 */
#include "tests/converter/tools/converter/ConverterTestSupport.h"

#include "converter/media/ConvertArgs.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/converter/ConverterUsageEvents.h"

#include <QWidget>

namespace ConverterTestSupport {

AVConverterListWidget* listOf(QWidget* page)
{
    return page->findChild<AVConverterListWidget*>(QStringLiteral("avconverterListWidget"));
}

void recordUsageEvents(QStringList* events)
{
    // Captures only the pointer, so the list must stay alive until another call replaces the
    // senders.
    const auto record = [events](const QString& event) {
        if (events)
            events->append(event);
    };
    ConverterUsageEvents::setSender(record);
    setUsageEventSender(record);
}

} // namespace ConverterTestSupport
