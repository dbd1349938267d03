/*
 * Reports focus and clicks, and remembers from a mouse-caused focus-in until the next release or
 * focus loss that the press gave the focus.
 */
#include "common/widgets/FocusLineEdit.h"

#include <QFocusEvent>

FocusLineEdit::FocusLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void FocusLineEdit::focusInEvent(QFocusEvent* event)
{
    m_pressFocused = event->reason() == Qt::MouseFocusReason;
    emit sFocus();
    QLineEdit::focusInEvent(event);
}

void FocusLineEdit::focusOutEvent(QFocusEvent* event)
{
    m_pressFocused = false;
    emit sUnfocus();
    QLineEdit::focusOutEvent(event);
}

void FocusLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    emit clicked();
    // Cleared only after clicked is delivered, so a slot connected directly can still read it.
    m_pressFocused = false;
    QLineEdit::mouseReleaseEvent(event);
}
