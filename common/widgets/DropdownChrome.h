#pragma once

#include <QMargins>
#include <QPixmap>
#include <QSize>

class QComboBox;
class QStyleOptionComboBox;
class QHBoxLayout;
class QLabel;

// The parts the kit's drop-downs share: an icon label at the left (hidden), an arrow label at the
// right, a frameless popup without animation showing at most six rows, and the open flag that
// swaps the arrow. KitDropdown owns one; each drop-down feeds it its own sizes.
class DropdownChrome final
{
public:
    struct Sizes
    {
        QMargins margins;
        QSize icon;
        QSize arrow;
    };

    DropdownChrome(QComboBox* combo, const Sizes& sizes, bool scaledArrow, bool arrowImages);

    int size() const { return m_size; }
    bool isPopupOpen() const { return m_popupOpen; }
    QLabel* iconLabel() const { return m_iconLabel; }
    QLabel* arrowLabel() const { return m_arrowLabel; }

    // Before the combo box's own press handling.
    void mousePressed();
    // Before the combo box's own hidePopup.
    void popupHidden();
    void resized(int height, const Sizes& sizes);
    // Paints the box from the combo box's own option, without the current item's icon: the only
    // icon there is the icon label's.
    void paint(QStyleOptionComboBox option);

private:
    QComboBox* m_combo;
    int m_size = 30;
    QHBoxLayout* m_layout = nullptr;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_arrowLabel = nullptr;
    bool m_popupOpen = false;
    bool m_swapsArrows = false;
    QPixmap m_downArrow;
    QPixmap m_upArrow;
};
