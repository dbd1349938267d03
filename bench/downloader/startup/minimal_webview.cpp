// The baseline with a page server: a Qt program that shows one web page, the address given, in a
// QWebEngineView filling its main window, as plainly as Qt allows.
#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    QWebEngineView view;
    view.resize(1080, 720);
    view.load(QUrl(arguments.at(1)));
    view.show();
    return app.exec();
}
