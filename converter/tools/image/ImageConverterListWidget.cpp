/*
 * Hands a newly chosen format to the list's rows, going by the state of each row's job in
 * JobManager.
 */
#include "converter/tools/image/ImageConverterListWidget.h"

#include "converter/media/JobManager.h"
#include "converter/tools/common/ImageConverterListWidgetItem.h"
#include "converter/tools/image/ImageConverterListItemWidget.h"

ImageConverterListWidget::ImageConverterListWidget(QWidget* parent)
    : AVConverterListWidget(parent)
{
}

void ImageConverterListWidget::setOutputFormatToIdleItems(const ImageOutputFormat& format)
{
    for (int i = 0; i < count(); ++i) {
        auto* entry = dynamic_cast<ImageConverterListWidgetItem*>(item(i));
        auto* row = qobject_cast<ImageConverterListItemWidget*>(itemWidget(item(i)));
        // Either cast can give null, for instance while an item is in the list but has no row
        // widget yet; such entries are passed over.
        if (!entry || !row)
            continue;
        const AbstractJob* job = JobManager::instance()->findJob(row->jobId());
        if (job
            && (job->state() == AbstractJob::Queued || job->state() == AbstractJob::Running
                || job->state() == AbstractJob::Completed))
            continue;
        entry->setOutputFormat(format);
        // The item must hold the new format before the row is handed it again.
        row->setItem(entry);
    }
}
