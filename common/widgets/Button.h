#pragma once

#include <QPushButton>

// A push button that reports hover (while enabled), focus loss, toggling and enabling.
class Button : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(Button)

public:
    explicit Button(QWidget* parent = nullptr);

signals:
    void sToggled(bool flag);
    void sEnter();
    void sLeave();
    void sFocusOut();
    void sEnable(bool enbale);

public slots:
    void onToggled(bool checked);

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
