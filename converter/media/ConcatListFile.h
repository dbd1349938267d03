#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// The list file of one concat merge: private (mode 0600), uniquely named, and removed when this
// object goes, so it must outlive the ffmpeg run that reads it. Each path is written absolute and
// quoted by the concat demuxer's rules; paths holding control characters are refused, since they
// could end a line and smuggle in directives.
class ConcatListFile final
{
    Q_DISABLE_COPY(ConcatListFile)

public:
    // The file is made in folder, or in the system's temporary folder when it is empty.
    explicit ConcatListFile(const QString& folder = QString());

    // False, with nothing usable written, when a path is refused or the file cannot be written.
    bool write(const QStringList& paths);
    QString fileName() const;
    QString errorString() const;

    // The "file '...'" line of one path, without the line feed.
    static QString entry(const QString& path);
    static bool isAcceptable(const QString& path);

private:
    QTemporaryFile m_file;
    QString m_error;
};
