/*
 * Keeps one source file's probe, cut and output format, and derives from them the row's texts, the
 * capped output size and whether a stream copy may be tried. The source size comes from the probe,
 * so setMediaInfo has to run before limitOutputResolution, the resolution texts or canStreamCopy
 * can give a useful answer. Apart from setMediaInfo, which also resets the cut, the setters store
 * one value and recalculate nothing. limitOutputResolution therefore has to be called again after
 * a new format is set.
 */
#include "converter/tools/common/AVConverterListWidgetItem.h"

#include "converter/app/Database.h"
#include "converter/app/SupportedFormats.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace {

// The trigger sizes are compared with the source, the cap sizes with the output picture.
constexpr int CapTriggerWidth = 3840;
constexpr int CapTriggerHeight = 2160;
constexpr int CapLongSide = 1920;
constexpr int CapShortSide = 1080;

QString noneText()
{
    return QCoreApplication::translate("AVConverterListWidgetItem", "None");
}

bool hasSuffixIn(const QString& path, const QStringList& extensions)
{
    // The suffix is what follows the last dot, in lower case ("Clip.MP4" gives "mp4"), so the
    // lists match only through lower-case entries.
    return extensions.contains(QFileInfo(path).suffix().toLower());
}

QString sizeText(int width, int height)
{
    return QStringLiteral("%1*%2").arg(width).arg(height);
}

// The largest even size of the same shape that fits the box; a size that fits already is kept.
QSize fitInside(int width, int height, int boxWidth, int boxHeight)
{
    if (width <= boxWidth && height <= boxHeight)
        return QSize(width, height);
    // The tighter side sets the scale for both. 4096 x 2160 in a 1920 x 1080 box gives 0.46875, so
    // 1920 x 1012.5; the height rounds to 1013 and clearing the lowest bit makes it 1012.
    const double scale = qMin(double(boxWidth) / width, double(boxHeight) / height);
    const int fittedWidth = qMin(boxWidth, qRound(width * scale)) & ~1;
    const int fittedHeight = qMin(boxHeight, qRound(height * scale)) & ~1;
    // A very long, thin picture could round down to 0 on its short side, which a format reads as
    // "keep the source size".
    return QSize(qMax(2, fittedWidth), qMax(2, fittedHeight));
}

} // namespace

AVConverterListWidgetItem::AVConverterListWidgetItem(int kind)
    : m_kind(kind)
{
}

AVConverterListWidgetItem::AVConverterListWidgetItem(const QString& filePath, int kind)
    : m_kind(kind)
    , m_filePath(filePath)
{
}

void AVConverterListWidgetItem::setThumbnail(const QPixmap& thumbnail)
{
    m_thumbnail = thumbnail;
}

void AVConverterListWidgetItem::setFilePath(const QString& path)
{
    m_filePath = path;
}

void AVConverterListWidgetItem::setOutputFileName(const QString& name)
{
    m_outputFileName = name;
}

void AVConverterListWidgetItem::setOutputFilePath(const QString& path)
{
    m_outputFilePath = path;
}

void AVConverterListWidgetItem::setOutputFormat(const AVOutputFormat& format)
{
    m_outputFormat = format;
}

void AVConverterListWidgetItem::setCutInfo(const AVCutInfo& cutInfo)
{
    m_cutInfo = cutInfo;
}

void AVConverterListWidgetItem::setMediaInfo(const ProbeResult& mediaInfo)
{
    m_mediaInfo = mediaInfo;
    // The new cut replaces the old one whole, so a cut meant for this source must be set after its
    // probe.
    AVCutInfo cut;
    cut.sourceVideoWidth = mediaInfo.video.width;
    cut.sourceVideoHeight = mediaInfo.video.height;
    m_cutInfo = cut;
}

qint64 AVConverterListWidgetItem::duration() const
{
    return static_cast<qint64>(m_mediaInfo.duration);
}

void AVConverterListWidgetItem::limitOutputResolution()
{
    // Works on a copy of the format; width and height refer into it, and the copy is stored at the
    // end.
    AVOutputFormat format = m_outputFormat;
    int& width = format.video.width;
    int& height = format.video.height;
    const int sourceWidth = videoWidth();
    const int sourceHeight = videoHeight();
    if (m_kind == Database::ToGif) {
        // Strictly larger, unlike the branch below: a GIF from exactly 3840 x 2160 is left alone.
        // Each side is then judged by itself, so 4096 x 2160 with no size chosen becomes 409 x
        // 216, while a chosen width of 1920 or less stays.
        if (sourceWidth > CapTriggerWidth || sourceHeight > CapTriggerHeight) {
            if (width == 0 || width > CapLongSide)
                width = sourceWidth / 10;
            if (height == 0 || height > CapShortSide)
                height = sourceHeight / 10;
        }
    } else if (sourceWidth >= CapTriggerWidth || sourceHeight >= CapTriggerHeight) {
        const int pictureWidth = width > 0 ? width : sourceWidth;
        const int pictureHeight = height > 0 ? height : sourceHeight;
        // The box turns with the output picture, so 2160 x 3840 becomes 1080 x 1920.
        const bool upright = pictureHeight > pictureWidth;
        const QSize fitted = fitInside(pictureWidth, pictureHeight, upright ? CapShortSide : CapLongSide,
            upright ? CapLongSide : CapShortSide);
        // Written only when the size shrinks, so a chosen 1280 x 720 stays as it is and a side
        // left at 0 is not replaced by the source's number.
        if (fitted != QSize(pictureWidth, pictureHeight)) {
            width = fitted.width();
            height = fitted.height();
        }
    }
    setOutputFormat(format);
}

bool AVConverterListWidgetItem::isVideo() const
{
    return m_mediaInfo.video.present && hasSuffixIn(m_filePath, supportedVideoExtensions());
}

bool AVConverterListWidgetItem::isAudio() const
{
    return m_mediaInfo.audio.present && hasSuffixIn(m_filePath, supportedAudioExtensions());
}

QString AVConverterListWidgetItem::sourceResolutionText() const
{
    if (videoWidth() != 0 && videoHeight() != 0)
        return sizeText(videoWidth(), videoHeight());
    return noneText();
}

QString AVConverterListWidgetItem::outputResolutionText() const
{
    if (m_outputFormat.mediaType == 0)
        return noneText();
    int width = m_outputFormat.video.width;
    int height = m_outputFormat.video.height;
    // One side at 0 is enough to show the source's size for both.
    if (width == 0 || height == 0) {
        width = videoWidth();
        height = videoHeight();
    }
    return sizeText(width, height);
}

QString AVConverterListWidgetItem::audioInfoText() const
{
    // A figure the probe could not give is left out rather than shown as 0 (Matroska streams
    // often state no rate of their own).
    QStringList parts;
    if (!audioCodec().isEmpty())
        parts << audioCodec();
    // bitrateText divides in whole numbers, so anything below 1000 would read "0kbps".
    if (audioBitrate() >= 1000)
        parts << audioBitrateText();
    if (audioSampleRate() > 0)
        parts << QStringLiteral("%1Hz").arg(audioSampleRate());
    return parts.join(QLatin1Char(' '));
}

QString AVConverterListWidgetItem::bitrateText(int bitsPerSecond)
{
    return QStringLiteral("%1kbps").arg(bitsPerSecond / 1000);
}

bool AVConverterListWidgetItem::canStreamCopy() const
{
    const VideoFormat& video = m_outputFormat.video;
    // A side of 0 keeps the source's and passes. A size reduced by limitOutputResolution, such as
    // 1920 for a 3840 source, differs and rules the copy out.
    if (video.width != 0 && video.width != videoWidth())
        return false;
    if (video.height != 0 && video.height != videoHeight())
        return false;
    if (m_outputFormat.mediaType == 0)
        return false;
    const QString source = QFileInfo(m_filePath).suffix().toLower();
    const QString output = m_outputFormat.suffix.toLower();
    if (source == QLatin1String("ogv") && output == QLatin1String("mov"))
        return false;
    if (supportedAudioExtensions().contains(source) && m_outputFormat.mediaType == 1)
        return false;
    if (source == QLatin1String("flv") && output == QLatin1String("f4v"))
        return false;
    if (output == QLatin1String("mpg"))
        return false;
    // A copy passes the streams through untouched, so it would silently drop a crop or an effect.
    const AVAudioEffects& effects = m_cutInfo.effects;
    if (m_cutInfo.hasCrop() || effects.trim || effects.fadeIn || effects.fadeOut || effects.changeSpeed
        || effects.changeVolume || effects.reverse || effects.normalize)
        return false;
    return true;
}

void AVConverterListWidgetItem::swap(AVConverterListWidgetItem* a, AVConverterListWidgetItem* b)
{
    // The copy constructor is deleted, so the temporary is built empty and then assigned; its kind
    // 0 is overwritten at once. Only contents change places: both items keep their position in the
    // list, and a pointer held to one of them now finds the other's values.
    AVConverterListWidgetItem temporary(0);
    temporary = *a;
    *a = *b;
    *b = temporary;
}
