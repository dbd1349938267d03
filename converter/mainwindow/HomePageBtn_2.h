#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QString>

#include <memory>

namespace Ui {
class HomePageBtn_2;
}
class QLabel;

// A slim home card: a small icon and one line of text. Under the mouse it takes a violet border,
// a white fill, violet text and its hover icon. It keeps its English text and translates it again
// itself on every language change.
class HomePageBtn_2 final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(HomePageBtn_2)

public:
    explicit HomePageBtn_2(QWidget* parent = nullptr);
    ~HomePageBtn_2() override;

    // Shows the normal icon at once and keeps both.
    void setIcons(const QPixmap& normal, const QPixmap& hover);
    // Shows the text and keeps it as the source of later translations.
    void setCardText(const QString& text);
    // The same as setCardText.
    void setTitle(const QString& title);

    QString cardText() const { return m_sourceText; }
    QLabel* iconLabel() const;
    QLabel* textLabel() const;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyRestingLook();

    std::unique_ptr<Ui::HomePageBtn_2> m_ui;
    QPixmap m_normal;
    QPixmap m_hover;
    QString m_sourceText;
};
