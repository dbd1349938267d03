/*
 * Sends dialogs through one replaceable function shared by the whole process, falling back to the
 * dialog's own modal loop.
 */
#include "common/widgets/ModalRunner.h"

#include <QDialog>

namespace ModalRunner {

namespace {

Runner& runner()
{
    static Runner current;
    return current;
}

} // namespace

int exec(QDialog* dialog)
{
    if (runner())
        return runner()(dialog);
    return dialog->exec();
}

void setRunner(Runner replacement)
{
    runner() = std::move(replacement);
}

} // namespace ModalRunner
