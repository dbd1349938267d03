/*
 * Builds and runs an ffmpeg command that writes tags and an optional cover into an audio file,
 * next to a picture download and a plain file copy. embedCoverArt looks for the cover in the
 * snapshot folder, has downloadToCacheFile fetch it otherwise, lets ffmpeg write its result into
 * the cache folder, and only then swaps that result over the audio file. When no usable picture
 * turns up, the tags are still written. Nothing is kept in memory between calls.
 */
#include "downloader/app/services/CoverArt.h"

#include "common/core/ReplyWait.h"
#include "downloader/storage/StoragePath.h"
#include "platform/system/ToolLocator.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUuid>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>

namespace {

constexpr int kDownloadTimeoutMs = 10000;

// ffmpeg ends with us instead of running on as an orphan.
class ParentBoundProcess final : public QProcess
{
protected:
    // Runs in the child between fork and exec, and the setting survives the exec. The kernel ties
    // the signal to the thread that started the child, so that thread has to stay until ffmpeg
    // ends, as embedCoverArt does.
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }
};

QString snapshotFolder()
{
    // absolutePath drops what follows the last slash: "/a/snap/" gives "/a/snap", and the slash is
    // put back so that a file name can be appended.
    return QFileInfo(StoragePath::getSnapshotPath(QString())).absolutePath() + QLatin1Char('/');
}

bool isPicture(const QString& path)
{
    // Decodes the whole file, so an error page saved under a picture's name does not count.
    return QFileInfo(path).isFile() && !QImage(path).isNull();
}

// Puts `output` in place of `audioPath` in one step, also across file systems: the result is first
// copied beside the audio file and then renamed over it. On failure the audio file is untouched.
bool replaceWith(const QString& output, const QString& audioPath)
{
    // rename cannot cross file systems; when it fails, the copy below takes over.
    if (::rename(QFile::encodeName(output).constData(), QFile::encodeName(audioPath).constData()) == 0)
        return true;
    // Lies in the audio file's own folder, so the second rename stays on one file system. Until
    // auto-removal is switched off, each early return deletes it.
    QTemporaryFile beside(audioPath + QStringLiteral(".XXXXXX.part"));
    beside.setAutoRemove(true);
    QFile source(output);
    if (!beside.open() || !source.open(QIODevice::ReadOnly))
        return false;
    while (!source.atEnd()) {
        // Reads 1 MiB at a time: 2.5 MiB take three rounds. An empty chunk before the end is a
        // read error.
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() || beside.write(chunk) != chunk.size())
            return false;
    }
    // Without the flush, bytes still in Qt's buffer would be missing from the file when it is
    // renamed.
    if (!beside.flush())
        return false;
    // A QTemporaryFile is readable by its owner only; the replacement should keep the audio file's
    // permissions.
    beside.setPermissions(QFileInfo(audioPath).permissions());
    if (::rename(QFile::encodeName(beside.fileName()).constData(), QFile::encodeName(audioPath).constData()) != 0)
        return false;
    beside.setAutoRemove(false);
    QFile::remove(output);
    return true;
}

} // namespace

int embedCoverArt(const QString& audioPath, const QString& coverUrl, const QString& title, const QString& artist,
    const QString& album, const QString& track)
{
    if (!QFileInfo(audioPath).isFile()) {
        qDebug() << "Input file does not exist:" << audioPath;
        return -1;
    }
    const QString cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!QDir().mkpath(cacheFolder)) {
        qDebug() << "Failed to create cache directory:" << cacheFolder;
        return -1;
    }
    // The random name keeps parallel calls apart, and the kept suffix lets ffmpeg choose the
    // container format.
    const QString output = cacheFolder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithBraces)
        + QLatin1Char('.') + QFileInfo(audioPath).suffix();
    const QString input = QFileInfo(audioPath).absoluteFilePath();
    // Absolute paths: none of them can be read as another protocol.
    QStringList arguments{QStringLiteral("-i"), input};

    // downloadToCacheFile redirects coverPath to the new file, so the second isPicture call checks
    // the download.
    QString coverPath = StoragePath::getSnapshotPath(coverUrl);
    if (!isPicture(coverPath))
        downloadToCacheFile(coverUrl, coverPath);
    const bool hasCover = !coverUrl.isEmpty() && isPicture(coverPath);
    if (hasCover) {
        // Appending ".jpg" ("x.png" becomes "x.png.jpg") leaves the cached picture itself
        // untouched.
        const QString jpeg = QFileInfo(coverPath + QStringLiteral(".jpg")).absoluteFilePath();
        // QImage, not QPixmap: this runs on the queue's filing threads.
        QImage picture;
        if (!picture.load(coverPath))
            return -1;
        // Fits the picture into 300 x 150: 600 x 600 becomes 150 x 150.
        if (!picture.scaled(300, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(jpeg, "JPEG", 100))
            return -1;
        // Input 0 is the audio file, input 1 the picture; the explicit maps keep all streams of
        // both.
        arguments << QStringLiteral("-i") << jpeg << QStringLiteral("-map")
                  << QStringLiteral("0") << QStringLiteral("-map") << QStringLiteral("1") << QStringLiteral("-c:v:1")
                  << QStringLiteral("jpeg");
    }
    arguments << QStringLiteral("-c:a") << QStringLiteral("copy");
    const QPair<const char*, QString> tags[] = {{"title", title}, {"artist", artist}, {"album", album}, {"track", track}};
    for (const auto& tag : tags) {
        // An empty value would make ffmpeg delete that tag; leaving it out keeps what the file
        // has.
        if (!tag.second.isEmpty())
            arguments << QStringLiteral("-metadata") << QStringLiteral("%1=%2").arg(QLatin1String(tag.first), tag.second);
    }
    arguments << QStringLiteral("-id3v2_version") << QStringLiteral("3");
    if (hasCover) {
        arguments << QStringLiteral("-metadata:s:v") << QStringLiteral("title=Album cover")
                  << QStringLiteral("-metadata:s:v") << QStringLiteral("comment=Cover (front)");
    }
    arguments << QStringLiteral("-y") << QFileInfo(output).absoluteFilePath();

    const QString ffmpeg = ToolLocator::ffmpeg();
    ParentBoundProcess process;
    bool failedToRun = ffmpeg.isEmpty();
    if (!failedToRun) {
        QEventLoop loop;
        QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        process.start(ffmpeg, arguments, QIODevice::ReadWrite);
        process.closeWriteChannel();
        // If start() itself failed, errorOccurred has already fired and nothing would end the
        // loop.
        if (process.state() != QProcess::NotRunning || process.error() == QProcess::UnknownError)
            loop.exec();
        // errorOccurred can also end the loop while ffmpeg still runs.
        if (process.state() != QProcess::NotRunning)
            process.waitForFinished(-1);
        qDebug() << "ffmpeg error:" << process.readAllStandardError();
        // UnknownError is the value error() has when nothing went wrong.
        failedToRun = process.error() != QProcess::UnknownError || process.exitStatus() != QProcess::NormalExit;
    }
    if (failedToRun) {
        qDebug() << "启动失败，错误原因：" << (ffmpeg.isEmpty() ? QStringLiteral("ffmpeg not found") : process.errorString());
        QFile::remove(output);
        return -1;
    }
    if (process.exitCode() != 0)
        return -1;
    // First change to the audio file, after exit code 0.
    if (!replaceWith(output, audioPath)) {
        qDebug() << "Could not put the tagged file in place of" << audioPath;
        QFile::remove(output);
        return -1;
    }
    return 0;
}

bool downloadToCacheFile(const QString& url, QString& path)
{
    const QUrl address(url);
    if (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))
        return false;
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(address));
    const QByteArray body = waitForReply(reply, kDownloadTimeoutMs) ? reply->readAll() : QByteArray();
    delete reply;
    if (body.isEmpty())
        return false;
    // The suffix comes from outside: only letters and digits go into our file name.
    QString suffix = QFileInfo(address.path()).suffix().left(8);
    // "jpeg-large" is cut to "jpeg-lar", fails on the hyphen and ends up as "img".
    for (const QChar c : qAsConst(suffix)) {
        if (!c.isLetterOrNumber() || c.unicode() > 0x7f) {
            suffix.clear();
            break;
        }
    }
    path = snapshotFolder() + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('.')
        + (suffix.isEmpty() ? QStringLiteral("img") : suffix);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(body);
    file.close();
    return true;
}

bool copyFileTo(const QString& source, const QString& target, bool replace)
{
    // Checked before the target is removed, so a missing source never costs an existing target.
    const QFileInfo from(source);
    if (!from.exists() || !from.isFile() || !from.isReadable()) {
        qDebug() << "源文件不存在、不是文件或不可读:" << source;
        return false;
    }
    if (QFileInfo::exists(target)) {
        if (!replace) {
            qDebug() << "目标文件已存在，跳过:" << target;
            return true;
        }
        // QFile::copy refuses to overwrite.
        if (!QFile::remove(target)) {
            qDebug() << "无法删除已存在的目标文件:" << target;
            return false;
        }
    }
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder)) {
        qDebug() << "无法创建目标目录:" << folder;
        return false;
    }
    if (!QFile::copy(source, target)) {
        qDebug() << "文件复制失败:" << source << "->" << target;
        return false;
    }
    qDebug() << "已复制文件:" << source << "->" << target;
    return true;
}
