/*
 * Centres dialogs as they are shown. centreWhenShown attaches a filter that the dialog owns as its
 * child. On a show event from the program itself, the filter either passes the main window's frame
 * to centreOn or leaves the placing to BaseDialog::moveToCenter.
 */
#include "common/widgets/DialogPlacement.h"

#include "common/widgets/BaseDialog.h"
#include "common/widgets/KitServices.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

// Moves the dialog before it is mapped, so it never shows at another place first.
class CentreOnShow final : public QObject
{
public:
    CentreOnShow(QWidget* dialog, DialogPlacement::Over over)
        : QObject(dialog)
        , m_over(over)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous())
            return false;
        auto* dialog = static_cast<QWidget*>(watched);
        const QWidget* main = KitServices::mainWindow();
        // A main window that is unset, hidden or the dialog itself gives no frame to centre on, so
        // these cases are placed like ParentWindow.
        if (m_over == DialogPlacement::Over::MainWindow && main && main->isVisible() && main != dialog)
            DialogPlacement::centreOn(dialog, main->frameGeometry());
        else
            BaseDialog::moveToCenter(dialog, false);
        return false;
    }

private:
    DialogPlacement::Over m_over;
};

} // namespace

namespace DialogPlacement {

void centreWhenShown(QWidget* dialog, Over over)
{
    dialog->installEventFilter(new CentreOnShow(dialog, over));
}

void centreOn(QWidget* window, const QRect& area)
{
    QRect placed(QPoint(0, 0), window->frameGeometry().size());
    placed.moveCenter(area.center());
    if (const QScreen* screen = QGuiApplication::screenAt(area.center())) {
        const QRect room = screen->availableGeometry();
        // With a room from 0 to 1919, a window 400 wide may start at 1520 at most. A window wider
        // than the room would make that limit smaller than room.left(); qMax then pins its left
        // edge to the room's.
        placed.moveLeft(qBound(room.left(), placed.left(), qMax(room.left(), room.right() - placed.width() + 1)));
        placed.moveTop(qBound(room.top(), placed.top(), qMax(room.top(), room.bottom() - placed.height() + 1)));
    }
    window->move(placed.topLeft());
}

} // namespace DialogPlacement
