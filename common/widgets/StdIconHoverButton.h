#pragma once

#include <QPixmap>
#include <QPushButton>

// A push button whose icon is one of four images, chosen by hover and checked state (the
// show/hide-password eye of the account windows). The setters only store; the shown icon changes
// at the next hover, leave or toggle.
class StdIconHoverButton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(StdIconHoverButton)

public:
    explicit StdIconHoverButton(QWidget* parent = nullptr);

    void setNormalPixmap(QPixmap pixmap);
    void setCheckedPixmap(QPixmap pixmap);
    void setHoverPixmap(QPixmap pixmap);
    void setCheckedHoverPixmap(QPixmap pixmap);

public slots:
    void onToggled(bool bToggled);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool isCheckedState() const { return isCheckable() && isChecked(); }

    QPixmap m_normal;
    QPixmap m_checked;
    QPixmap m_hover;
    QPixmap m_checkedHover;
};
