#include "PostJobAction.h"

#include <QDebug>
#include <QFile>

PostJobAction::~PostJobAction() = default;

bool PostJobAction::moveOutput(const QString& from, const QString& to)
{
    if (from == to)
        return QFile::exists(to);
    if (QFile::rename(from, to))
        return true;
    if (!QFile::copy(from, to)) {
        qWarning() << "could not move" << from << "to" << to;
        return false;
    }
    // The copy is in place; a temporary left behind is cleaned up with its job.
    QFile::remove(from);
    return true;
}
