#pragma once

#include <QApplication>

// The converter's application object.
class GlobalApplication final : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY(GlobalApplication)

public:
    GlobalApplication(int& argc, char** argv);
    ~GlobalApplication() override;

    static bool isDebugMode();
    static bool isSecondInstance();

    bool notify(QObject* receiver, QEvent* event) override;
};
