#pragma once

#include <QLineEdit>

#include "common/widgets/StyleSheetComposer.h"

class QHBoxLayout;
class QPushButton;

// The converter's search box: a clear button (shown while there is text) and an enter button laid
// inside its right end, and a style sheet whose font size, inner padding and corner radius follow
// its height. The text colour is lighter while the field is empty.
class StdSearchInput final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY(StdSearchInput)

public:
    explicit StdSearchInput(QWidget* parent = nullptr);

    // A width above 0 becomes the button's width.
    void setCleanIcon(const QString& imagePath, int width);
    void setEnterIcon(const QString& imagePath, int width);
    void setCleanVisible(bool visible);
    void setEnterVisible(bool visible);

    QPushButton* cleanButton() const { return m_cleanButton; }
    QPushButton* enterButton() const { return m_enterButton; }

    static QString baseRule(int height);
    static QString paddingRule(int height, int buttonsWidth);
    static QString radiusRule(int height);
    static QString colorRule(const QString& color);

signals:
    void sFocusIn();
    void sFocusOut();
    void sCleanIconClicked();
    void sEnterIconClicked(const QString& text);

public slots:
    // The caller's rules replace the caller's earlier ones; the widget's own rules are rebuilt
    // around them on every call, so the sheet never grows.
    void setStyleSheet(const QString& styleSheet);
    void onEnterBtnClicked();
    void onCleanBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onTextChanged(const QString& text);
    void applyStyle();
    void updateButtonSizes();

    int m_height = 30;
    int m_cleanWidth = 30;
    int m_enterWidth = 30;
    QHBoxLayout* m_layout = nullptr;
    QPushButton* m_cleanButton = nullptr;
    QPushButton* m_enterButton = nullptr;
    QString m_emptyColor = QStringLiteral("#B7B7B7");
    QString m_textColor = QStringLiteral("#707070");
    QString m_colorRule;
    StyleSheetComposer m_style;
};
