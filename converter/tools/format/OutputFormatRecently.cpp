/*
 * Keeps the recent formats as a list in memory, mirrored in an INI file. The first access reads
 * the file; add and removeAt then change only the list, and save rewrites the whole file and tells
 * listeners. A finished conversion arrives through the recorder installed by instance, which runs
 * add and save together. Other callers must call save themselves after their changes.
 */
#include "converter/tools/format/OutputFormatRecently.h"
#include "converter/app/StoragePath.h"
#include "converter/tools/common/AVConverterPostJobAction.h"
#include <QDebug>
#include <QSettings>
#include "common/core/PrivateFiles.h"



namespace {

// These names are the file format. Renaming one makes stored entries read back as 0, false or
// empty text for that field.
const QString ArrayName = QStringLiteral("HistoryList");
const QString MediaTypeKey = QStringLiteral("mediaType");
const QString SuffixKey = QStringLiteral("suffix");
const QString QualityKey = QStringLiteral("quality");
const QString DescriptionKey = QStringLiteral("description");
const QString WidthKey = QStringLiteral("videoWidth");
const QString HeightKey = QStringLiteral("videoHeight");
// Written only when set, so entries of plain presets keep the original layout.
const QString KindKey = QStringLiteral("kind");
const QString GroupKey = QStringLiteral("group");
const QString CustomKey = QStringLiteral("custom");

} // namespace

// The recorder is installed once, when the static is initialised, so conversions are recorded only
// after the first call. It holds a plain pointer, which relies on the store not being deleted.
OutputFormatRecently* OutputFormatRecently::instance()
{
    static OutputFormatRecently* const s_instance = [] {
        auto* store = new OutputFormatRecently;
        AVConverterPostJobAction::setRecentFormatRecorder(
            [store](const AVOutputFormat& format) { store->record(format); });
        return store;
    }();
    return s_instance;
}

QString OutputFormatRecently::filePath()
{
    return StoragePath::instance()->settingsFile(QStringLiteral("output_format_recently.ini"));
}

// A missing file gives a count of 0 and so an empty list. The length is not cut to MaxEntries
// here, and no signal is sent.
void OutputFormatRecently::load()
{
    m_list.clear();
    m_loaded = true;
    QSettings settings(filePath(), QSettings::IniFormat);
    const int count = settings.beginReadArray(ArrayName);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        AVOutputFormat format;
        format.mediaType = settings.value(MediaTypeKey).toInt();
        format.suffix = settings.value(SuffixKey).toString();
        if (format.mediaType == 0) {
            format.audio.quality = settings.value(QualityKey).toInt();
            format.audio.description = settings.value(DescriptionKey).toString();
        } else if (format.mediaType == 1) {
            format.video.width = settings.value(WidthKey).toInt();
            format.video.name = settings.value(DescriptionKey).toString();
            format.video.height = settings.value(HeightKey).toInt();
            // Absent optional keys read as 0, empty or false, the very values for which save
            // leaves them out.
            format.video.kind = settings.value(KindKey).toInt();
            format.video.group = settings.value(GroupKey).toString();
            format.video.custom = settings.value(CustomKey).toBool();
        }
        m_list.append(format);
    }
    settings.endArray();
}

void OutputFormatRecently::save()
{
    // Without this, saving before the first read would replace the stored history with an empty
    // list.
    ensureLoaded();
    {
        const QString path = filePath();
        PrivateFiles::ensureFile(path);
        QSettings settings(path, QSettings::IniFormat);
        // Removes leftovers of the previous list. Otherwise a kind stored for the old entry at an
        // index would be read into a new entry there that omits it.
        settings.clear();
        settings.beginWriteArray(ArrayName, m_list.size());
        for (int i = 0; i < m_list.size(); ++i) {
            const AVOutputFormat& format = m_list.at(i);
            settings.setArrayIndex(i);
            settings.setValue(MediaTypeKey, format.mediaType);
            settings.setValue(SuffixKey, format.suffix);
            if (format.mediaType == 0) {
                settings.setValue(QualityKey, format.audio.quality);
                settings.setValue(DescriptionKey, format.audio.description);
            } else if (format.mediaType == 1) {
                settings.setValue(WidthKey, format.video.width);
                settings.setValue(HeightKey, format.video.height);
                settings.setValue(DescriptionKey, format.video.name);
                if (format.video.kind != 0)
                    settings.setValue(KindKey, format.video.kind);
                if (!format.video.group.isEmpty())
                    settings.setValue(GroupKey, format.video.group);
                if (format.video.custom)
                    settings.setValue(CustomKey, true);
            }
        }
        settings.endArray();
        // Forces the write now, so that status can report its failure. A failure is only logged:
        // the list stays in memory and dataChanged still follows.
        settings.sync();
        if (settings.status() != QSettings::NoError)
            qWarning() << "[Recent formats] could not write" << settings.fileName();
    }
    emit dataChanged();
}

void OutputFormatRecently::add(const AVOutputFormat& format)
{
    ensureLoaded();
    m_list.removeAll(format);
    m_list.prepend(format);
    // With 30 entries, a new format makes 31 and the last one goes. The loop also shortens a
    // longer list read from the file.
    while (m_list.size() > MaxEntries)
        m_list.removeLast();
}

void OutputFormatRecently::removeAt(int index)
{
    ensureLoaded();
    if (index >= 0 && index < m_list.size())
        m_list.removeAt(index);
}

// Returns a copy, so an index taken from it may no longer fit removeAt once add has reordered the
// store.
QList<AVOutputFormat> OutputFormatRecently::list()
{
    ensureLoaded();
    return m_list;
}

void OutputFormatRecently::record(const AVOutputFormat& format)
{
    add(format);
    save();
}

void OutputFormatRecently::ensureLoaded()
{
    if (!m_loaded)
        load();
}
