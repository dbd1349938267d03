#pragma once

#include <QComboBox>

#include "DropdownChrome.h"
#include "StyleSheetComposer.h"

// The kit's grey drop-down: its own default rules (the popup margin follows its height) in front of
// the caller's, and an arrow that points up while the popup is open.
class StdIconDropdownGray final : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY(StdIconDropdownGray)

public:
    explicit StdIconDropdownGray(QWidget* parent = nullptr);

    void hidePopup() override;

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

private:
    void applyStyle();

    DropdownChrome m_chrome;
    StyleSheetComposer m_style;
};
