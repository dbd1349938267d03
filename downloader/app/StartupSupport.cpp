#include "StartupSupport.h"

#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QResource>

#include <vector>

StartArguments readStartArguments(const QStringList& arguments)
{
    StartArguments result;
    for (const QString& argument : arguments) {
        const QString value = argument.section(QLatin1Char('='), 1, 1);
        if (argument.contains(QLatin1String("-product=")))
            result.product = value;
        else if (argument.contains(QLatin1String("-version=")))
            result.version = value;
        else if (argument.contains(QLatin1String("-lan=")))
            result.language = value;
        else if (argument == QLatin1String("-m"))
            result.hidden = true;
    }
    return result;
}

bool hasStartMinimizedSwitch(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("-m"));
}

QString styleSheetResourcePath(const QString& name)
{
    return QStringLiteral(":/qss/%1").arg(name);
}

QString fontResourcePath(const QString& name)
{
    return QStringLiteral(":/font/%1").arg(name);
}

QString loadApplicationFont(const QString& path)
{
    // A font stored uncompressed in a resource is handed over in place: the resource stays
    // registered for the whole run, and a copy would hold the font's full size on the heap (some
    // 4 MB for the fonts of the edition file) as long as the program runs.
    const QResource resource(path);
    QByteArray data;
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.size() > 0)
        data = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), int(resource.size()));
    if (data.isEmpty()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qDebug() << "Open font file error";
            return QString();
        }
        data = file.readAll();
    }
    const int id = QFontDatabase::addApplicationFontFromData(data);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

FilteredArguments filterCefArguments(int argc, char** argv)
{
    static std::vector<QByteArray> storage;
    static std::vector<char*> pointers;
    storage.clear();
    pointers.clear();
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1String("-product=")) || argument.startsWith(QLatin1String("-version=")))
            continue;
        storage.push_back(argument.toLocal8Bit());
    }
    for (QByteArray& bytes : storage)
        pointers.push_back(bytes.data());
    pointers.push_back(nullptr);
    return FilteredArguments{int(storage.size()), pointers.data()};
}
