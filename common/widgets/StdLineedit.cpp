/*
 * Passes focus events to QLineEdit before reporting them, and sorts out a few keys itself.
 */
#include "common/widgets/StdLineedit.h"

#include <QKeyEvent>

StdLineedit::StdLineedit(QWidget* parent)
    : QLineEdit(parent)
{
}

void StdLineedit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit sStdLineeditFocusIn();
}

void StdLineedit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit sStdLineeditFocusOut();
}

void StdLineedit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Returning here also keeps the key from the parent, where a dialog could press its
        // default button.
        event->accept();
        emit sEnter();
        return;
    case Qt::Key_Escape:
        // Dropping the focus emits sStdLineeditFocusOut() before QLineEdit sees the key.
        clearFocus();
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void StdLineedit::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
}
