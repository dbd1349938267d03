#include "converter/media/ImageMagickPolicy.h"

#include "common/core/ProcessServices.h"
#include "converter/media/MediaToolPool.h"
#include "platform/system/BoundProcess.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct PolicyFolder
{
    QMutex mutex;
    QTemporaryDir* dir = nullptr;
    QString path;
    bool tried = false;
};

// Never destroyed: probes on worker threads ask for the folder while the process exits. The folder
// itself goes when the process-wide services stop; asked for after that, there is none.
PolicyFolder& policyFolder()
{
    static PolicyFolder* const folder = new PolicyFolder;
    return *folder;
}

QString writePolicy(const QTemporaryDir& dir)
{
    if (!dir.isValid())
        return QString();
    QFile policy(dir.filePath(QStringLiteral("policy.xml")));
    if (!policy.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    const QByteArray text = "<policymap>\n"
                            "  <policy domain=\"coder\" rights=\"none\" "
                            "pattern=\"{URL,HTTP,HTTPS,FTP,MVG,MSL,TEXT,EPHEMERAL}\" />\n"
                            "  <policy domain=\"path\" rights=\"none\" pattern=\"@*\" />\n"
                            // A huge or hostile picture fails instead of exhausting the machine.
                            "  <policy domain=\"resource\" name=\"memory\" value=\"256MiB\" />\n"
                            "  <policy domain=\"resource\" name=\"map\" value=\"512MiB\" />\n"
                            "  <policy domain=\"resource\" name=\"disk\" value=\"1GiB\" />\n"
                            "  <policy domain=\"resource\" name=\"area\" value=\"128MP\" />\n"
                            "  <policy domain=\"resource\" name=\"width\" value=\"16KP\" />\n"
                            "  <policy domain=\"resource\" name=\"height\" value=\"16KP\" />\n"
                            "  <policy domain=\"resource\" name=\"time\" value=\"600\" />\n"
                            "</policymap>\n";
    if (policy.write(text) != text.size() || !policy.flush())
        return QString();
    return dir.path();
}

} // namespace

namespace ImageMagickPolicy {

QString configureFolder()
{
    // Written by whichever thread asks first.
    PolicyFolder& folder = policyFolder();
    QMutexLocker lock(&folder.mutex);
    if (!folder.tried) {
        folder.tried = true;
        folder.dir = new QTemporaryDir;
        folder.path = writePolicy(*folder.dir);
        // The tool runs end first: none may start ImageMagick while its policy goes.
        ProcessServices::add([] {
            MediaToolPool::stopAll();
            PolicyFolder& stopping = policyFolder();
            QMutexLocker stopLock(&stopping.mutex);
            stopping.path.clear();
            delete stopping.dir;
            stopping.dir = nullptr;
        });
    }
    return folder.path;
}

bool applyTo(BoundProcess& process)
{
    const QString folder = configureFolder();
    if (folder.isEmpty())
        return false;
    QProcessEnvironment environment = process.processEnvironment();
    if (environment.isEmpty())
        environment = QProcessEnvironment::systemEnvironment();
    // ImageMagick reads this folder before the system's, and the stricter rules win.
    environment.insert(QStringLiteral("MAGICK_CONFIGURE_PATH"), folder);
    process.setProcessEnvironment(environment);
    return true;
}

QString coderPath(const QString& path)
{
    // Never destroyed, like the folder: probes still ask while the process exits.
    static const QRegularExpression* const plainSuffix
        = new QRegularExpression(QStringLiteral("^[A-Za-z0-9]+$"));
    const QFileInfo info(path);
    if (!plainSuffix->match(info.suffix()).hasMatch())
        return QString();
    return info.suffix().toUpper() + QLatin1Char(':') + info.absoluteFilePath();
}

} // namespace ImageMagickPolicy
