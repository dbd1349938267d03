#pragma once

#include "common/widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class FinishedMenu;
}

// The popup of a finished row: Play, Rename, Delete and Open File Location. It only reports the
// choice; the row acts. It closes when an entry is chosen or it loses the focus.
class FinishedMenu final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(FinishedMenu)

public:
    explicit FinishedMenu(QWidget* parent);
    ~FinishedMenu() override;

    // The top-left corner for a popup of this size opened at anchor: 9 px up and left of it, then
    // pushed back inside the available area.
    static QPoint placeFor(const QPoint& anchor, const QSize& popupSize, const QRect& available);

signals:
    void sPlay();
    void sFileLocation();
    void sDelete();
    void sRename();

public slots:
    void onPlayClicked();
    void onFileLocationClicked();
    void onDeleteClicked();
    void onRenameClicked();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void choose(void (FinishedMenu::*signal)());

    std::unique_ptr<Ui::FinishedMenu> m_ui;
};
