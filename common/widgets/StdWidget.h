/*
 * Declares the signals and the handlers that raise them; the converter's build adds painting and a
 * resize signal.
 */
#pragma once

#include <QWidget>

class QResizeEvent;

// A plain container that reports hover, focus loss and clicks.
class StdWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(StdWidget)

public:
    explicit StdWidget(QWidget* parent);

signals:
    void sEnter();
    void sLeave();
    // Needs the keyboard focus first, which a QWidget by default does not take by click or Tab.
    void sFocusOut();
    void sClicked();
#if defined(HARLUNE_KIT_CONVERTER)
    // The event is valid only during the emission, so connect directly, not queued.
    void resized(QResizeEvent* event);
#endif

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
#if defined(HARLUNE_KIT_CONVERTER)
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
#endif
};
