#pragma once

#include "common/widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class StdMessageBox;
}

// The two-button confirmation box: question icon, message, "Cancel" and a coloured confirm button.
class StdMessageBox final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(StdMessageBox)

public:
    explicit StdMessageBox(QWidget* parent);
    ~StdMessageBox() override;

    void setMessage(const QString& text);
    void setConfirmText(const QString& text);
    void setCancelText(const QString& text);

    // The width a message line has in the box: what a path or name shown whole must fit in.
    static int messageWidth();

    // Runs a box modally; true exactly when the user pressed the confirm button.
    static bool question(
        const QString& message, const QString& confirmText, const QString& cancelText, QWidget* parent);

private:
    std::unique_ptr<Ui::StdMessageBox> m_ui;
};
