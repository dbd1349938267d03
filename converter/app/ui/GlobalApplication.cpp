#include "GlobalApplication.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

namespace {
bool s_debugMode = false;
}

GlobalApplication::GlobalApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    s_debugMode = QFileInfo(applicationDirPath() + QStringLiteral("/debug/")).isDir();
}

GlobalApplication::~GlobalApplication() = default;

bool GlobalApplication::isDebugMode()
{
    return s_debugMode;
}

bool GlobalApplication::isSecondInstance()
{
    return false;
}

bool GlobalApplication::notify(QObject* receiver, QEvent* event)
{
    return QApplication::notify(receiver, event);
}
