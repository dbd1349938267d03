#include "converter/media/ImageMagickPolicy.h"

#include <QFile>
#include <QFileInfo>
#include "platform/system/BoundProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace ImageMagickPolicy {

QString configureFolder()
{
    // Written by whichever thread asks first; the folder lives as long as the process.
    static const QString folder = [] {
        static QTemporaryDir dir;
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
    }();
    return folder;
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
    static const QRegularExpression plainSuffix(QStringLiteral("^[A-Za-z0-9]+$"));
    const QFileInfo info(path);
    if (!plainSuffix.match(info.suffix()).hasMatch())
        return QString();
    return info.suffix().toUpper() + QLatin1Char(':') + info.absoluteFilePath();
}

} // namespace ImageMagickPolicy
