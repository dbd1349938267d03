#include "StdIconDropdown.h"

#include "KitFlavour.h"

#include <QStyleOptionComboBox>
#include <QWheelEvent>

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
    const QMargins margins(size / 2, 0, resized ? size / 2 : size / 4, 0);
    if (!KitFlavour::isConverter)
        return { margins, icon, QSize(20, 20) };
    return { margins, icon, resized ? QSize(8, 5) : icon };
}

} // namespace

StdIconDropdown::StdIconDropdown(QWidget* parent)
    : QComboBox(parent)
    , m_chrome(this, sizesFor(30, false), true, KitFlavour::isConverter)
    , m_style({ defaultTemplate })
{
    setStyleSheet(QString());
}

QString StdIconDropdown::defaultRules(int radius, int size)
{
    return defaultTemplate.arg(radius).arg(size / 5);
}

void StdIconDropdown::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    setStyleSheet(QString());
}

void StdIconDropdown::setStyleSheet(const QString& styleSheet)
{
    if (!KitFlavour::isConverter) {
        QComboBox::setStyleSheet(styleSheet);
        return;
    }
    m_style.setCallerText(styleSheet);
    applyStyle();
}

void StdIconDropdown::onToggled(bool)
{
    applyStyle();
}

void StdIconDropdown::applyStyle()
{
    if (KitFlavour::isConverter)
        QComboBox::setStyleSheet(m_style.compose(defaultRules(m_borderRadius, m_chrome.size())));
    else
        QComboBox::setStyleSheet(styleSheet());
}

void StdIconDropdown::hidePopup()
{
    m_chrome.popupHidden();
    QComboBox::hidePopup();
}

void StdIconDropdown::mousePressEvent(QMouseEvent* event)
{
    m_chrome.mousePressed();
    QComboBox::mousePressEvent(event);
}

void StdIconDropdown::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void StdIconDropdown::paintEvent(QPaintEvent*)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    m_chrome.paint(option);
}

void StdIconDropdown::resizeEvent(QResizeEvent*)
{
    m_chrome.resized(height(), sizesFor(height(), true));
    applyStyle();
}
