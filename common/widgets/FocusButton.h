#pragma once

#include <QPushButton>

// A push button that reports focus changes and keeps the focus while the pointer is over the
// user panel (objects named "mid_user_wd" or "mid_user_frame"), so clicking into that panel does
// not count as leaving the button.
class FocusButton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(FocusButton)

public:
    explicit FocusButton(QWidget* parent = nullptr);

signals:
    void sFocus();
    void sUnfocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
