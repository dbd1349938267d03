#include "MainWindow.h"

namespace {
MainWindow* s_window = nullptr;
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    resize(1080, 720);
}

MainWindow::~MainWindow()
{
    if (s_window == this)
        s_window = nullptr;
}

MainWindow* MainWindow::instance()
{
    if (!s_window)
        s_window = new MainWindow;
    return s_window;
}
