#pragma once

#include <QComboBox>

#include "DropdownChrome.h"
#include "StyleSheetComposer.h"

// The kit's white drop-down. In the converter's build it carries its own default rules (corner
// radius and popup margin follow its height) and swaps its arrow while open; in the downloader's
// and the accounts library's builds it applies the caller's style sheet as given.
class StdIconDropdown final : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY(StdIconDropdown)

public:
    explicit StdIconDropdown(QWidget* parent = nullptr);

    void setBorderRadius(int radius);

    void hidePopup() override;

    bool isPopupOpen() const { return m_chrome.isPopupOpen(); }
    const DropdownChrome& chrome() const { return m_chrome; }
    static QString defaultRules(int radius, int size);

public slots:
    void setStyleSheet(const QString& styleSheet);
    void onToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyStyle();

    DropdownChrome m_chrome;
    int m_borderRadius = 4;
    StyleSheetComposer m_style;
};
