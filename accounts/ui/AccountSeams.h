#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

// The places where the account windows block: running a dialog modally and showing a toast that
// closes itself. Tests replace them to drive the flows without waiting on real modal loops.
class AccountSeams final
{
public:
    enum class Toast
    {
        Success,
        Failure
    };

    using ExecHook = std::function<int(QDialog* dialog)>;
    using ToastHook = std::function<void(Toast kind, const QString& text, QWidget* parent)>;

    // Runs the dialog modally; returns its result.
    static int exec(QDialog* dialog);
    // A modal success toast centred in `area` for `durationMs` (0: the kit's default).
    static void showSuccess(const QString& text, const QRect& area, QWidget* parent, int durationMs);
    // A modal failure toast centred in `area`.
    static void showFailure(const QString& text, const QRect& area, QWidget* parent);

    // An empty hook restores the real behaviour.
    static void setExecHook(ExecHook hook);
    static void setToastHook(ToastHook hook);
};
