#pragma once

#include <QDialog>
#include <QRect>
#include <memory>

namespace Ui {
class AutoCloseFailedBox;
}

// The failure toast: red text on a light red panel that closes itself after 2500 ms.
class AutoCloseFailedBox final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AutoCloseFailedBox)

public:
    static constexpr int Delay = 2500;
    // The panel's corner radius, as its style sheet draws it.
    static constexpr int CornerRadius = 4;

    explicit AutoCloseFailedBox(QWidget* parent);
    ~AutoCloseFailedBox() override;

    // Sets the text and returns the width the toast grows to for it.
    int setMessage(const QString& text);

    // Shows a toast centred over area (screen coordinates); modal returns once it has closed.
    static void showMessage(const QString& text, const QRect& area, QWidget* parent, bool modal = true);

private:
    std::unique_ptr<Ui::AutoCloseFailedBox> m_ui;
};
