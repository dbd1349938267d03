/*
 * Swaps the icon on enter, leave and toggle, building a new QIcon each time from the pixmap that
 * fits the checked state. The constructor connects toggled() to the slot; an owner that wants an
 * image before the first such event must call setIcon() itself.
 */
#include "common/widgets/StdIconHoverButton.h"

#include <utility>

StdIconHoverButton::StdIconHoverButton(QWidget* parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::toggled, this, &StdIconHoverButton::onToggled);
}

void StdIconHoverButton::setNormalPixmap(QPixmap pixmap)
{
    m_normal = std::move(pixmap);
}

void StdIconHoverButton::setCheckedPixmap(QPixmap pixmap)
{
    m_checked = std::move(pixmap);
}

void StdIconHoverButton::setHoverPixmap(QPixmap pixmap)
{
    m_hover = std::move(pixmap);
}

void StdIconHoverButton::setCheckedHoverPixmap(QPixmap pixmap)
{
    m_checkedHover = std::move(pixmap);
}

void StdIconHoverButton::onToggled(bool)
{
    // A toggle comes from a click, so the pointer is over the button.
    setIcon(QIcon(isCheckedState() ? m_checkedHover : m_hover));
}

void StdIconHoverButton::enterEvent(QEvent* event)
{
    // A button that is not checkable counts as unchecked here.
    setIcon(QIcon(isCheckedState() ? m_checkedHover : m_hover));
    QPushButton::enterEvent(event);
}

void StdIconHoverButton::leaveEvent(QEvent* event)
{
    setIcon(QIcon(isCheckedState() ? m_checked : m_normal));
    QPushButton::leaveEvent(event);
}
