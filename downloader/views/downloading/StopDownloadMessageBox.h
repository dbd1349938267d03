#pragma once

#include <QDialog>

#include <functional>

#include <memory>

namespace Ui {
class StopDownloadMessageBox;
}

// Asks before a live-stream download is ended, with a "Don't remind me again." check that is
// stored only together with Confirm.
class StopDownloadMessageBox final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(StopDownloadMessageBox)

public:
    // The card's corner radius, as its style sheet draws it.
    static constexpr int CardRadius = 5;

    explicit StopDownloadMessageBox(QWidget* parent);
    ~StopDownloadMessageBox() override;

    // Runs a box modally over the main window; true when the user confirmed. Tests replace it.
    static bool confirm(QWidget* parent);
    using ConfirmHook = std::function<bool(QWidget*)>;
    static void setConfirmHook(ConfirmHook hook);

    bool dontRemind() const { return m_dontRemind; }

public slots:
    void onDontRemindMeAgain();
    void onAccept();

private:
    void showCheck();

    std::unique_ptr<Ui::StopDownloadMessageBox> m_ui;
    bool m_dontRemind = false;
};
