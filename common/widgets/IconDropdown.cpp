/*
 * Supplies the style rules and label sizes that KitDropdown asks for. Rules given to setStyleSheet
 * are stored in the base class, which composes them with ownRules each time the style is applied.
 * A change event also refreshes the popup's minimum height from the current number of items.
 */
#include "common/widgets/IconDropdown.h"

#include <QAbstractItemView>

#include <algorithm>

namespace {

const QString defaultTemplate = QStringLiteral(
    "IconDropdown { background-color: #FFF; color: #000; border-radius: 4px; padding: 0 0 0 10px; "
    "border: 1px solid rgba(197,197,197,1); font-size: 14px; font-family:'Poppins', 'Open Sans'; } "
    "IconDropdown::drop-down { border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }"
    "IconDropdown QListView { background-color: #FFF; border:1px solid rgba(197,197,197,1); font-size: "
    "14px; border-radius: 4px; margin: %1px 0 0 0;}IconDropdown QListView::item { height: 28px; padding: "
    "0 15px 0 9px; color: #000; border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: "
    "1px solid rgba(0,0,0,0.05); }IconDropdown QListView::item:selected { background-color: "
    "rgba(247,247,247,1); }");

// The arrow label starts at 8 by 5 and is 12 by 12 from the first resize on; the arrow image
// itself is not scaled to it.
DropdownChrome::Sizes sizesFor(bool resized)
{
    return { QMargins(10, 0, 4, 0), QSize(12, 12), resized ? QSize(12, 12) : QSize(8, 5) };
}

} // namespace

IconDropdown::IconDropdown(QWidget* parent)
    : KitDropdown(parent, sizesFor(false), false, true, defaultTemplate)
{
    // Applies the first sheet here because ownRules is still pure virtual while the KitDropdown
    // constructor runs.
    setStyleSheet(QString());
}

QString IconDropdown::defaultRules(int size)
{
    // The list's top margin is a fifth of the height in whole pixels: 30 gives 6px, and so does
    // 33.
    return defaultTemplate.arg(size / 5);
}

void IconDropdown::addOption(const QString& text, const QVariant& userData)
{
    applyStyle();
    addItem(text, userData);
}

void IconDropdown::setStyleSheet(const QString& styleSheet)
{
    setCallerRules(styleSheet);
}

void IconDropdown::onToggled(bool)
{
    applyStyle();
}

QString IconDropdown::ownRules() const
{
    return defaultRules(m_chrome.size());
}

DropdownChrome::Sizes IconDropdown::resizedSizes(int) const
{
    return sizesFor(true);
}

void IconDropdown::changeEvent(QEvent* event)
{
    const int rows = std::min(count(), 8);
    // Three items give (3 + 1) * 28 - 18 = 94 pixels; eight or more give 234, and an empty list
    // 10.
    view()->window()->setMinimumHeight((rows + 1) * 28 - 18);
    QComboBox::changeEvent(event);
}
