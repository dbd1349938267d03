#include "GlobalApplication.h"
#include "MainWindow.h"

int main(int argc, char* argv[])
{
    GlobalApplication app(argc, argv);
    if (GlobalApplication::isSecondInstance())
        return -1;
    QCoreApplication::setApplicationName(QStringLiteral("Harlune"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.4.0"));
    MainWindow* window = MainWindow::instance();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return app.exec();
}
