#pragma once

#include <functional>

class QDialog;

// Runs the small modal dialogs of the windows. Tests replace the runner to answer a dialog
// without a user; the replacement may also change the world meanwhile, as a nested loop can.
namespace ModalRunner {

using Runner = std::function<int(QDialog* dialog)>;

// The replacement's answer when one is set, else dialog->exec().
int exec(QDialog* dialog);

// An empty function restores exec().
void setRunner(Runner replacement);

} // namespace ModalRunner
