/*
 * Pairs each program name with its place on PATH and words the pairs that have an empty path as
 * one sentence, which the header's macros use to skip or fail a test.
 */
#include "tests/fakes/RequiredTool.h"

#include <QStandardPaths>
#include <QtGlobal>

bool RequiredTool::missingToolFails()
{
    const QString ci = qEnvironmentVariable("CI").trimmed();
    return ci.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || ci == QLatin1String("1");
}

QString RequiredTool::missingPrograms(const QStringList& programs)
{
    QList<QPair<QString, QString>> located;
    for (const QString& program : programs)
        located.append({ program, QStandardPaths::findExecutable(program) });
    return missingTools(located);
}

QString RequiredTool::missingTools(const QList<QPair<QString, QString>>& located)
{
    QStringList missing;
    for (const auto& tool : located) {
        if (tool.second.isEmpty())
            missing << tool.first;
    }
    if (missing.isEmpty())
        return QString();
    // Joins all names but the last with commas, so a, b and c give "a, b and c are not installed".
    const QString names = missing.size() == 1
        ? missing.first()
        : QStringList(missing.mid(0, missing.size() - 1)).join(QLatin1String(", ")) + QLatin1String(" and ")
            + missing.last();
    return names
        + (missing.size() == 1 ? QLatin1String(" is not installed") : QLatin1String(" are not installed"));
}
