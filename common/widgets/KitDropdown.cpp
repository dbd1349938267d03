/*
 * Forwards the combo box's events to the shared chrome and keeps the style sheet up to date. New
 * caller rules and resizes both end in applyStyle, which composes the sheet from the subclass's
 * ownRules.
 */
#include "common/widgets/KitDropdown.h"

#include <QStyleOptionComboBox>
#include <QWheelEvent>

KitDropdown::KitDropdown(QWidget* parent, const DropdownChrome::Sizes& sizes, bool scaledArrow,
    bool arrowImages, const QString& ownRuleTemplate)
    : QComboBox(parent)
    , m_chrome(this, sizes, scaledArrow, arrowImages)
    , m_style({ ownRuleTemplate })
{
}

void KitDropdown::setCallerRules(const QString& styleSheet)
{
    m_style.setCallerText(styleSheet);
    applyStyle();
}

void KitDropdown::applyStyle()
{
    QComboBox::setStyleSheet(m_style.compose(ownRules()));
}

void KitDropdown::hidePopup()
{
    m_chrome.popupHidden();
    QComboBox::hidePopup();
}

void KitDropdown::mousePressEvent(QMouseEvent* event)
{
    m_chrome.mousePressed();
    QComboBox::mousePressEvent(event);
}

void KitDropdown::wheelEvent(QWheelEvent* event)
{
    // Accepting the event also keeps it from a scroll area around the drop-down, which therefore
    // does not scroll either.
    event->accept();
}

void KitDropdown::paintEvent(QPaintEvent*)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    m_chrome.paint(option);
}

void KitDropdown::resizeEvent(QResizeEvent*)
{
    // The chrome must learn the height before applyStyle, because ownRules may be computed from
    // its size.
    m_chrome.resized(height(), resizedSizes(height()));
    applyStyle();
}
