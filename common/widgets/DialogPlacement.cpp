#include "common/widgets/DialogPlacement.h"

#include "common/widgets/BaseDialog.h"

#include <QEvent>
#include <QWidget>

namespace {

// Moves the dialog before it is mapped, so it never shows at another place first.
class CentreOnShow final : public QObject
{
public:
    explicit CentreOnShow(QWidget* dialog)
        : QObject(dialog)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous())
            BaseDialog::moveToCenter(static_cast<QWidget*>(watched), false);
        return false;
    }
};

} // namespace

namespace DialogPlacement {

void centreWhenShown(QWidget* dialog)
{
    dialog->installEventFilter(new CentreOnShow(dialog));
}

} // namespace DialogPlacement
