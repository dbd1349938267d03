#pragma once

#include <QComboBox>

#include "common/widgets/DropdownChrome.h"
#include "common/widgets/StyleSheetComposer.h"

// What the kit's drop-downs share: the chrome, a wheel that changes nothing, and a style sheet
// rebuilt as the drop-down's own rules in front of the caller's. It has no meta-object of its own,
// so each drop-down's meta-object still follows QComboBox's directly; each declares its own slots.
class KitDropdown : public QComboBox
{
public:
    void hidePopup() override;

    bool isPopupOpen() const { return m_chrome.isPopupOpen(); }
    const DropdownChrome& chrome() const { return m_chrome; }

protected:
    KitDropdown(QWidget* parent, const DropdownChrome::Sizes& sizes, bool scaledArrow, bool arrowImages,
        const QString& ownRuleTemplate);

    // The drop-down's own rules for its current size.
    virtual QString ownRules() const = 0;
    // The label sizes once the drop-down has the given height.
    virtual DropdownChrome::Sizes resizedSizes(int height) const = 0;

    // Stores the caller's rules, then re-applies the sheet.
    void setCallerRules(const QString& styleSheet);
    virtual void applyStyle();

    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    DropdownChrome m_chrome;
    StyleSheetComposer m_style;
};
