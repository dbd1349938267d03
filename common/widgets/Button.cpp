/*
 * Turns a push button's state, hover and focus events into signals. The event handlers emit before
 * they pass the event on to QPushButton.
 */
#include "common/widgets/Button.h"

#include <QEvent>

Button::Button(QWidget* parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::toggled, this, &Button::onToggled);
}

void Button::onToggled(bool checked)
{
    emit sToggled(checked);
}

bool Button::event(QEvent* event)
{
    // This event arrives after the change, so isEnabled() already gives the new state.
    if (event->type() == QEvent::EnabledChange)
        emit sEnable(isEnabled());
    return QPushButton::event(event);
}

void Button::enterEvent(QEvent* event)
{
    if (isEnabled())
        emit sEnter();
    QPushButton::enterEvent(event);
}

void Button::leaveEvent(QEvent* event)
{
    if (isEnabled())
        emit sLeave();
    QPushButton::leaveEvent(event);
}

void Button::focusOutEvent(QFocusEvent* event)
{
    emit sFocusOut();
    QPushButton::focusOutEvent(event);
}
