/*
 * Removes the file at the stored path and reports success even when there was nothing to remove.
 */
#include "converter/media/ConvertPostJobFailedAction.h"

#include <QDebug>
#include <QFile>

ConvertPostJobFailedAction::ConvertPostJobFailedAction(const QString& tempOutputPath)
    : m_tempOutputPath(tempOutputPath)
{
}

bool ConvertPostJobFailedAction::run()
{
    QFile::remove(m_tempOutputPath);
    qDebug() << "remove temp file:" << m_tempOutputPath;
    return true;
}
