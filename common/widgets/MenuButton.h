#pragma once

#include <QPixmap>
#include <QPushButton>

#include <functional>
#include <memory>

namespace Ui {
class MenuButton;
}
class QLabel;

// An entry of a left navigation column: checkable and auto-exclusive, with an icon, a title, a
// hidden count badge and a marker shown while checked. Icon and title colour follow the checked
// state and the hover.
class MenuButton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(MenuButton)

public:
    // Maps an English title to the translation context it belongs to. The converter installs its
    // translation manager's lookup at start-up; without one the title is translated in no context.
    using ContextLookup = std::function<QByteArray(const QString& sourceText)>;
    static void setTranslationContextLookup(ContextLookup lookup);

    explicit MenuButton(QWidget* parent = nullptr);
    ~MenuButton() override;

    void setTitle(const QString& title);
    void setIcons(const QPixmap& normal, const QPixmap& checked);
    void setBadgeGeometry(const QRect& rect);
    // Colour of the unchecked title (the converter's build).
    void setTextColor(const QString& color);

    QLabel* headLabel() const;
    QLabel* titleLabel() const;
    QLabel* numberLabel() const;
    QLabel* tailLabel() const;

public slots:
    void onToggled(bool checked);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showLook(bool checkedIcon, const QString& titleColor);
    int titleOffset() const;

    std::unique_ptr<Ui::MenuButton> m_ui;
    QPixmap m_normalIcon;
    QPixmap m_checkedIcon;
    QString m_textColor = QStringLiteral("#101417");
    QString m_titleSource;
};
