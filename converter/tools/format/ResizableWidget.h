#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

class QVBoxLayout;

// The crop frame: dragged by its inside, resized by its edges and corners, nudged with Control or
// Shift and the arrow keys, always inside its parent and at least MinimumSize on each side. Once it
// has had the focus it paints the crop overlay (handles, outline, centre cross, dimmed outside)
// onto its parent. User changes are reported as newGeometry; geometry set by code is not.
class ResizableWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ResizableWidget)

public:
    enum DragMode
    {
        NoDrag = 0,
        Move = 1,
        TopLeft = 2,
        Top = 3,
        TopRight = 4,
        Right = 5,
        BottomRight = 6,
        Bottom = 7,
        BottomLeft = 8,
        Left = 9
    };
    Q_ENUM(DragMode)

    static constexpr int MinimumSize = 20;

    ResizableWidget(QWidget* parent, const QPoint& position, QWidget* content = nullptr);
    ~ResizableWidget() override;

    DragMode dragMode() const { return m_dragMode; }
    // Picks the drag mode and cursor for a point in the parent's coordinates.
    void updateDragMode(const QPoint& point);

signals:
    void inFocus(bool mode);
    void outFocus(bool mode);
    void newGeometry(const QRect& rect);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintOverlay();

    QWidget* m_content;
    QVBoxLayout* m_contentLayout;
    DragMode m_dragMode = NoDrag;
    QPoint m_pressOffset;
};
