#pragma once

#include <QObject>
#include <QPointer>

class MessageDialog;
class QWidget;

// Tells the user, over the window, when the conversion history cannot be saved and why, and closes that
// notice once what was held back is in; and, once at start, that a damaged history file was kept aside.
// The notices do not block the window.
class HistoryNotice final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(HistoryNotice)

public:
    explicit HistoryNotice(QWidget* window);
    ~HistoryNotice() override;

private:
    void onWritesRefused(int code);
    void showFileCheck();
    MessageDialog* show(const QString& text);

    QWidget* m_window;
    QPointer<MessageDialog> m_refusalNotice;
};
