#pragma once

#include <QMainWindow>

class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(MainWindow)

public:
    static MainWindow* instance();

private:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
};
