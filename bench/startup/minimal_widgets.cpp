// The baseline: a Qt Widgets program that shows one main window and reports it like Harlune does.
#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1080, 720);
    window.show();
    QTimer::singleShot(0, &window, [&clock] { qInfo("[Startup] main window shown after %lld ms", clock.elapsed()); });
    return app.exec();
}
