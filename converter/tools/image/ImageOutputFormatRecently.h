#pragma once

#include "converter/media/ImageOutputFormat.h"

#include <QList>
#include <QObject>
#include <QString>

// The image output formats of recently finished conversions, most recent first, kept in
// "data/image_output_format_recently.ini" under the converter's data folder. Creating the store
// plugs it into the image post-job action, so every finished image records its format.
class ImageOutputFormatRecently final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ImageOutputFormatRecently)

public:
    // As many as the converter's recent list keeps.
    static constexpr int MaxEntries = 30;

    static ImageOutputFormatRecently* instance();
    static QString filePath();

    // Replaces the list by the file's entries; emits nothing.
    void load();
    // Rewrites the file from the list, then emits dataChanged.
    void save();
    QList<ImageOutputFormat> formats() const { return m_list; }
    QList<ImageOutputFormat> list() const { return m_list; }
    bool contains(const ImageOutputFormat& format) const;
    // Puts a format not yet listed at the front; the oldest beyond MaxEntries fall off. Neither
    // saves nor signals.
    void add(const ImageOutputFormat& format);
    // Ignores an index outside the list. Neither saves nor signals.
    void removeAt(int index);
    void clear();

signals:
    void dataChanged();

private:
    ImageOutputFormatRecently() = default;

    QList<ImageOutputFormat> m_list;
};
