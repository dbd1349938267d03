#pragma once

#include <QMetaType>
#include <QString>

// What an image is converted into: the format (also the output suffix, stored as given), an
// optional target size that counts only as a pair, whether the user defined that size, and an
// optional display text.
class ImageOutputFormat final
{
public:
    ImageOutputFormat();

    QString format() const { return m_format; }
    void setFormat(const QString& format);
    int width() const { return m_width; }
    void setWidth(int width);
    int height() const { return m_height; }
    void setHeight(int height);
    bool isCustom() const { return m_custom; }
    void setCustom(bool custom);

    // "%1*%2", empty while either side is 0.
    QString resolutionText() const;
    // The stored display text; else "format w*h" with a size, else "FORMAT Same as Source".
    QString description() const;
    // Only the recent list keeps a display text of its own.
    QString storedDescription() const { return m_description; }
    void setStoredDescription(const QString& description);

    // All five fields, texts with their letter case.
    bool operator==(const ImageOutputFormat& other) const;
    bool operator!=(const ImageOutputFormat& other) const { return !(*this == other); }

    // The value a QVariant holds, the default one when it holds none.
    static ImageOutputFormat fromVariant(const QVariant& value);

private:
    QString m_format;
    int m_width = 0;
    int m_height = 0;
    bool m_custom = false;
    QString m_description;
};

Q_DECLARE_METATYPE(ImageOutputFormat)
