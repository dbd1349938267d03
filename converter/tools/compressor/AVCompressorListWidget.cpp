/*
 * Reaches the compressor's rows through the widget set on each list entry, to pass a setting to
 * rows without a job and to tell which kinds of media are listed. Removal runs through the shared
 * list, then hands hover and selection to the row that follows.
 */
#include "converter/tools/compressor/AVCompressorListWidget.h"

#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/compressor/AVCompressorListItemWidget.h"

#include <QEvent>

AVCompressorListWidget::AVCompressorListWidget(QWidget* parent)
    : AVConverterListWidget(parent)
{
}

int AVCompressorListWidget::setCompressSettingToIdleItems(const CompressSetting& setting)
{
    for (int i = 0; i < count(); ++i) {
        auto* row = qobject_cast<AVCompressorListItemWidget*>(itemWidget(item(i)));
        if (row && !JobManager::instance()->findJob(row->jobId()))
            row->setCompressSetting(setting);
    }
    return count();
}

int AVCompressorListWidget::mediaMix() const
{
    bool video = false;
    bool audio = false;
    for (int i = 0; i < count(); ++i) {
        const auto* entry = dynamic_cast<const AVConverterListWidgetItem*>(item(i));
        if (!entry)
            continue;
        (entry->isVideo() ? video : audio) = true;
    }
    if (video && !audio)
        return VideoOnly;
    if (audio && !video)
        return AudioOnly;
    return Mixed;
}

void AVCompressorListWidget::removeItemOfWidget(QWidget* rowWidget)
{
    // Looked up before the removal, while the widget still belongs to an entry. Removing index 1
    // of 3 rows leaves 2, and index 1 is then the former index 2; removing the last row leaves no
    // successor.
    int index = -1;
    for (int i = 0; i < count() && index < 0; ++i) {
        if (itemWidget(item(i)) == rowWidget)
            index = i;
    }
    if (index < 0)
        return;
    AVConverterListWidget::removeItemOfWidget(rowWidget);
    // The row that moves up lies under the pointer now.
    if (index < count()) {
        if (auto* row = qobject_cast<AVCompressorListItemWidget*>(itemWidget(item(index))))
            row->setHover(true);
        setCurrentRow(index);
    }
}

void AVCompressorListWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        return;
    AVConverterListWidget::changeEvent(event);
}
