#pragma once

#include <QMainWindow>

class QFramelessHelper;

// A main window that moves, resizes and shadows itself through a QFramelessHelper.
class QFramelessMainWindow : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(QFramelessMainWindow)

public:
    QFramelessMainWindow(QWidget* parent, bool resizable, bool shadow);

    QFramelessHelper* framelessHelper() const { return m_helper; }

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFramelessHelper* m_helper;
};
