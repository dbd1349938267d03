#pragma once

#include <QDialog>
#include <QPoint>

class QMouseEvent;
class QShowEvent;

// Base of the converter's update dialogs: frameless, translucent, a white card with a drop shadow,
// dragged by a left-button press on the dialog's own surface. The drag steps are also offered to
// the installer-download main window, which is no dialog.
class UpgradeBaseDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeBaseDialog)

public:
    // The cards' corner radius, as their style sheets draw it.
    static constexpr int CardRadius = 16;

    explicit UpgradeBaseDialog(QWidget* parent);

    // Blur 20, black at alpha 80, offset (0, 4), owned by this dialog; without a compositor the
    // dialog is the card alone.
    void setShadowEffect(QWidget* widget);
    static void addCardShadow(QObject* owner, QWidget* widget);
    // The faint green shadow under a highlighted button: blur 16, (0, 76, 0) at alpha 50, offset (2, 4).
    void setButtonShadow(QWidget* button);

    // A left-button press on the window's own surface starts a drag; moves follow the cursor.
    static void dragPress(QWidget* window, QMouseEvent* event, bool& pressed, QPoint& offset);
    static void dragMove(QWidget* window, QMouseEvent* event, bool pressed, QPoint& offset);
    static void dragRelease(bool& pressed);
    // The flags and look every update dialog shares; popup adds Qt::Popup (a tool window).
    static void makeFrameless(QWidget* window, bool popup);
    // Made a transient of the window the updates belong to, so that the window manager keeps it
    // above that window while it runs: a parentless dialog is only tied to the program's group,
    // and a click on the main window would raise the main window over a dialog that still blocks it.
    static void stayAboveOwner(QWidget* window);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    bool m_mousePressed = false;
    QPoint m_dragOffset;
};
