#pragma once

#include "common/widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class AddFileMenu;
}

// The popup under a tool page's add button: "+ Add Files" and "+ Add Folder". It closes as soon
// as one is chosen, when it loses the focus, or on a press in its shadow band. The page sets
// delete-on-close, places it, shows it and gives it the focus.
class AddFileMenu final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AddFileMenu)

public:
    explicit AddFileMenu(QWidget* parent);
    ~AddFileMenu() override;

    // Where a page puts the menu for a button whose bottom-left corner is at anchor (screen
    // coordinates): the visible menu starts at the button's left edge, 10 px below it.
    static QPoint placeFor(const QPoint& anchor);

signals:
    void sMenuAddFile();
    void sMenuAddFolder();

public slots:
    void onMenuItemAddFileClicked();
    void onMenuItemAddFolderClicked();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Hides the menu, emits the chosen signal, then closes the menu if it still exists.
    void chooseAndClose(void (AddFileMenu::*choice)());

    std::unique_ptr<Ui::AddFileMenu> m_ui;
};
