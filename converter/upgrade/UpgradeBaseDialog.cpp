/*
 * Gives the update windows their common look and lets the user drag them without a title bar. The
 * drag steps are static and take the window, the pressed flag and the offset from the caller, so a
 * window of another class can use them with its own fields; the mouse handlers here pass in this
 * dialog's. A drag runs from press through moves to release, and the flag alone decides whether a
 * move counts.
 */
#include "converter/upgrade/UpgradeBaseDialog.h"

#include "common/widgets/CompositorWatch.h"
#include "converter/upgrade/StdUpgradeManager.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QWindow>

UpgradeBaseDialog::UpgradeBaseDialog(QWidget* parent)
    : QDialog(parent)
{
}

void UpgradeBaseDialog::setShadowEffect(QWidget* widget)
{
    addCardShadow(this, widget);
    // The card sits in a transparent band that would show black where nothing composites.
    CompositorWatch::followWithCard(this, widget, CardRadius);
}

void UpgradeBaseDialog::addCardShadow(QObject* owner, QWidget* widget)
{
    auto* shadow = new QGraphicsDropShadowEffect(owner);
    shadow->setBlurRadius(20);
    shadow->setColor(QColor(0, 0, 0, 80));
    shadow->setOffset(0, 4);
    // The widget deletes an effect it already had, so it carries one shadow at a time.
    widget->setGraphicsEffect(shadow);
}

void UpgradeBaseDialog::setButtonShadow(QWidget* button)
{
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 76, 0, 50));
    shadow->setOffset(2, 4);
    button->setGraphicsEffect(shadow);
}

void UpgradeBaseDialog::dragPress(QWidget* window, QMouseEvent* event, bool& pressed, QPoint& offset)
{
    if (!pressed && !window->isMaximized() && event->button() == Qt::LeftButton) {
        pressed = true;
        // Where the cursor holds the window: cursor (500, 300) over a window at (400, 250) gives
        // (100, 50), and a move to (520, 310) then puts the window at (420, 260).
        offset = event->globalPos() - window->geometry().topLeft();
    }
}

void UpgradeBaseDialog::dragMove(QWidget* window, QMouseEvent* event, bool pressed, QPoint& offset)
{
    if (!pressed)
        return;
    window->move(event->globalPos() - offset);
    // Measured again from where the window really is, in case it did not land where it was sent.
    offset = event->globalPos() - window->geometry().topLeft();
}

void UpgradeBaseDialog::dragRelease(bool& pressed)
{
    pressed = false;
}

void UpgradeBaseDialog::makeFrameless(QWidget* window, bool popup)
{
    Qt::WindowFlags flags = window->windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint;
    // On a dialog, Qt::Popup joins the Qt::Dialog bits into Qt::Tool (0x3 | 0x9 = 0xb), so an
    // outside click does not close it as it would a popup.
    if (popup)
        flags |= Qt::Popup;
    // Hides a window that is already visible, so call this before the first show.
    window->setWindowFlags(flags);
    window->setAttribute(Qt::WA_TranslucentBackground);
}

void UpgradeBaseDialog::stayAboveOwner(QWidget* window)
{
    QWidget* owner = StdUpgradeManager::instance()->parentWidget();
    if (!window || window->parentWidget() || !owner || owner->window() == window)
        return;
    QWindow* handle = window->windowHandle();
    QWindow* ownerHandle = owner->window()->windowHandle();
    // Either handle is null until its native window exists; then no tie is made.
    if (handle && ownerHandle)
        handle->setTransientParent(ownerHandle);
}

void UpgradeBaseDialog::showEvent(QShowEvent* event)
{
    // Sent before the window is mapped: the window manager reads the tie as it maps it.
    stayAboveOwner(this);
    QDialog::showEvent(event);
}

void UpgradeBaseDialog::mousePressEvent(QMouseEvent* event)
{
    dragPress(this, event, m_mousePressed, m_dragOffset);
    QWidget::mousePressEvent(event);
}

void UpgradeBaseDialog::mouseReleaseEvent(QMouseEvent* event)
{
    dragRelease(m_mousePressed);
    QWidget::mouseReleaseEvent(event);
}

void UpgradeBaseDialog::mouseMoveEvent(QMouseEvent* event)
{
    dragMove(this, event, m_mousePressed, m_dragOffset);
    QWidget::mouseMoveEvent(event);
}
