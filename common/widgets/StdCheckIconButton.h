#pragma once

#include <QPixmap>
#include <QPushButton>

#include "common/widgets/StyleSheetComposer.h"

class QHBoxLayout;
class QLabel;

// A check-box-like push button: a check image pinned at its left edge, the text to its right, both
// sized from the button's height.
class StdCheckIconButton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(StdCheckIconButton)

public:
    explicit StdCheckIconButton(QWidget* parent = nullptr);

    // Side of the check image (the button's height after the first resize).
    int iconSize() const { return m_iconSize; }
    const QLabel* iconLabel() const { return m_iconLabel; }

    static QString defaultRules();
    static QString sizeRule(int iconSize);

public slots:
    // The caller's rules replace the caller's earlier ones; the default and size rules are rebuilt
    // around them, so the sheet never grows.
    void setStyleSheet(const QString& styleSheet);
    void onToggled(bool checked);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyStyle();

    int m_iconSize = 30;
    QPixmap m_uncheckedPixmap;
    QPixmap m_checkedPixmap;
    QHBoxLayout* m_layout = nullptr;
    QLabel* m_iconLabel = nullptr;
    StyleSheetComposer m_style;
};
