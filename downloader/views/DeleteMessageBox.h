#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class DeleteMessageBox;
}

// Asks whether a list is to be emptied: a transparent modal overlay over the main window with a
// small card holding the question, "Delete" and "Cancel" (without a compositor, the card alone).
class DeleteMessageBox final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(DeleteMessageBox)

public:
    // The card's corner radius, as its style sheet draws it.
    static constexpr int CardRadius = 5;

    DeleteMessageBox(const QString& text, QWidget* parent);
    ~DeleteMessageBox() override;

    // Blocks until answered; true for "Delete".
    static bool confirm(const QString& text, QWidget* parent);


signals:
    // Once, when a button ends the dialog; not when it is closed otherwise (Esc).
    void sClicked(bool ok);

private:
    std::unique_ptr<Ui::DeleteMessageBox> m_ui;
};
