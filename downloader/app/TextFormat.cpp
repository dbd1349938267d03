/*
 * Turns numbers and names into the texts the downloader shows or stores: sizes, durations, file
 * names, folder paths, elided labels and hashes. Names are cleaned in three ways: sanitizeFileName
 * puts spaces for unwanted characters and cuts the length, stripTitleChars drops them without
 * cutting, and uniqueDownloadFilePath keeps only certain kinds of characters and counts up until
 * the name is free. The cutting helpers measure UTF-16 units or UTF-8 bytes and do not cut a
 * surrogate pair in half.
 */
#include "downloader/app/TextFormat.h"

#include "common/core/InterfaceLocale.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>

namespace {

// Longest name in UTF-16 code units that sanitizing keeps.
constexpr int kMaxTitleUnits = 128;
// Linux allows 255 bytes (NAME_MAX) per name; the rest stays free for a counter and a suffix.
constexpr int kMaxNameBytes = 240;
// The whole limit, from which uniqueDownloadFilePath takes the counter and suffix itself: with
// ".mp4" the name gets 255 - 12 - 4 = 239 bytes, and 12 bytes hold a counter of ten digits in
// brackets.
constexpr int kNameMax = 255;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Cuts `text` to at most `units` UTF-16 code units without splitting a surrogate pair.
QString leftUnits(const QString& text, int units)
{
    if (text.size() <= units)
        return text;
    // A pair on the 128th and 129th unit goes entirely, leaving 127.
    if (units > 0 && text.at(units - 1).isHighSurrogate())
        --units;
    return text.left(units);
}

// Cuts `text` so its UTF-8 form has at most `maxBytes` bytes, at a character boundary.
QString leftUtf8Bytes(const QString& text, int maxBytes)
{
    int bytes = 0;
    int i = 0;
    while (i < text.size()) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const uint code = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        const int size = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        // A character that does not fit whole ends the cut: at 239 of 240 bytes a two-byte letter
        // is left out.
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        i += pair ? 2 : 1;
    }
    return text.left(i);
}

// Keeps letters, numbers, marks, "_", white space, ":", "{" and "}"; everything else goes.
QString cleanNameCharacters(const QString& name)
{
    // Without the Unicode option \s would know ASCII white space only, and a no-break space would
    // be removed. Dots go as well ("vol.2" becomes "vol2"), so the suffix must be added
    // afterwards.
    static const QRegularExpression unwanted(
        QStringLiteral("[^\\p{L}\\p{N}\\p{M}_\\s:{}]"), QRegularExpression::UseUnicodePropertiesOption);
    QString cleaned = name;
    return cleaned.remove(unwanted);
}

} // namespace

QString formatFileSize(qint64 bytes, bool dashForNothing)
{
    if (bytes < 1 && dashForNothing)
        return QStringLiteral("--");
    if (bytes < 1024)
        return QStringLiteral("%1B").arg(bytes);
    const QLocale locale = InterfaceLocale::current();
    // 1536 bytes give 1.50 and "KB", with the decimal sign of the interface language.
    if (bytes < 1048576)
        return locale.toString(double(bytes) / 1024, 'f', 2) + QStringLiteral("KB");
    if (bytes < 1073741824)
        return locale.toString(double(bytes) / 1048576, 'f', 2) + QStringLiteral("MB");
    return locale.toString(double(bytes) / 1073741824, 'f', 2) + QStringLiteral("GB");
}

QString localizedSizeText(const QString& engineText)
{
    // Only a number with a decimal point and a unit is rewritten, "12.5MB" to "12,5MB" where the
    // language uses a comma. Other texts, "12MB" among them, come back as they came, outer spaces
    // included.
    static const QRegularExpression size(
        QStringLiteral("^(\\d+)\\.(\\d+)([KMG]?B)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = size.match(engineText.trimmed());
    if (!match.hasMatch())
        return engineText;
    return match.captured(1) + InterfaceLocale::current().decimalPoint() + match.captured(2)
        + match.captured(3);
}

QString formatDuration(int seconds)
{
    if (seconds < 0)
        return QStringLiteral("00:00");
    // 3599 gives "59:59" and 3661 gives "01:01:01". Two digits are a minimum, so 360000 gives
    // "100:00:00".
    if (seconds < 3600)
        return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds % 3600 / 60) + QLatin1Char(':')
        + twoDigits(seconds % 60);
}

QString sanitizeFileName(const QString& title)
{
    static const QString replaced = QStringLiteral("\\/:*?\"<>|'%_#");
    QString name = title.simplified();
    for (QChar& c : name) {
        // A NUL would cut the path short at the system call.
        if (replaced.contains(c) || c.unicode() == 0)
            c = QLatin1Char(' ');
    }
    name = cutToNameLength(name);
    // These two names mean the folder itself and its parent, so no file can carry them.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("file");
    return name;
}

QString cutToNameLength(const QString& text)
{
    // Each limit catches what the other lets through: 128 ASCII letters take 128 bytes, but 128
    // Chinese characters of three bytes each take 384 and are cut to 80.
    return leftUtf8Bytes(leftUnits(text, kMaxTitleUnits), kMaxNameBytes);
}

QString stripTitleChars(const QString& text)
{
    static const QString removed = QStringLiteral("\\*\"<>|'");
    QString result;
    for (const QChar c : text.simplified()) {
        if (!removed.contains(c))
            result.append(c);
    }
    return result;
}

QString normalizeDirPath(const QString& path)
{
    // An empty path stays empty; with a slash added it would mean the root folder.
    if (path.isEmpty())
        return path;
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!result.endsWith(QLatin1Char('/')))
        result.append(QLatin1Char('/'));
    return result;
}

QString escapeSqlQuotes(const QString& text)
{
    // Meant for text between single quotes, where SQL reads a doubled quote as one: "it's" becomes
    // "it''s".
    QString result = text;
    return result.replace(QLatin1Char('\''), QLatin1String("''"));
}

QString elideRight(const QString& text, const QFont& font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString elideMiddle(const QString& text, const QFont& font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

int textWidth(const QString& text, const QFont& font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

QString smallTextHtml(const QString& text)
{
    return QStringLiteral("<html><head/><body><p><span style=\"  font-size:8pt; font-weight:460;color:#333333;\">")
        + text + QStringLiteral("</span></p></body></html>");
}

QString uniqueDownloadFilePath(const QString& folder, const QString& relativeName, const QString& suffix)
{
    QString prefix;
    QString name = relativeName;
    for (const QLatin1String media : {QLatin1String("music/"), QLatin1String("video/")}) {
        if (name.startsWith(media)) {
            prefix = media;
            name.remove(0, media.size());
            break;
        }
    }

    // Folders above the file are where the caller wants it; only the file's own name is cleaned.
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    // Without a slash the index is -1, so no folder part is added and the whole name is kept
    // below.
    prefix += name.left(slash + 1);
    name = name.mid(slash + 1);
    // The cleaning below drops dots anyway; this loop also takes the blanks after leading ones, so
    // "... intro" becomes "intro" without a space in front.
    while (name.startsWith(QLatin1Char('.')))
        name = name.mid(1).trimmed();
    name = cleanNameCharacters(name);
    if (name.isEmpty())
        name = QStringLiteral("file");
    // Room for the largest counter we would ever reach and the suffix.
    name = leftUtf8Bytes(name, kNameMax - 12 - suffix.toUtf8().size());

    const QString base = prefix + name;
    QString candidate = base + suffix;
    // With "a.mp4" and "a(1).mp4" present the result is "a(2).mp4", relative to the folder. The
    // folder is joined as it stands and needs its closing slash. Nothing is created here, so a
    // second call before the file is written returns the same name.
    for (int n = 1; QFile::exists(folder + candidate); ++n)
        candidate = base + QStringLiteral("(%1)").arg(n) + suffix;
    return candidate;
}

QString removeSpacesBeforeSlash(const QString& path)
{
    QString result;
    result.reserve(path.size());
    for (const QChar c : path) {
        if (c == QLatin1Char('/')) {
            // Runs of spaces go too, but only directly before a slash: "a  /b c" becomes "a/b c".
            while (result.endsWith(QLatin1Char(' ')))
                result.chop(1);
        }
        result.append(c);
    }
    return result;
}

QString md5Hex(const QString& text)
{
    // Hashes the UTF-8 bytes and returns 32 lower-case hex digits, for empty text as well.
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}
