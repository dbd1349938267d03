#include "common/widgets/FocusLineEdit.h"

FocusLineEdit::FocusLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void FocusLineEdit::focusInEvent(QFocusEvent* event)
{
    emit sFocus();
    QLineEdit::focusInEvent(event);
}

void FocusLineEdit::focusOutEvent(QFocusEvent* event)
{
    emit sUnfocus();
    QLineEdit::focusOutEvent(event);
}

void FocusLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    emit clicked();
    QLineEdit::mouseReleaseEvent(event);
}
