#include "common/widgets/FocusButton.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QTimer>

FocusButton::FocusButton(QWidget* parent)
    : QPushButton(parent)
{
}

void FocusButton::focusInEvent(QFocusEvent* event)
{
    emit sFocus();
    QPushButton::focusInEvent(event);
}

void FocusButton::focusOutEvent(QFocusEvent* event)
{
    // Object names, not texts: a translation would only break the match.
    const QString userPanel = QStringLiteral("mid_user_wd");
    const QString userFrame = QStringLiteral("mid_user_frame");
    for (QWidget* w = QApplication::widgetAt(QCursor::pos()); w; w = w->parentWidget()) {
        if (w->objectName() == userPanel || w->objectName() == userFrame) {
            setFocus(Qt::ActiveWindowFocusReason);
            event->accept();
            // The timer is bound to this button, so it does nothing once the button is gone.
            QTimer::singleShot(500, this, [this] { activateWindow(); });
            return;
        }
    }
    emit sUnfocus();
    QPushButton::focusOutEvent(event);
}
