#pragma once

#include "common/widgets/BaseDialog.h"

#include <QPointer>

// The frameless popup of a list row: no caption, rounded, focused; an entry hides it, emits its
// signal and closes it (a receiver may run a nested loop in which the popup goes).
class RowPopupMenu : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(RowPopupMenu)

protected:
    explicit RowPopupMenu(QWidget* parent);

    // Call once the form is on the content frame.
    void finishSetup();

    void keyPressEvent(QKeyEvent* event) override;

    template <typename Menu, typename... Args>
    void choose(Menu* menu, void (Menu::*signal)(Args...), Args... args)
    {
        QPointer<Menu> self(menu);
        hide();
        emit(menu->*signal)(args...);
        if (self)
            close();
    }
};
