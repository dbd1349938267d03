/*
 * Gives KitDropdown a grey look that is the same in every build. The constructor passes starting
 * sizes for a 30 pixel control; later the base class obtains rules and sizes through the two
 * private overrides. The corner radius is fixed in the template, leaving the popup margin as its
 * only variable.
 */
#include "common/widgets/StdIconDropdownGray.h"

namespace {

const QString defaultTemplate = QStringLiteral(
    "StdIconDropdownGray { background-color: #F3F3F3; color: #000; border-radius: 4px; padding-left: 12px; "
    "border: 1px solid rgba(243,243,243,1); font-size: 14px;  } StdIconDropdownGray::drop-down { "
    "border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }StdIconDropdownGray QListView { "
    "background-color: #FFF; border:1px solid rgba(243,243,243,1); font-size: 14px; border-radius: 4px; "
    "margin: %1px 0 0 0;}StdIconDropdownGray QListView::item { height: 28px; padding: 0 15px 0 9px; "
    "color: #000; border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px solid "
    "rgba(0,0,0,0.05); background-color: rgba(247,247,247,1); }StdIconDropdownGray QListView::item:selected "
    "{ background-color: rgba(255,255,255,1); }");

DropdownChrome::Sizes sizesFor(int size, bool resized)
{
    const QSize icon(size * 2 / 3, size * 2 / 3);
    const QMargins margins(size / 2, 0, resized ? size / 2 : size / 4, 0);
    // The last entry shrinks to 8 by 5 once resized; before that it equals the icon, 20 by 20 for
    // size 30.
    return { margins, icon, resized ? QSize(8, 5) : icon };
}

} // namespace

StdIconDropdownGray::StdIconDropdownGray(QWidget* parent)
    : KitDropdown(parent, sizesFor(30, false), true, true, defaultTemplate)
{
    // Runs after the base constructor, when ownRules() already resolves to this class.
    setStyleSheet(QString());
}

QString StdIconDropdownGray::defaultRules(int size)
{
    // Integer division: a size of 36 gives a popup margin of 7px.
    return defaultTemplate.arg(size / 5);
}

void StdIconDropdownGray::setStyleSheet(const QString& styleSheet)
{
    setCallerRules(styleSheet);
}

void StdIconDropdownGray::onToggled(bool)
{
    // The state itself is not needed; toggling only has to apply the style again.
    applyStyle();
}

QString StdIconDropdownGray::ownRules() const
{
    return defaultRules(m_chrome.size());
}

DropdownChrome::Sizes StdIconDropdownGray::resizedSizes(int height) const
{
    return sizesFor(height, true);
}
