#include "downloader/app/FileUtils.h"

#include "platform/system/DesktopServices.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryFile>
#include <QUrl>

bool openUrl(const QString& address)
{
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
        return false;
    return DesktopServices::openUrl(url);
}

bool openLocalFile(const QString& path)
{
    // fromLocalFile keeps "#" and "?" in names as part of the path.
    return DesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void openLocalFileByUrl(const QString& path)
{
    openLocalFile(path);
}

void showFileInExplorer(const QString& filePath, std::function<void()> onFailed)
{
    DesktopServices::showInFolder(QFileInfo(filePath).absoluteFilePath(), std::move(onFailed));
}

QString folderOfPath(const QString& filePath)
{
    return QFileInfo(filePath).path();
}

bool fileExists(const QString& path)
{
    return QFile::exists(path);
}

bool isPngOrJpegFile(const QString& filePath)
{
    if (QImage(filePath).isNull())
        return false;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&file);
    quint32 head = 0;
    stream >> head;
    return head == 0x89504E47u || (head & 0xFFFFFF00u) == 0xFFD8FF00u;
}

bool dirExists(const QString& path)
{
    return !path.isEmpty() && QDir::current().exists(path);
}

bool isWritableFolder(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // Removed again when the probe goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".harlune-write-test-XXXXXX")));
    return probe.open();
}

bool ensureDirExists(const QString& path)
{
    return dirExists(path) || QDir().mkpath(path);
}

QString ensureDir(const QString& path)
{
    ensureDirExists(path);
    return path;
}

QString subDirPath(const QString& base, const QString& subPath)
{
    // Resolved here: the engine refuses paths with "." or ".." steps, and some folders are
    // named relative to a sibling.
    QString path = QDir::cleanPath(base + subPath);
    if (subPath.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString ensureSubDir(const QString& base, const QString& subPath)
{
    return ensureDir(subDirPath(base, subPath));
}

QString joinPath(const QString& folder, const QString& relative)
{
    if (folder.isEmpty())
        return relative;
    // Save folders are stored with a closing separator; the relative part follows it directly.
    const QString joined = folder.endsWith(QLatin1Char('/')) ? QString(folder + relative) : QString(folder + QLatin1Char('/') + relative);
    // Most stored paths are clean already, and cleanPath costs more than the join: whole libraries
    // of records join their paths at start-up. Only a path with a step to resolve or a separator to
    // drop goes through it.
    const QChar* at = joined.constData();
    const int size = joined.size();
    bool clean = size > 0 && at[0] != QLatin1Char('.') && at[size - 1] != QLatin1Char('/');
    for (int i = 0; clean && i + 1 < size; ++i)
        clean = !(at[i] == QLatin1Char('/') && (at[i + 1] == QLatin1Char('/') || at[i + 1] == QLatin1Char('.')));
    return clean ? joined : QDir::cleanPath(joined);
}

bool isWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
