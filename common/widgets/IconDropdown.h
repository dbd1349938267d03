#pragma once

#include <QComboBox>

#include "DropdownChrome.h"
#include "StyleSheetComposer.h"

// The white drop-down with a thin grey border of the search-result rows and the web-parse panel.
// Its popup is kept tall enough for up to eight rows whenever its look changes.
class IconDropdown final : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY(IconDropdown)

public:
    explicit IconDropdown(QWidget* parent = nullptr);

    void hidePopup() override;

    // Re-applies the current style sheet, then adds the item.
    void addOption(const QString& text, const QVariant& userData);

    bool isPopupOpen() const { return m_chrome.isPopupOpen(); }
    const DropdownChrome& chrome() const { return m_chrome; }
    static QString defaultRules(int size);

public slots:
    void setStyleSheet(const QString& styleSheet);
    void onToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyStyle();

    DropdownChrome m_chrome;
    StyleSheetComposer m_style;
};
