#pragma once

#include <QLineEdit>

// A line edit that reports focus changes and clicks; its signals come before the editor's own
// handling.
class FocusLineEdit final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY(FocusLineEdit)

public:
    explicit FocusLineEdit(QWidget* parent = nullptr);

signals:
    void sFocus();
    void sUnfocus();
    void clicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
