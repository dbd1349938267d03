#include "downloader/app/StartupSupport.h"

#include "common/core/ResourceData.h"

#include <QDebug>
#include <QFontDatabase>
#include <QOpenGLContext>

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

bool startWithoutOpenGl(bool hasRenderDevice)
{
    if (hasRenderDevice || !qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")
        || !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE"))
        return false;
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    qputenv("QT_QUICK_BACKEND", "software");
    return true;
}

void releaseOpenGlChoice()
{
    // The platform reads its choice when first asked about OpenGL, not when it is made: asked
    // here, the choice is settled before the variable goes.
    QOpenGLContext::supportsThreadedOpenGL();
    qunsetenv("QT_XCB_GL_INTEGRATION");
}

QString fontResourcePath(const QString& name)
{
    return QStringLiteral(":/font/%1").arg(name);
}

QString loadApplicationFont(const QString& path)
{
    // Handed over in place where the font is an uncompressed resource: it stays registered for the
    // whole run, and a copy would hold its full size on the heap for as long.
    const QByteArray data = resourceData(path);
    if (data.isEmpty()) {
        qDebug() << "Open font file error";
        return QString();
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
