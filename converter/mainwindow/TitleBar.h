#pragma once

#include <QPoint>
#include <QWidget>

#include <memory>

namespace Ui {
class TitleBar;
}
class StdButton;

// The caption strip of the converter's frameless main window: logo, name and version, the account
// area, help and menu, and the window buttons. It acts on nothing itself; every button becomes a
// signal and the window decides.
class TitleBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(TitleBar)

public:
    explicit TitleBar(QWidget* parent = nullptr);
    ~TitleBar() override;

    void showMaximizeButton();
    void showRestoreButton();
    // Shows "Login" while nobody is signed in and the user button while somebody is.
    void updateAccountButtons();

    StdButton* button(const QString& objectName) const;

signals:
    void sBtnMinClicked();
    void sBtnMaxClicked();
    void sBtnCloseClicked();
    void sBtnRestoreClicked();
    void sBtnFeedbackClicked();
    void sBtnOptionClicked(QPoint menuPos);
    void sLogin();
    void sBtnUserInfoClicked();

public slots:
    void onMaximizedChanged(bool bMaximized);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupButtonIcons();
    void popupOptionMenu();

    std::unique_ptr<Ui::TitleBar> m_ui;
};
