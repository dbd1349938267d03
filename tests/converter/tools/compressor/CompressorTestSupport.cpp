/*
 * Builds what the compressor tests start from: the list found inside a page, a recorder for usage
 * events, and list entries with made-up probe results, so that no real media is needed for them.
 */
#include "tests/converter/tools/compressor/CompressorTestSupport.h"

#include "converter/app/Database.h"
#include "converter/media/ConvertArgs.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/compressor/AVCompressorListWidget.h"
#include "converter/tools/converter/ConverterUsageEvents.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace CompressorTestSupport {

AVCompressorListWidget* listOf(QWidget* page)
{
    return page->findChild<AVCompressorListWidget*>(QStringLiteral("listwidget_compressor"));
}

void recordUsageEvents(QStringList* events)
{
    const auto record = [events](const QString& event) {
        // The pointer is captured, so a list passed in must live as long as events can arrive;
        // null drops them.
        if (events)
            events->append(event);
    };
    ConverterUsageEvents::setSender(record);
    setUsageEventSender(record);
}

std::unique_ptr<AVConverterListWidgetItem> makeItem(const QString& path, qint64 bytes, double seconds,
    int width, int height, int videoRate, int audioRate)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // Gives the file its size without writing content; the probe values below are what
        // describe it as media.
        file.resize(bytes);
        file.close();
    }
    auto item = std::make_unique<AVConverterListWidgetItem>(Database::Compressor);
    item->setFilePath(path);
    ProbeResult probe;
    probe.duration = seconds;
    probe.video.present = width > 0;
    probe.video.width = width;
    probe.video.height = height;
    probe.video.bitRate = videoRate;
    probe.audio.present = true;
    probe.audio.codecName = QStringLiteral("aac");
    probe.audio.bitRate = audioRate;
    probe.audio.sampleRate = 44100;
    item->setMediaInfo(probe);
    // Comes after setMediaInfo, since isVideo is asked here. The suffix is lowercased: "film.MP4"
    // gives "mp4".
    AVOutputFormat format = item->outputFormat();
    format.mediaType = item->isVideo() ? 1 : 0;
    format.suffix = QFileInfo(path).suffix().toLower();
    item->setOutputFormat(format);
    return item;
}

} // namespace CompressorTestSupport
