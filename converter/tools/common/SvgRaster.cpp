#include "converter/tools/common/SvgRaster.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace SvgRaster {

namespace {

// A drawing without a size of its own gets this one; larger ones are kept within the limit.
constexpr int FallbackSide = 512;
constexpr int MaxSide = 8192;

} // namespace

bool isSvg(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

bool renderToPng(const QString& svgPath, const QString& pngPath)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return false;
    QSize size = renderer.defaultSize();
    if (size.width() < 1 || size.height() < 1)
        size = QSize(FallbackSide, FallbackSide);
    if (size.width() > MaxSide || size.height() > MaxSide)
        size.scale(MaxSide, MaxSide, Qt::KeepAspectRatio);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        renderer.render(&painter);
    }
    return picture.save(pngPath, "PNG");
}

} // namespace SvgRaster
