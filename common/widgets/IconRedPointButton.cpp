/*
 * Swaps a button's icon as the pointer and the enabled state change, and places a badge dot over
 * it. The four pixmap setters only store their image; it appears when a later event selects it.
 * The dot's position depends on the button's width, so a resize and setRedPointGeometry both move
 * it.
 */
#include "common/widgets/IconRedPointButton.h"

#include "common/widgets/KitServices.h"

#include <QEvent>

#include <utility>

// The dot is a member and also a child of the button. Members are destroyed before the base class,
// so it has left the child list before Qt deletes the remaining children.
IconRedPointButton::IconRedPointButton(QWidget* parent)
    : QPushButton(parent)
    , m_redPoint(this)
{
    m_redPoint.hide();
}

void IconRedPointButton::setNormalPixmap(QPixmap pixmap)
{
    m_normal = std::move(pixmap);
}

void IconRedPointButton::setHoverPixmap(QPixmap pixmap)
{
    m_hover = std::move(pixmap);
}

void IconRedPointButton::setDisabledPixmap(QPixmap pixmap)
{
    m_disabled = std::move(pixmap);
}

void IconRedPointButton::setPressedPixmap(QPixmap pixmap)
{
    m_pressed = std::move(pixmap);
}

void IconRedPointButton::setRedPointGeometry(bool visible, const QRect& rect)
{
    m_redPoint.setGeometry(rect);
    // Only the size of rect counts, as this move replaces its position. Half the width as radius
    // makes a square rect round: 8 by 8 gets 4px.
    m_redPoint.move(m_redPointX, 4);
    m_redPoint.setStyleSheet(QStringLiteral("background: %1;border-radius: %2px;")
                                 .arg(KitServices::badge())
                                 .arg(rect.width() / 2));
    m_redPoint.setVisible(visible);
}

void IconRedPointButton::enterEvent(QEvent* event)
{
    if (isEnabled())
        setIcon(QIcon(m_hover));
    QWidget::enterEvent(event);
}

void IconRedPointButton::leaveEvent(QEvent* event)
{
    if (isEnabled())
        setIcon(QIcon(m_normal));
    QWidget::leaveEvent(event);
}

void IconRedPointButton::mousePressEvent(QMouseEvent* event)
{
    if (isEnabled()) {
        // Keeps whatever icon was showing, usually the hover image, so that the release can put it
        // back.
        m_saved = icon().pixmap(QSize(64, 64), QIcon::Normal, QIcon::Off);
        setIcon(QIcon(m_pressed));
    }
    QAbstractButton::mousePressEvent(event);
}

void IconRedPointButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (isEnabled())
        setIcon(QIcon(m_saved));
    QAbstractButton::mouseReleaseEvent(event);
}

void IconRedPointButton::changeEvent(QEvent* event)
{
    // Enter and leave events skip a disabled button, so its image is set here. Once enabled again
    // it shows the normal image, even under the pointer, until the next enter.
    if (event->type() == QEvent::EnabledChange)
        setIcon(QIcon(isEnabled() ? m_normal : m_disabled));
    QAbstractButton::changeEvent(event);
}

void IconRedPointButton::resizeEvent(QResizeEvent* event)
{
    // A button 40 wide puts the dot's left edge at 28.
    m_redPointX = width() - 12;
    m_redPoint.move(m_redPointX, 4);
    QWidget::resizeEvent(event);
}
