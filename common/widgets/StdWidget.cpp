/*
 * Turns mouse releases, focus loss and hover into signals and leaves the events themselves to
 * QWidget. A release is reported after the base handler has run, the other three before it.
 */
#include "common/widgets/StdWidget.h"

#include <QPainter>
#include <QStyleOption>

StdWidget::StdWidget(QWidget* parent)
    : QWidget(parent)
{
}

void StdWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // QWidget ignores the event, so an enclosing widget can receive the same release.
    QWidget::mouseReleaseEvent(event);
    emit sClicked();
}

void StdWidget::focusOutEvent(QFocusEvent* event)
{
    emit sFocusOut();
    QWidget::focusOutEvent(event);
}

void StdWidget::enterEvent(QEvent* event)
{
    emit sEnter();
    QWidget::enterEvent(event);
}

void StdWidget::leaveEvent(QEvent* event)
{
    emit sLeave();
    QWidget::leaveEvent(event);
}

#if defined(HARLUNE_KIT_CONVERTER)
void StdWidget::paintEvent(QPaintEvent* event)
{
    // A QWidget subclass draws no style-sheet background or border unless asked to.
    QStyleOption option;
    // Gives the style the widget's rectangle, palette and state, on which rules such as :hover
    // depend.
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

void StdWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized(event);
}
#endif
