/*
 * Builds and drives the look of a combo box on behalf of the widget that owns it. The constructor
 * prepares the popup window, lays an icon and an arrow label over the box and installs the list
 * view. Afterwards the owner forwards its presses, popup closing, resizes and painting here. The
 * open flag and the arrow image follow from the order of mousePressed and popupHidden.
 */
#include "common/widgets/DropdownChrome.h"

#include "common/widgets/ComboView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

void applySizes(QHBoxLayout* layout, QLabel* icon, QLabel* arrow, const DropdownChrome::Sizes& sizes)
{
    layout->setContentsMargins(sizes.margins);
    icon->setFixedSize(sizes.icon);
    arrow->setFixedSize(sizes.arrow);
}

} // namespace

DropdownChrome::DropdownChrome(QComboBox* combo, const Sizes& sizes, bool scaledArrow, bool arrowImages)
    : m_combo(combo)
    , m_swapsArrows(arrowImages)
{
    combo->setAttribute(Qt::WA_TranslucentBackground);
    // Asking for the view's window makes Qt create the popup container, so its flags can be set
    // before it is first shown.
    QWidget* popup = combo->view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    // This switch is application-wide: it turns the animation off for every combo box in the
    // program.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    combo->setMaxVisibleItems(6);

    m_layout = new QHBoxLayout(combo);
    m_layout->setSpacing(0);
    m_iconLabel = new QLabel(combo);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->hide();
    m_arrowLabel = new QLabel(combo);
    m_arrowLabel->setScaledContents(scaledArrow);
    applySizes(m_layout, m_iconLabel, m_arrowLabel, sizes);
    m_layout->addWidget(m_iconLabel, 0);
    m_layout->addStretch();
    m_layout->addWidget(m_arrowLabel, 0);

    if (arrowImages) {
        m_downArrow = QPixmap(QStringLiteral(":/image/std_dropdown.png"));
        m_upArrow = QPixmap(QStringLiteral(":/image/std_dropup.png"));
        m_arrowLabel->setPixmap(m_downArrow);
    }
    combo->setView(new ComboView);
}

void DropdownChrome::mousePressed()
{
    // A press while the flag is still set counts as closing: it drops the flag and the focus, and
    // leaves the arrow to popupHidden.
    if (m_popupOpen) {
        m_popupOpen = false;
        m_combo->clearFocus();
        return;
    }
    m_popupOpen = true;
    if (m_swapsArrows)
        m_arrowLabel->setPixmap(m_upArrow);
}

void DropdownChrome::popupHidden()
{
    if (m_swapsArrows)
        m_arrowLabel->setPixmap(m_downArrow);
    m_popupOpen = false;
}

void DropdownChrome::resized(int height, const Sizes& sizes)
{
    m_size = height;
    applySizes(m_layout, m_iconLabel, m_arrowLabel, sizes);
}

void DropdownChrome::paint(QStyleOptionComboBox option)
{
    QStylePainter painter(m_combo);
    painter.setPen(m_combo->palette().color(QPalette::Text));
    // The option is a copy, so clearing its icon leaves the combo box's items untouched.
    option.currentIcon = QIcon();
    option.iconSize = QSize();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
