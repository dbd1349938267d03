/*
 * Writes the list file that ffmpeg's concat demuxer reads, one quoted line per path. The whole
 * text is built in memory and only then put in the temporary file, so a refused path leaves an
 * earlier list as it was.
 */
#include "converter/media/ConcatListFile.h"

#include "converter/media/FfmpegInput.h"

#include <QDir>

ConcatListFile::ConcatListFile(const QString& folder)
    : m_file(
        QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(QStringLiteral("fileList-XXXXXX.txt")))
{
}

bool ConcatListFile::isAcceptable(const QString& path)
{
    if (path.isEmpty())
        return false;
    for (const QChar c : path) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString ConcatListFile::entry(const QString& path)
{
    // Inside single quotes nothing is special; a quote closes, is escaped, and reopens.
    QString quoted = ffmpegInput(path);
    // For example, a name it's.mp4 is written as it'\''s.mp4 between the outer quotes.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QStringLiteral("file '") + quoted + QLatin1Char('\'');
}

bool ConcatListFile::write(const QStringList& paths)
{
    m_error.clear();
    QByteArray text;
    for (const QString& path : paths) {
        if (!isAcceptable(path)) {
            m_error = QStringLiteral("Refused a path with control characters");
            return false;
        }
        text += entry(path).toUtf8() + '\n';
    }
    // A second write reuses the open file, so its name stays the same.
    if (!m_file.isOpen() && !m_file.open()) {
        m_error = m_file.errorString();
        return false;
    }
    // The flush matters because the file stays open here while another process reads it.
    if (!m_file.resize(0) || !m_file.seek(0) || m_file.write(text) != text.size() || !m_file.flush()) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

QString ConcatListFile::fileName() const
{
    // Empty until write has opened the file, because QTemporaryFile picks the name on opening.
    return m_file.fileName();
}

QString ConcatListFile::errorString() const
{
    return m_error;
}
