/*
 * Holds the recently used image output formats in memory and mirrors them to an INI file as a
 * QSettings array. The first call of instance() builds the store and hands the image post-job
 * action a callback that loads, adds and saves in that order. Edits touch memory alone, so a
 * caller must call save() to write them and tell listeners, while load() drops what was not saved.
 */
#include "converter/tools/image/ImageOutputFormatRecently.h"
#include "converter/app/StoragePath.h"
#include "converter/tools/common/ImageConverterPostJobAction.h"
#include <QDebug>
#include <QSettings>
#include "common/core/PrivateFiles.h"



namespace {

const QString ArrayName = QStringLiteral("HistoryList");
const QString WidthKey = QStringLiteral("width");
const QString HeightKey = QStringLiteral("height");
const QString SuffixKey = QStringLiteral("suffix");
const QString CustomKey = QStringLiteral("custom");
// Written only when an entry has a display text of its own.
const QString DescriptionKey = QStringLiteral("description");

} // namespace

ImageOutputFormatRecently* ImageOutputFormatRecently::instance()
{
    // The initializer runs once, and the store is not deleted here, so the pointer captured by the
    // callback stays valid.
    static ImageOutputFormatRecently* const s_instance = [] {
        auto* store = new ImageOutputFormatRecently;
        ImageConverterPostJobAction::setRecentFormatRecorder([store](const ImageOutputFormat& format) {
            store->load();
            store->add(format);
            store->save();
        });
        return store;
    }();
    return s_instance;
}

QString ImageOutputFormatRecently::filePath()
{
    return StoragePath::instance()->settingsFile(QStringLiteral("image_output_format_recently.ini"));
}

void ImageOutputFormatRecently::load()
{
    // Without this a second load would double the entries. A missing file gives a count of 0 and
    // an empty list; a missing key reads as 0, false or an empty text.
    m_list.clear();
    QSettings settings(filePath(), QSettings::IniFormat);
    const int count = settings.beginReadArray(ArrayName);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        ImageOutputFormat format;
        format.setHeight(settings.value(HeightKey).toInt());
        format.setWidth(settings.value(WidthKey).toInt());
        format.setFormat(settings.value(SuffixKey).toString());
        format.setCustom(settings.value(CustomKey).toBool());
        format.setStoredDescription(settings.value(DescriptionKey).toString());
        m_list.append(format);
    }
    settings.endArray();
}

void ImageOutputFormatRecently::save()
{
    {
        const QString path = filePath();
        PrivateFiles::ensureFile(path);
        QSettings settings(path, QSettings::IniFormat);
        // Going from 5 entries to 3 would otherwise leave the groups of entries 4 and 5 in the
        // file, and an old description could stick to a new entry.
        settings.clear();
        settings.beginWriteArray(ArrayName, m_list.size());
        for (int i = 0; i < m_list.size(); ++i) {
            const ImageOutputFormat& format = m_list.at(i);
            settings.setArrayIndex(i);
            settings.setValue(WidthKey, format.width());
            settings.setValue(HeightKey, format.height());
            settings.setValue(SuffixKey, format.format());
            settings.setValue(CustomKey, format.isCustom());
            if (!format.storedDescription().isEmpty())
                settings.setValue(DescriptionKey, format.storedDescription());
        }
        settings.endArray();
        settings.sync();
        if (settings.status() != QSettings::NoError)
            qWarning() << "[Recent image formats] could not write" << settings.fileName();
    }
    emit dataChanged();
}

bool ImageOutputFormatRecently::contains(const ImageOutputFormat& format) const
{
    return m_list.contains(format);
}

void ImageOutputFormatRecently::add(const ImageOutputFormat& format)
{
    if (contains(format))
        return;
    // With 30 entries listed, the new one makes 31 and the last is dropped. The loop also trims a
    // longer list read from the file.
    m_list.prepend(format);
    while (m_list.size() > MaxEntries)
        m_list.removeLast();
}

void ImageOutputFormatRecently::removeAt(int index)
{
    if (index >= 0 && index < m_list.size())
        m_list.removeAt(index);
}

void ImageOutputFormatRecently::clear()
{
    m_list.clear();
}
