#pragma once

#include "converter/media/AVOutputFormat.h"

#include <QList>
#include <QObject>
#include <QString>

// The output formats of recently finished conversions, most recent first, kept in
// "data/output_format_recently.ini" under the converter's data folder. Creating the store plugs
// it into the conversions' post-job action, so every finished job records its format.
class OutputFormatRecently final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(OutputFormatRecently)

public:
    // Enough for the Recently tab without letting the file grow with every new size.
    static constexpr int MaxEntries = 30;

    static OutputFormatRecently* instance();
    static QString filePath();

    // Replaces the list by the file's contents.
    void load();
    // Rewrites the file from the list, then emits dataChanged.
    void save();
    // Puts the format at the front; an equal entry moves there instead of repeating, and the oldest
    // entries beyond MaxEntries fall off. Neither saves nor signals.
    void add(const AVOutputFormat& format);
    // Ignores an index outside the list. Neither saves nor signals.
    void removeAt(int index);
    QList<AVOutputFormat> list();

    // add followed by save: what a finished conversion does.
    void record(const AVOutputFormat& format);

signals:
    void dataChanged();

private:
    OutputFormatRecently() = default;

    // A change before the first load must not replace what earlier runs stored.
    void ensureLoaded();

    QList<AVOutputFormat> m_list;
    bool m_loaded = false;
};
