#pragma once

#include <QString>

// ImageMagick's own SVG reader draws through its MVG coder, which the restrictive policy forbids,
// so SVG sources are drawn here (at their own size, on transparency) into a PNG that convert and
// identify then read.
namespace SvgRaster {

// False, writing nothing, when the file is not a drawable SVG.
bool renderToPng(const QString& svgPath, const QString& pngPath);
bool isSvg(const QString& path);

} // namespace SvgRaster
