/*
 * Answers questions about the host (proxy, kernel and system version, free disk space), manages
 * the user's autostart entry and converts colour texts. Apart from constant lists and compiled
 * patterns the functions keep nothing between calls; results come from Qt's system queries and the
 * arguments. The autostart functions build on one another: setAutoStart takes the entry's location
 * from autoStartFilePath and the program's text from desktopExecQuoted.
 */
#include "downloader/app/SystemUtils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>
#include <QUrl>

bool system_proxy_server(QString& proxy, QString& credentials)
{
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(
        QNetworkProxyQuery(QUrl(QStringLiteral("https://www.wikipedia.org")), QNetworkProxyQuery::UrlRequest));
    proxy.clear();
    credentials.clear();
    bool found = false;
    for (const QNetworkProxy& entry : proxies) {
        const bool socks = entry.type() == QNetworkProxy::Socks5Proxy;
        qDebug() << "[system_proxy_server] list" << "isSocks5:" << socks << "host:" << entry.hostName()
                 << "port:" << entry.port() << "user:" << entry.user();
        // Entries without a host, such as the one Qt returns for a direct connection, are passed
        // over. After the first hit the loop runs on only to log the rest.
        if (found || entry.hostName().trimmed().isEmpty())
            continue;
        found = true;
        proxy = (socks ? QStringLiteral("socks5h://") : QString()) + entry.hostName().trimmed();
        if (entry.port() != 0)
            proxy += QLatin1Char(':') + QString::number(entry.port());
        const QString user = entry.user().trimmed();
        const QString password = entry.password().trimmed();
        if (!user.isEmpty() && !password.isEmpty())
            credentials = user + QLatin1Char(':') + password;
    }
    if (!found) {
        qDebug() << "[system_proxy_server] failed";
        return false;
    }
    qDebug().noquote() << "[system_proxy_server]" << proxy;
    return true;
}

bool getNtVersionNumbers(int& major, int& minor, int& build)
{
    // A release such as "6.8.0-45-generic" splits into 6, 8, 0, 45 and "generic", of which the
    // first three are used.
    const QStringList parts = QSysInfo::kernelVersion().split(QRegularExpression(QStringLiteral("[.-]")));
    if (parts.size() < 2)
        return false;
    bool okMajor = false;
    bool okMinor = false;
    major = parts.at(0).toInt(&okMajor);
    minor = parts.at(1).toInt(&okMinor);
    // The third part is optional: when it is missing or not a number, build is 0 and the call can
    // still succeed. The mask keeps the low 16 bits, so 65537 becomes 1.
    build = parts.size() > 2 ? parts.at(2).toInt() & 0xffff : 0;
    return okMajor && okMinor;
}

bool isWow64()
{
    return false;
}

QString osVersionString()
{
    const QString name = QSysInfo::productType();
    const QString version = QSysInfo::productVersion();
    if (name.isEmpty() || name == QLatin1String("unknown"))
        return QString();
    QString text = name.at(0).toUpper() + name.mid(1) + QLatin1Char(' ') + version;
    if (isWow64())
        text += QStringLiteral(" x64");
    return text;
}

QString windowsVersionName()
{
    const QString version = QSysInfo::productVersion();
    return version == QLatin1String("unknown") ? QString() : version;
}

bool hasEnoughDiskSpace(const QString& path)
{
    // The closing slash matters: absoluteDir drops the last path component, so without it the
    // parent of the home folder would be looked at. The same holds for a folder passed in.
    const QString target = path.isEmpty() ? QDir::homePath() + QLatin1Char('/') : path;
    const QStorageInfo volume(QFileInfo(target).absoluteDir());
    qDebug() << volume.bytesTotal() << "bytes total" << volume.bytesAvailable() << "bytes available on"
             << volume.displayName();
    // A volume that cannot be queried counts as having room, and a size of zero never reaches the
    // division.
    if (!volume.isValid() || volume.bytesTotal() <= 0)
        return true;
    return double(volume.bytesAvailable()) / double(volume.bytesTotal()) >= 0.1;
}

QString autoStartFilePath()
{
    // The name ends at the first dot, so an executable "tool.bin" gives "tool.desktop". It follows
    // the running executable: after a rename, another entry is looked for.
    const QString programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName().section(QLatin1Char('.'), 0, 0);
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/autostart/")
        + programName + QStringLiteral(".desktop");
}

QString desktopExecQuoted(const QString& argument)
{
    // The quoting rule: \ " ` $ get a backslash in front. The string escaping of the file then
    // doubles every backslash, and % (field codes) is written %%.
    QString quoted = argument;
    // The backslash has to come first; later it would also double the backslashes just put in
    // front of the other characters. With the doubling below, a $ ends up behind two backslashes,
    // and a single backslash becomes four.
    for (const char* special : {"\\", "\"", "`", "$"})
        quoted.replace(QLatin1String(special), QLatin1String("\\") + QLatin1String(special));
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    quoted.replace(QLatin1String("%"), QLatin1String("%%"));
    return quoted;
}

bool setAutoStart(bool enable)
{
    const QString path = autoStartFilePath();
    // Switching off succeeds when there is no entry to remove.
    if (!enable)
        return !QFileInfo::exists(path) || QFile::remove(path);
    const QString program = QCoreApplication::applicationFilePath();
    // A line break cannot be written in an Exec line.
    if (program.contains(QLatin1Char('\n')) || program.contains(QLatin1Char('\r')))
        return false;
    // QSaveFile does not create folders, and the autostart folder may not exist yet.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // The data goes to a temporary file that replaces the entry only on commit, so a failed write
    // leaves an earlier entry whole and returns false.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // "-m" stands outside the quotes to be an argument of its own, which readStartArguments
    // compares whole. Both values go in through one arg call, so a "%2" in the file name is not
    // taken for a placeholder.
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=\"%2\" -m\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(QFileInfo(program).fileName(), desktopExecQuoted(program));
    file.write(entry.toUtf8());
    return file.commit();
}

QString rgbaFromHex(const QString& hex, float alpha)
{
    if (hex.size() != 7 || !hex.startsWith(QLatin1Char('#')))
        return QString();
    bool okR = false;
    bool okG = false;
    bool okB = false;
    const int r = hex.mid(1, 2).toInt(&okR, 16);
    const int g = hex.mid(3, 2).toInt(&okG, 16);
    const int b = hex.mid(5, 2).toInt(&okB, 16);
    if (!okR || !okG || !okB)
        return QString();
    // "#ff8000" with alpha 0.5 gives "rgba(255, 128, 0, 0.5)".
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(r).arg(g).arg(b).arg(double(alpha), 0, 'g', 6);
}

void parseRgba(const QString& text, int& r, int& g, int& b, int& a)
{
    static const QRegularExpression pattern(QStringLiteral("rgba\\((\\d+),(\\d+),(\\d+),([\\d.]+)\\)"));
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    const QRegularExpressionMatch match = pattern.match(compact);
    if (!match.hasMatch()) {
        r = g = b = a = 0;
        qDebug() << "Invalid input string!";
        return;
    }
    r = match.captured(1).toInt();
    g = match.captured(2).toInt();
    b = match.captured(3).toInt();
    a = int(match.captured(4).toDouble());
}

QColor colorFromRgba(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "rgba\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*([01]?(\\.\\d+)?)\\s*\\)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QColor();
    // An alpha of 0.5 becomes 127, as 127.5 is cut. The pattern also lets through components above
    // 255, for which QColor comes out invalid.
    return QColor(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
        int(match.captured(4).toDouble() * 255));
}

bool isTikTokAccountType(const QString& type)
{
    // Compared whole and with case, so a further account type is recognised only once it is listed
    // here.
    static const QStringList types{QStringLiteral("tiktok_account"), QStringLiteral("tiktok_account_videos"),
        QStringLiteral("tiktok_account_liked"), QStringLiteral("tiktok_account_favorites")};
    return types.contains(type);
}

bool isYouTubeChannelType(const QString& type)
{
    static const QStringList types{QStringLiteral("channel"), QStringLiteral("yt_channel_videos"),
        QStringLiteral("yt_channel_shorts"), QStringLiteral("yt_channel_streams")};
    return types.contains(type);
}
