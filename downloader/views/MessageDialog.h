#pragma once

#include "common/widgets/BaseDialog.h"

#include <QString>

#include <memory>

namespace Ui {
class MessageDialog;
}

// The downloader's modal question box: a message over either "Cancel" / "Try again" (page 0) or a
// lone "OK" (page 1); the close cross rejects on both.
class MessageDialog final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(MessageDialog)

public:
    MessageDialog(const QString& message, QWidget* parent, int page, bool stayOnTop);
    ~MessageDialog() override;

    // Builds one, relabels page 0's buttons, centres it over parent and runs it; true when accepted.
    static bool popup(const QString& message, const QString& acceptText, QWidget* parent, int page,
        const QString& objectName, const QString& rejectText, bool stayOnTop);

    Ui::MessageDialog* form() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::MessageDialog> m_ui;
};
