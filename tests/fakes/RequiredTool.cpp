#include "tests/fakes/RequiredTool.h"

#include <QtGlobal>

bool RequiredTool::missingToolFails()
{
    const QString ci = qEnvironmentVariable("CI").trimmed();
    return ci.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || ci == QLatin1String("1");
}
