#pragma once

#include <QRect>
#include <QWidget>

class ResizableWidget;

// The transparent layer over the trim dialog's preview that holds the crop frame. A resize puts the
// frame back over the whole layer, except that a frame placed before the layer was first shown
// keeps its place. User moves and resizes of the frame come out as newGeometry.
class ResizableWidgetContainer final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ResizableWidgetContainer)

public:
    explicit ResizableWidgetContainer(QWidget* parent);
    ~ResizableWidgetContainer() override;

    // Applied as given: no clamping, no signal.
    void setCropRect(const QRect& rect);
    QRect cropRect() const;
    void setCropGeometry(const QRect& rect) { setCropRect(rect); }
    QRect cropGeometry() const { return cropRect(); }
    // The smallest crop side the trim dialog accepts when a size is typed.
    int minimumCropSize() const;

signals:
    void newGeometry(const QRect& rect);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ResizableWidget* m_cropWidget;
    bool m_keepPlacedCrop = false;
};
