/*
 * Formats sizes and times for display, builds file names and paths, pads pictures and opens things
 * on the desktop. Some functions depend on each other's results: timeTextToSeconds() reads back
 * what formatHmsMs() writes, and sanitizeFileName() keeps names short enough for the counter that
 * uniqueFilePath() may add. padImageToSize() is padImage() with a file read before and written
 * after. Web addresses and local paths have separate functions, because openUrl() refuses the file
 * scheme.
 */
#include "converter/app/Utils.h"

#include "common/core/InterfaceLocale.h"
#include "common/core/ResourceData.h"
#include "platform/system/DesktopServices.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QUrl>

#include <cmath>

namespace {

// Counted in UTF-16 units, so a character stored as a surrogate pair uses up two.
constexpr int kMaxFileNameLength = 128;
// Linux limits a name to 255 bytes; leave room for a "(n)" counter and a suffix.
constexpr int kMaxFileNameBytes = 200;

QString twoDigits(qint64 value)
{
    // Two is a minimum width: 100 hours are written as "100", not cut.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

int utf8Length(QChar c)
{
    if (c.unicode() < 0x80)
        return 1;
    if (c.unicode() < 0x800)
        return 2;
    // A surrogate without its partner also counts three, the UTF-8 size of the replacement
    // character Qt writes for it. Full pairs are counted as four bytes in cutFileName().
    return 3;
}

// Cuts to the character and byte limits without splitting a surrogate pair.
QString cutFileName(const QString& name)
{
    int bytes = 0;
    int i = 0;
    while (i < name.size()) {
        const bool pair
            = name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
        const int units = pair ? 2 : 1;
        const int size = pair ? 4 : utf8Length(name.at(i));
        // Whichever limit is reached first ends the name. Of 150 ASCII letters 128 stay; of 100
        // characters of three bytes each 66 stay, as 66 take 198 bytes and one more would make
        // 201.
        if (i + units > kMaxFileNameLength || bytes + size > kMaxFileNameBytes)
            break;
        bytes += size;
        i += units;
    }
    return name.left(i);
}

} // namespace

QString formatFileSize(qint64 bytes, bool dashForZero)
{
    if (bytes < 1 && dashForZero)
        return QStringLiteral("--");
    if (bytes <= 1023)
        return QStringLiteral("%1B").arg(bytes);
    const QLocale locale = InterfaceLocale::current();
    // The divisors are floating-point so that the fraction survives: 1536 bytes are 1.5 KB, shown
    // with two decimals.
    if (bytes <= 1048575)
        return locale.toString(bytes / 1024.0, 'f', 2) + QStringLiteral("KB");
    if (bytes <= 1073741823)
        return locale.toString(bytes / 1048576.0, 'f', 2) + QStringLiteral("MB");
    return locale.toString(bytes / 1073741824.0, 'f', 2) + QStringLiteral("GB");
}

QString formatDuration(int seconds)
{
    if (seconds < 0)
        return QStringLiteral("00:00");
    // 3599 gives "59:59" and 3600, handled below, gives "01:00:00".
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(twoDigits(seconds / 60), twoDigits(seconds % 60));
    return QStringLiteral("%1:%2:%3")
        .arg(twoDigits(seconds / 3600), twoDigits(seconds / 60 % 60), twoDigits(seconds % 60));
}

QString formatHms(qint64 seconds)
{
    // For 3725 seconds the fields are 1, 62 % 60 = 2 and 5, so "01:02:05".
    return QStringLiteral("%1:%2:%3")
        .arg(twoDigits(seconds / 3600), twoDigits(seconds / 60 % 60), twoDigits(seconds % 60));
}

QString formatHmsMs(qint64 milliseconds)
{
    // The milliseconds are padded to three digits, or 61005 would read as "00:01:01.5" instead of
    // "00:01:01.005".
    return formatHms(milliseconds / 1000) + QLatin1Char('.')
        + QStringLiteral("%1").arg(milliseconds % 1000, 3, 10, QLatin1Char('0'));
}

qint64 timeTextToSeconds(const QString& text)
{
    // Empty fields are kept so that the others hold their place: "1::5" is one hour and five
    // seconds.
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    double total = 0;
    double factor = 1;
    // Read from the right, so the last field is seconds however many there are, and each field
    // further left weighs 60 times more. "00:01:01.005" adds 1.005 and 1 * 60 to 61.005 seconds.
    for (auto it = parts.crbegin(); it != parts.crend(); ++it) {
        total += it->toDouble() * factor;
        factor *= 60;
    }
    double msecs = total * 1000;
    // 1.001 s is 1000.9999… ms in binary; a value that close to a whole millisecond is that millisecond,
    // so texts written by formatHmsMs read back unchanged.
    const double nearest = std::round(msecs);
    if (std::abs(msecs - nearest) < 1e-4)
        msecs = nearest;
    return static_cast<qint64>(msecs);
}

qint64 timeTextToMsecs(const QString& text)
{
    // The result is already in milliseconds, so no factor is applied.
    return timeTextToSeconds(text);
}

QString elideRight(const QString& text, const QFont& font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString elideMiddle(const QString& text, const QFont& font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

QString toolTipHtml(const QString& text)
{
    return QStringLiteral("<html><head/><body><p><span style=\"font-size:8pt; color:#333333; "
                          "background-color:white\">")
        + text + QStringLiteral("</span></p></body></html>");
}

QString toolTipStyleSheet()
{
    return QStringLiteral("QToolTip {background: white;color: #5C5C5C;font-size: 8pt;border: 0.5px solid "
                          "#5C5C55;border-radius: 0px;}");
}

QString toolTipButtonStyleSheet()
{
    return QStringLiteral("QPushButton { border: none; }\n") + toolTipStyleSheet();
}

QString sanitizeFileName(const QString& text)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|'%_#");
    // White space is collapsed before the replacement, so the blanks put in below are not merged:
    // "a::b" becomes "a", two blanks and "b".
    QString name = text.simplified();
    for (QChar& c : name) {
        if (forbidden.contains(c))
            c = QLatin1Char(' ');
    }
    name = cutFileName(name);
    // These two names mean the folder itself and its parent. The caller gets an empty text and
    // must choose a name of its own.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

QString uniqueFilePath(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // baseName() stops at the first dot and completeSuffix() takes the rest, so the counter goes
    // before all suffixes: "a.tar.gz" becomes "a(1).tar.gz". A name that starts with a dot has an
    // empty base and gets "unknown" in front.
    QString base = info.baseName();
    if (base.isEmpty())
        base = QStringLiteral("unknown");
    const QString suffix = info.completeSuffix();
    const QString tail = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    QString candidate = folder + QLatin1Char('/') + base + tail;
    // Only looks for a free name and creates nothing, so repeated calls return the same path until
    // a file exists there.
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = folder + QLatin1Char('/') + base + QStringLiteral("(%1)").arg(n) + tail;
    // For a file in the root folder the joined path starts with two slashes, which this reduces to
    // one.
    return QDir::cleanPath(candidate);
}

QString ensureDirectory(const QString& path)
{
    if (!QDir(path).exists())
        QDir().mkpath(path);
    return path;
}

QString fileMd5(const QString& path)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    QFile file(path);
    // The hash reads the open file piece by piece, so a large file is not loaded whole.
    if (file.open(QIODevice::ReadOnly))
        hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

bool isDirEmpty(const QString& path)
{
    const QDir dir(path);
    // The empty path is tested separately because QDir takes it as the current folder.
    if (path.isEmpty() || !dir.exists()) {
        qWarning().noquote() << QStringLiteral("Directory does not exist: ") + path;
        return true;
    }
    // Hidden and System make dot files, sockets and broken links count as entries, so a folder
    // holding only those is not reported as empty.
    return dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QString loadApplicationFont(const QString& path)
{
    // Registered in place where the font is an uncompressed resource, without a copy of the whole
    // file on the heap for the life of the program.
    const QByteArray data = resourceData(path);
    if (data.isEmpty()) {
        qDebug() << "Open font file error";
        return QString();
    }
    const int id = QFontDatabase::addApplicationFontFromData(data);
    // A font that can't be registered has the id -1, which has no families; value(0) then gives an
    // empty text where an index would fail.
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

QImage padImage(const QImage& picture, int width, int height)
{
    // The image is null for a width or height below 1 or when memory runs out, and a null image
    // can't be painted on.
    QImage canvas(width, height, QImage::Format_ARGB32);
    if (canvas.isNull())
        return canvas;
    // A new QImage has undefined contents, so the fill is needed even where the picture covers
    // most of it.
    canvas.fill(Qt::white);
    QImage image = picture;
    if (!image.isNull()) {
        // A 1920 x 1080 picture on a 200 x 200 canvas shrinks to 200 x 112 and is drawn at 0, 44.
        // A smaller picture keeps its size and gets wider margins.
        if (image.width() > width || image.height() > height)
            image = image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&canvas);
        painter.drawImage((width - image.width()) / 2, (height - image.height()) / 2, image);
    }
    return canvas;
}

QImage padImageToSize(const QString& path, int width, int height)
{
    // A file that can't be read as an image gives a plain white canvas, which is then saved under
    // that path.
    const QImage canvas = padImage(QImage(path), width, height);
    if (!canvas.isNull())
        canvas.save(path);
    return canvas;
}

void openUrl(const QString& url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    const QString scheme = parsed.scheme().toLower();
    // An address without a scheme has an empty one here and is refused too, so callers must pass
    // the full form.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")
        && scheme != QLatin1String("mailto")) {
        qDebug() << "Refused to open an address with the scheme" << scheme;
        return;
    }
    DesktopServices::openUrl(parsed);
}

bool openLocalFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    return DesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void showInExplorer(const QString& path, std::function<void()> onFailed)
{
    // onFailed is not called for an empty path.
    if (path.isEmpty())
        return;
    // Made absolute here because a relative path has a meaning only against this program's current
    // folder.
    DesktopServices::showInFolder(QFileInfo(path).absoluteFilePath(), std::move(onFailed));
}
