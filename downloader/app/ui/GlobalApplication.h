#pragma once

#include <QApplication>
#include <QString>

// The downloader's application object. In debug mode (a "debug" folder beside the program) F9,
// F10 and Control+1 switch the interface language from any window.
class GlobalApplication final : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY(GlobalApplication)

public:
    GlobalApplication(int& argc, char** argv);
    ~GlobalApplication() override;

    static bool isDebugMode();

    bool notify(QObject* receiver, QEvent* event) override;

signals:
    // A debug key switched the language; the web pages follow it.
    void sWebLanguageChange(const QString& code);
};
