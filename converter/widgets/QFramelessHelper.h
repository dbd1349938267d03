#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QVector>

class QDrawShadowHelper;
class QPaintEvent;
class QWidget;

// Turns a top-level widget into a frameless window that is still dragged by its title bar,
// resized at its edges and maximised by a double click on the title bar, all from the window's
// own hover and mouse events; with the shadow it paints a drop shadow into the window's margin.
class QFramelessHelper final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(QFramelessHelper)

public:
    enum Zone
    {
        LeftZone,
        RightZone,
        TopZone,
        BottomZone,
        TopLeftZone,
        TopRightZone,
        BottomLeftZone,
        BottomRightZone,
        ZoneCount
    };

    QFramelessHelper(QWidget* window, bool resizable, bool shadow, QObject* parent);

    void setPadding(int padding);
    void setMoveEnable(bool enable);
    void setResizeEnable(bool enable);
    void setTitleBar(QWidget* titleBar);

    int padding() const { return m_padding; }
    QDrawShadowHelper* shadowHelper() const { return m_shadowHelper; }
    // The zone rectangles in window coordinates, as of the window's last resize.
    QRect zoneRect(Zone zone) const { return m_zoneRects.at(zone); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event);

public slots:
    void showMinimized();
    void showMaximized();
    void showNormal();
    void switchMaximizedNormal();

signals:
    void maximizedChanged(bool max);

private:
    void handleWindowEvent(QEvent* event);
    void onHoverMove(const QPoint& pos);
    void restoreByDrag(const QPoint& pos);
    void resizeFromPress(int dx, int dy);
    void onWindowStateChanged();
    void updateShadow();
    void updateZones();
    int zoneAt(const QPoint& pos) const;

    QWidget* m_window;
    int m_padding = 8;
    bool m_moveEnabled = true;
    bool m_resizable;
    bool m_shadow;
    bool m_resizeEnabled;
    QWidget* m_titleBar = nullptr;
    bool m_dragActive = false;
    QPoint m_pressPoint;
    QRect m_pressGeometry;
    QVector<bool> m_pressedZones;
    QVector<QRect> m_zoneRects;
    QDrawShadowHelper* m_shadowHelper = nullptr;
    // Where the window was before it was maximised; Qt's own record is overwritten on the way.
    QRect m_normalGeometry;
    bool m_applyingState = false;
};
