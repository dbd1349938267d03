/*
 * Looks icons up by path in one process-wide hash, filled on first use; callers get QIcon copies
 * that share the same picture data.
 */
#include "converter/tools/common/SharedIcons.h"

#include <QAbstractButton>
#include <QHash>

namespace SharedIcons {

QIcon icon(const QString& resourcePath)
{
    static QHash<QString, QIcon> icons;
    auto found = icons.constFind(resourcePath);
    if (found == icons.constEnd())
        found = icons.insert(resourcePath, QIcon(resourcePath));
    return *found;
}

void set(QAbstractButton* button, const QString& resourcePath)
{
    button->setIcon(icon(resourcePath));
}

} // namespace SharedIcons
