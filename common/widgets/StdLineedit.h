#pragma once

#include <QLineEdit>

// A line edit that reports focus changes and turns Enter/Return into sEnter(); the editor itself
// never sees those keys, so owners listen to sEnter() rather than returnPressed().
class StdLineedit final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY(StdLineedit)

public:
    explicit StdLineedit(QWidget* parent = nullptr);

signals:
    void sStdLineeditFocusIn();
    void sStdLineeditFocusOut();
    void sEnter();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
