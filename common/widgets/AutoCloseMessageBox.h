#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <memory>

namespace Ui {
class AutoCloseMessageBox;
}

// The success toast: green text on a light green panel that closes itself after a delay.
class AutoCloseMessageBox final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AutoCloseMessageBox)

public:
    static constexpr int DefaultDelay = 2500;
    // The panel's corner radius, as its style sheet draws it.
    static constexpr int CornerRadius = 4;

    // msec 0 means the default delay.
    AutoCloseMessageBox(QWidget* parent, int msec);
    ~AutoCloseMessageBox() override;

    // Sets the text and returns the width the toast grows to for it.
    int setMessage(const QString& text);

    // Shows a toast centred over area (screen coordinates); modal returns once it has closed.
    static void showMessage(const QString& text, const QRect& area, QWidget* parent, int elideWidth = 0,
        int msec = 0, bool leftAligned = false, bool modal = true);
    // The font of the toast's text, for eliding names before composing a message.
    static QFont messageFont();

private:
    std::unique_ptr<Ui::AutoCloseMessageBox> m_ui;
};
