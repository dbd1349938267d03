#pragma once

#include <QLineEdit>

// A line edit that reports focus changes and clicks; its signals come before the editor's own
// handling. A click whose press gave the box its focus reports both; clickGaveFocus tells them apart
// while clicked is delivered.
class FocusLineEdit final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY(FocusLineEdit)

public:
    explicit FocusLineEdit(QWidget* parent = nullptr);

    // During clicked: the press of this click is what focused the box (sFocus came with it).
    bool clickGaveFocus() const { return m_pressFocused; }

signals:
    void sFocus();
    void sUnfocus();
    void clicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressFocused = false;
};
