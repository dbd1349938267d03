/*
 * Looks up a failed job's reason and presents it on a label or in a message box. Callers fetch the
 * text with reason() and pass it on; an empty text is the shared sign for "no reason known".
 */
#include "converter/tools/common/JobFailureNotice.h"

#include "common/core/DeploymentSettings.h"
#include "converter/app/UrlConfig.h"
#include "converter/media/AbstractJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/MessageDialog.h"

#include <QLabel>
#include <QUrl>

namespace JobFailureNotice {

QString reason(int jobId)
{
    const AbstractJob* job = JobManager::instance()->findJob(jobId);
    return job ? job->failureReason() : QString();
}

void showOn(QLabel* label, const QString& reason)
{
    if (reason.isEmpty())
        return;
    // The label gets one line: "Disk full\nKept in /tmp" shows as "Disk full >", and the tip holds
    // both lines.
    label->setText(reason.section(QLatin1Char('\n'), 0, 0) + QStringLiteral(" >"));
    label->setToolTip(reason);
}

bool tell(const QString& reason, QWidget* window)
{
    if (reason.isEmpty())
        return false;
    MessageDialog::information(reason, window);
    return true;
}

void tellOrPlead(const QString& reason, const QString& plea, QWidget* window)
{
    if (tell(reason, window))
        return;
    // The address comes from the deployment settings and is escaped, because it is placed inside
    // markup.
    const QString address = DeploymentSettings::instance().value(QStringLiteral("supportEmail"));
    MessageDialog::urlMessage(plea + QStringLiteral("<u>") + address.toHtmlEscaped() + QStringLiteral("</u>"),
        QUrl(UrlConfig::instance()->emailClientUrl()), window);
}

} // namespace JobFailureNotice
