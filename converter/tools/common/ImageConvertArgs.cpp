/*
 * Puts together the argument list that turns one image row into its output file, in the order
 * source, resize, canvas options, output.
 */
#include "converter/tools/common/ImageConvertArgs.h"

#include "converter/media/ImageConvertJob.h"
#include "converter/tools/common/ImageConverterListWidgetItem.h"

QStringList buildImageConvertArgs(const ImageConverterListWidgetItem& item, const QString& output)
{
    // A raster drawn from the source takes precedence over the source file.
    QString input = ImageConvertJob::coderPath(
        item.sourceRaster().isEmpty() ? item.filePath() : item.sourceRaster());
    // The index picks the first image of the file.
    if (item.isPsdToNonPsd() || item.isGifToNonGif())
        input += QStringLiteral("[0]");
    const QSize size = item.outputSize();
    // A plain geometry keeps the proportions: 800x600 resized to 64x64 gives 64x48, which the icon
    // branch then extends to the full 64x64.
    const QString geometry = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    QStringList args { input, QStringLiteral("-verbose"), QStringLiteral("-resize"), geometry };
    if (item.isIcoOutput()) {
        args << QStringLiteral("-background") << QStringLiteral("transparent") << QStringLiteral("-gravity")
             << QStringLiteral("center") << QStringLiteral("-extent") << geometry;
    } else if (item.isPngToNonPng()) {
        args << QStringLiteral("-background") << QStringLiteral(" white") << QStringLiteral("-flatten");
    }
    args << ImageConvertJob::coderPath(output);
    return args;
}
