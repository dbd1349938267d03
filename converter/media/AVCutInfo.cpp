#include "AVCutInfo.h"

#include <QStringList>

#include <cmath>

namespace {

// Colon-separated fields, the last one seconds with an optional fraction; empty reads as 0.
qint64 timeTextToMsecs(const QString& text)
{
    double seconds = 0;
    const QStringList fields = text.split(QLatin1Char(':'));
    for (const QString& field : fields)
        seconds = seconds * 60 + field.trimmed().toDouble();
    return static_cast<qint64>(std::trunc(seconds * 1000));
}

} // namespace

bool AVCutInfo::hasCrop() const
{
    return width >= 1 && height >= 1 && width != frameWidth && height != frameHeight;
}

qint64 AVCutInfo::durationSeconds() const
{
    const qint64 difference = timeTextToMsecs(endTime) - timeTextToMsecs(startTime);
    const qint64 seconds = difference / 1000;
    return difference >= 1 && seconds == 0 ? 1 : seconds;
}
