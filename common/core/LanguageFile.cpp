/*
 * Reads and writes the one-line file that holds the interface language, turning stored language
 * names into codes on the way in.
 */
#include "common/core/LanguageFile.h"

#include "common/core/PrivateFiles.h"

#include <QFile>
#include <QHash>

namespace {

// A line that is not in the table comes back unchanged, which is how codes pass through: "German"
// gives "de", "de" stays "de", and "English" gives the empty code.
QString codeOfLine(const QString& line)
{
    static const QHash<QString, QString> codes {
        { QStringLiteral("English"), QString() },
        { QStringLiteral("Italian"), QStringLiteral("it") },
        { QStringLiteral("German"), QStringLiteral("de") },
        { QStringLiteral("French"), QStringLiteral("fr") },
        { QStringLiteral("Polish"), QStringLiteral("pl") },
        { QStringLiteral("Portuguese"), QStringLiteral("pt") },
        { QStringLiteral("Swedish"), QStringLiteral("sv") },
        { QStringLiteral("Spanish"), QStringLiteral("es") },
        { QStringLiteral("Netherlands"), QStringLiteral("nl") },
        { QStringLiteral("Japanese"), QStringLiteral("ja") },
        { QStringLiteral("Korean"), QStringLiteral("ko") },
        { QStringLiteral("CN-Chinese"), QStringLiteral("zh-cn") },
        { QStringLiteral("TC-Chinese"), QStringLiteral("zh-tw") },
    };
    const auto it = codes.constFind(line);
    return it != codes.constEnd() ? it.value() : line;
}

} // namespace

namespace LanguageFile {

bool read(const QString& path, QString* code)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Only the first line counts. An empty file yields an empty line and so the empty code, with
    // true as the result.
    QString line = QString::fromUtf8(file.readLine());
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    *code = codeOfLine(line);
    return true;
}

QString write(const QString& path, const QString& code)
{
    // A setting like any other: only its owner reads it.
    PrivateFiles::ensureFile(path);
    QFile file(path);
    // Truncating keeps the existing file, and with it the mode that ensureFile has just set.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return QString();
    // "en" and the empty code both leave the file empty, yet the caller gets back the code it
    // passed, so "en" is returned as "en".
    if (code != QLatin1String("en"))
        file.write(code.toUtf8());
    return code;
}

} // namespace LanguageFile
