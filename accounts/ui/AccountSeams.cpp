/*
 * Runs dialogs and shows toasts through a replaceable hook when one is set, and through the real
 * widgets otherwise. The hook is looked up at each call, so a change counts from the next one.
 */
#include "accounts/ui/AccountSeams.h"

#include "common/widgets/AutoCloseFailedBox.h"
#include "common/widgets/AutoCloseMessageBox.h"

#include <QDialog>

namespace {

// A function-local static is made empty on first use, whatever the order of static initialisation;
// returning a reference lets the setter replace it.
AccountSeams::ExecHook& execHook()
{
    static AccountSeams::ExecHook hook;
    return hook;
}

AccountSeams::ToastHook& toastHook()
{
    static AccountSeams::ToastHook hook;
    return hook;
}

} // namespace

int AccountSeams::exec(QDialog* dialog)
{
    if (execHook())
        return execHook()(dialog);
    return dialog->exec();
}

void AccountSeams::showSuccess(const QString& text, const QRect& area, QWidget* parent, int durationMs)
{
    // A hook learns neither the area nor the duration.
    if (toastHook()) {
        toastHook()(Toast::Success, text, parent);
        return;
    }
    AutoCloseMessageBox::showMessage(text, area, parent, 0, durationMs, false, true);
}

void AccountSeams::showFailure(const QString& text, const QRect& area, QWidget* parent)
{
    if (toastHook()) {
        toastHook()(Toast::Failure, text, parent);
        return;
    }
    AutoCloseFailedBox::showMessage(text, area, parent, true);
}

void AccountSeams::setExecHook(ExecHook hook)
{
    execHook() = std::move(hook);
}

void AccountSeams::setToastHook(ToastHook hook)
{
    toastHook() = std::move(hook);
}
