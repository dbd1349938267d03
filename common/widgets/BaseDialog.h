#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>

class QFrame;
class QGraphicsDropShadowEffect;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The suite's frameless, translucent dialog: a shadow band, an optional caption with logo, title
// and close button, and a white content frame into which subclasses build their form. With the
// shadow it can be dragged by the caption, resized at its edges and maximised by a double click.
class BaseDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(BaseDialog)

public:
    // Width of the shadow band, of the resize zones and of the dim layer's inset.
    static constexpr int ShadowMargin = 20;

    BaseDialog(QWidget* parent, bool shadow);
    ~BaseDialog() override;

    void setResizable(bool on);
    void setMovable(bool on);
    void setMaximizeOnDoubleClick(bool on);
    // Lets Esc, Return and Enter reach QDialog; they are swallowed by default.
    void setKeyCloseEnabled(bool on);
    void setCaptionHeight(int height);
    void setCaptionTitle(const QString& title);
    void setCaptionVisible(bool visible);
    void setBorderRadius(int radius);
    void fitToContent();
    void setContentSize(int width, int height);
    QRect contentRect() const;
    static void moveToCenter(QWidget* widget, bool onScreen);
#if defined(HARLUNE_KIT_CONVERTER)
    void showDimLayer(bool show);
    void setCaptionStartColor(const QString& color);
    void setCaptionStopColor(const QString& color);
    void setCaptionTextColor(const QString& color);
    void setCaptionStyle();
    // From now on a press in the shadow band closes the dialog.
    void enableCloseOnMarginPress();
#else
    // A transparent layer blocks input without darkening.
    void showDimLayer(bool show, bool transparent);
#endif

    // The frame subclasses build their form into.
    QFrame* contentFrame() const
    {
        return m_contentFrame;
    }
    int captionHeight() const
    {
        return m_captionHeight;
    }
    bool hasShadow() const
    {
        return m_shadow;
    }

public slots:
    void maximizedOrNormalWindow();
    void minimizedWindow();
    void onCaptionCloseBtnClick();

#if !defined(HARLUNE_KIT_CONVERTER)
signals:
    void windowShowState(bool showmax);
#endif

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The shadow band's width: none without a shadow, or where nothing composites.
    int margin() const;
    void applyShadowState();
    // Where nothing composites, the see-through corners around a rounded card show black: the
    // window is then cut to the card's rounded shape.
    void applyCornerMask();
    int resizeDirectionAt(const QPoint& globalPos) const;
    void updateCursor(const QPoint& globalPos);
    void resizeTo(const QPoint& globalPos);
    void dragTo(const QPoint& globalPos);
    void applyCaptionStyleSheet();
    QWidget* ensureDimLayer();
    void placeDimLayer();

    QFrame* m_contentFrame = nullptr;
    QWidget* m_centralWidget = nullptr;
    QVBoxLayout* m_centralLayout = nullptr;
    bool m_resizable = false;
    bool m_resizing = false;
    int m_resizeDirection = 0;
    QPoint m_pressPoint;
    QRect m_pressGeometry;
    bool m_movable = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_maximizeOnDoubleClick = false;
    int m_captionHeight = 30;
    QLabel* m_captionTitle = nullptr;
    QLabel* m_captionLogo = nullptr;
    QPushButton* m_captionCloseBtn = nullptr;
    bool m_captionVisible = true;
    bool m_keyCloseEnabled = false;
    bool m_shadow = false;
    QWidget* m_dimLayer = nullptr;
    QRect m_normalGeometry;
    // The caption's own rules are rebuilt from these parts, so repeated calls never grow them.
    QString m_captionRadiusRule;
#if defined(HARLUNE_KIT_CONVERTER)
    QGraphicsDropShadowEffect* m_shadowEffect = nullptr;
    QString m_captionStartColor;
    QString m_captionStopColor;
    QString m_captionTextColor;
    QString m_captionColorRule;
    bool m_closeOnMarginPress = false;
#endif
    int m_borderRadius = 0;
};
