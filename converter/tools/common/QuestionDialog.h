#pragma once

#include "common/widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class QuestionDialog;
}

// A modal yes-or-no question: exec() gives QDialog::Accepted for "Yes" (the default button, also
// Return and Enter) and QDialog::Rejected for "Cancel", the close button or Escape.
class QuestionDialog final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(QuestionDialog)

public:
    // The question is shown as plain text.
    QuestionDialog(const QString& text, QWidget* parent);
    ~QuestionDialog() override;

    // A language change brings back the translated "Cancel".
    void setCancelButtonText(const QString& text);

    QString text() const;
    QString cancelButtonText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::QuestionDialog> m_ui;
};
