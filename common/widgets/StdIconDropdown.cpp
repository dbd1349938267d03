/*
 * Supplies the rules and sizes that KitDropdown asks for through its virtual functions. In the
 * converter's build caller text is handed to the base class, to be combined with rules built from
 * the corner radius and the current size; in the other builds the text goes straight to QComboBox.
 * Both setStyleSheet() and applyStyle() make that same choice and have to stay in step.
 */
#include "common/widgets/StdIconDropdown.h"

#include "common/widgets/KitFlavour.h"

namespace {

const QString defaultTemplate = QStringLiteral(
    "StdIconDropdown { background-color: #FFF; color: #000; border-radius: %1px; padding-left: 12px; "
    "border: 1px solid #DFE5EA; font-size: 12px;} StdIconDropdown::drop-down { border-width: 0px; "
    "width: 8px; height: 5px; margin-right: 12px; }StdIconDropdown QListView { background-color: #FFF; "
    "border:1px solid rgba(197,197,197,1); font-size: 12px; border-radius: 4px; margin: %2px 0 0 0;}"
    "StdIconDropdown QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; "
    "border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px solid rgba(0,0,0,0.05); "
    "}StdIconDropdown QListView::item:selected { background-color: rgba(247,247,247,1); }"
    "StdIconDropdown:disabled { background-color: transparent; color:#c0c0c0; }");

DropdownChrome::Sizes sizesFor(int size, bool resized)
{
    const QSize icon(size * 2 / 3, size * 2 / 3);
    // A size of 30 gives a 20 pixel icon and a left margin of 15; the right margin is 7 at first
    // and 15 once resized.
    const QMargins margins(size / 2, 0, resized ? size / 2 : size / 4, 0);
    if (!KitFlavour::isConverter)
        return { margins, icon, QSize(20, 20) };
    return { margins, icon, resized ? QSize(8, 5) : icon };
}

} // namespace

StdIconDropdown::StdIconDropdown(QWidget* parent)
    : KitDropdown(parent, sizesFor(30, false), true, KitFlavour::isConverter, defaultTemplate)
{
    // Done here because overrides such as ownRules() are not reached while the base constructor
    // runs.
    setStyleSheet(QString());
}

QString StdIconDropdown::defaultRules(int radius, int size)
{
    // Fills the corner radius first, then the popup's top margin: radius 4 and size 30 give 4px
    // and 6px.
    return defaultTemplate.arg(radius).arg(size / 5);
}

void StdIconDropdown::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    // Passes empty text as the caller's rules, so set the radius before any style sheet of your
    // own.
    setStyleSheet(QString());
}

void StdIconDropdown::setStyleSheet(const QString& styleSheet)
{
    if (!KitFlavour::isConverter) {
        QComboBox::setStyleSheet(styleSheet);
        return;
    }
    setCallerRules(styleSheet);
}

void StdIconDropdown::onToggled(bool)
{
    applyStyle();
}

QString StdIconDropdown::ownRules() const
{
    return defaultRules(m_borderRadius, m_chrome.size());
}

DropdownChrome::Sizes StdIconDropdown::resizedSizes(int height) const
{
    return sizesFor(height, true);
}

void StdIconDropdown::applyStyle()
{
    if (KitFlavour::isConverter)
        KitDropdown::applyStyle();
    else
        QComboBox::setStyleSheet(styleSheet());
}
