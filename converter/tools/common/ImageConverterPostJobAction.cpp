/*
 * Finishes an image conversion: it works out the final name, moves the temporary output there,
 * then updates the row's item, the history and the recent formats, in that order. The move comes
 * before all of these, so a failed move leaves them untouched.
 */
#include "converter/tools/common/ImageConverterPostJobAction.h"

#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/app/Utils.h"
#include "converter/tools/common/ImageConverterListWidgetItem.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

// A local static exists from its first use on, so a recorder can be set at any time during
// start-up.
ImageConverterPostJobAction::RecentFormatRecorder& recentFormatRecorder()
{
    static ImageConverterPostJobAction::RecentFormatRecorder recorder;
    return recorder;
}

} // namespace

ImageConverterPostJobAction::ImageConverterPostJobAction(
    const QString& tempOutputPath, ImageConverterListWidgetItem* item, const QString& extensionOverride)
    : m_tempOutputPath(tempOutputPath)
    , m_extensionOverride(extensionOverride)
    , m_item(item)
{
}

void ImageConverterPostJobAction::setRecentFormatRecorder(RecentFormatRecorder recorder)
{
    recentFormatRecorder() = std::move(recorder);
}

bool ImageConverterPostJobAction::run()
{
    if (!m_item)
        return false;
    // Without an override the temporary file's last suffix decides.
    const QString extension
        = m_extensionOverride.isEmpty() ? QFileInfo(m_tempOutputPath).suffix() : m_extensionOverride;
    // The field holds the typed name, or after an earlier conversion of the row that conversion's
    // final path, whose file name is then the name to use again.
    QString name = m_item->outputFilePath();
    // "/out/cat.v2.png" gives "cat.v2": only the last suffix goes, and the extension is added anew
    // below.
    if (QDir::isAbsolutePath(name))
        name = QFileInfo(name).completeBaseName();
    // Without a typed name the output is called after its source.
    if (name.isEmpty())
        name = QFileInfo(m_item->filePath()).completeBaseName();
    const QString finalPath = QFileInfo(uniqueFilePath(StoragePath::instance()->storagePath()
                                            + sanitizeFileName(name) + QLatin1Char('.') + extension))
                                  .absoluteFilePath();
    if (!moveOutput(m_tempOutputPath, finalPath))
        return false;
    // From here on the field holds an absolute path, which the next run recognises above.
    m_item->setOutputFilePath(finalPath);

    Database::ConvertHistoryItem record;
    record.date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    record.src_path = m_item->filePath();
    record.dest_path = finalPath;
    record.convert_type = static_cast<Database::ConvertType>(m_item->kind());
    record.duration = 0;
    record.thumbnail = m_item->thumbnail();
    record.resolution = m_item->outputResolutionText();
    Database::instance()->insertConvertHistory(record);
    // An empty std::function tests false, so nothing is called while no recorder is set.
    if (const RecentFormatRecorder& recorder = recentFormatRecorder())
        recorder(m_item->outputFormat());
    return true;
}
