/*
 * Changes the button's icon as hover, press and enabled events arrive, and passes each event on to
 * QPushButton so that it still behaves as a button. The hover, pressed and disabled images are
 * merely stored by their setters and appear with the next matching event. The badge is a child
 * widget placed from the button's width, and the tip exists once a text has been set.
 */
#include "converter/widgets/StdButton.h"

#include "converter/widgets/ArrowTipWidget.h"

#include <QEvent>
#include <QResizeEvent>

StdButton::StdButton(QWidget* parent)
    : QPushButton(parent)
    , m_badge(new QWidget(this))
{
    m_badge->hide();
}

void StdButton::setNormalPixmap(const QPixmap& pixmap)
{
    m_normal = pixmap;
    setIcon(QIcon(m_normal));
}

void StdButton::setHoverPixmap(const QPixmap& pixmap)
{
    m_hover = pixmap;
}

void StdButton::setPressedPixmap(const QPixmap& pixmap)
{
    m_pressed = pixmap;
}

void StdButton::setDisabledPixmap(const QPixmap& pixmap)
{
    m_disabled = pixmap;
}

void StdButton::setRedPointOffset(int offset)
{
    m_badgeOffset = offset;
}

void StdButton::placeBadge()
{
    m_badge->move(width() - m_badgeOffset, 4);
}

// Just the size of rect matters: placeBadge then moves the badge to its own position. The radius
// is half the width, so an 8 by 8 rect gives a circle.
void StdButton::setRedPoint(bool show, const QString& color, const QRect& rect)
{
    if (!show) {
        m_badge->hide();
        return;
    }
    m_badge->setGeometry(rect);
    placeBadge();
    m_badge->raise();
    m_badge->setStyleSheet(
        QStringLiteral("background: %1;border-radius: %2px;").arg(color).arg(rect.width() / 2));
    m_badge->show();
}

void StdButton::setTipText(const QString& text)
{
    if (!m_tip)
        m_tip = new ArrowTipWidget(this);
    m_tip->setText(text, true, 0, 8, 4, 4, 4, true);
    m_tip->adjustSize();
    m_tip->setBackgroundColor(QColor(92, 92, 92, 255));
    m_tip->setArrowX(m_tip->width() / 2 + 4);
}

void StdButton::enterEvent(QEvent* event)
{
    if (isEnabled())
        setIcon(QIcon(m_hover));
    if (m_tip) {
        const QPoint anchor = mapToGlobal(QPoint(0, width() / 2));
        m_tip->move(anchor.x() - m_tip->width() / 2, anchor.y() - m_tip->height() - 10);
        m_tip->show();
    }
    emit sEnter();
    QPushButton::enterEvent(event);
}

void StdButton::leaveEvent(QEvent* event)
{
    if (isEnabled())
        setIcon(QIcon(m_normal));
    if (m_tip)
        m_tip->hide();
    QPushButton::leaveEvent(event);
}

void StdButton::mousePressEvent(QMouseEvent* event)
{
    if (isEnabled()) {
        // Keeps the icon shown before the press, hover or normal, for the release to put back.
        m_saved = icon().pixmap(iconSize());
        setIcon(QIcon(m_pressed));
    }
    QPushButton::mousePressEvent(event);
}

void StdButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (isEnabled())
        setIcon(QIcon(m_saved));
    QPushButton::mouseReleaseEvent(event);
}

void StdButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        setIcon(QIcon(isEnabled() ? m_normal : m_disabled));
    QPushButton::changeEvent(event);
}

void StdButton::resizeEvent(QResizeEvent* event)
{
    // The badge is placed from the right edge, so it must move when the width changes.
    placeBadge();
    QPushButton::resizeEvent(event);
}
