#include "common/widgets/CompositorWatch.h"

#include <QBitmap>
#include <QEvent>
#include <QGraphicsEffect>
#include <QImage>
#include <QLayout>
#include <QPainterPath>
#include <QRegion>
#include <QVariant>
#include <QWidget>
#include <QX11Info>

namespace {

const char SavedMargins[] = "harluneShadowMargins";
const char SavedSize[] = "harluneShadowSize";
// Masks are a little rounder than the card, so its smoothed edge pixels, half see-through (and so
// dark where nothing composites), stay outside.
constexpr int EdgeAllowance = 2;

void applyShape(QWidget* window, bool compositing, const QRegion& card)
{
    if (compositing)
        window->clearMask();
    else
        window->setMask(card);
}

QRegion cardMask(const QSize& size, int radius)
{
    return CompositorWatch::roundedRect(QRect(QPoint(0, 0), size), radius + EdgeAllowance);
}

// The layout margins the form gave the window, remembered on first use.
QMargins designedMargins(QWidget* window, const QLayout* layout)
{
    if (!window->property(SavedMargins).isValid()) {
        const QMargins m = layout->contentsMargins();
        window->setProperty(SavedMargins, QVariantList { m.left(), m.top(), m.right(), m.bottom() });
    }
    const QVariantList saved = window->property(SavedMargins).toList();
    return QMargins(saved.value(0).toInt(), saved.value(1).toInt(), saved.value(2).toInt(), saved.value(3).toInt());
}

void enableDropShadows(QObject* root, bool enabled)
{
    const QList<QGraphicsEffect*> effects = root->findChildren<QGraphicsEffect*>();
    for (QGraphicsEffect* effect : effects) {
        if (qobject_cast<QGraphicsDropShadowEffect*>(effect))
            effect->setEnabled(enabled);
    }
}

// Moves or only resizes: a window nobody has placed yet keeps the place Qt gives it when shown.
void setWindowGeometry(QWidget* window, const QRect& target)
{
    if (window->testAttribute(Qt::WA_Moved) || window->isVisible())
        window->setGeometry(target);
    else
        window->resize(target.size());
}

void applyLayoutMargins(QWidget* window, bool compositing)
{
    QLayout* layout = window->layout();
    if (!layout)
        return;
    const QMargins margins = designedMargins(window, layout);
    const QMargins before = layout->contentsMargins();
    const QMargins after = compositing ? margins : QMargins();
    const QRect geometry = window->geometry();
    layout->setContentsMargins(after);
    if (window->isWindow() && before != after) {
        // The band is part of the window's size: a window whose card cannot stretch would keep
        // it around the card, black. The window gives or takes the band; the card stays put.
        layout->activate();
        QRect target = geometry.marginsRemoved(before - after);
        // Nor does it keep room its content can never fill.
        target.setSize(target.size().boundedTo(layout->maximumSize()));
        // A window nobody has placed yet only changes size: moved now, a dialog would no longer
        // be centred over its parent when it is first shown.
        setWindowGeometry(window, target);
    }
    enableDropShadows(window, compositing);
}

void applyCard(QWidget* window, QWidget* card, int radius, bool compositing)
{
    if (!window->property(SavedSize).isValid())
        window->setProperty(SavedSize, window->size());
    const QSize designed = window->property(SavedSize).toSize();
    // Margins around the card are band too; the card then fills the window.
    if (QLayout* layout = window->layout()) {
        const QMargins margins = designedMargins(window, layout);
        if (compositing)
            layout->setContentsMargins(margins);
        else
            layout->setContentsMargins(QMargins());
        layout->activate();
    }
    const QRect geometry = window->geometry();
    QRect target;
    if (compositing) {
        // The card lies centred in the designed window: it grows evenly around it.
        const QSize grow = designed - geometry.size();
        target = QRect(geometry.topLeft() - QPoint(grow.width() / 2, grow.height() / 2), designed);
    } else {
        // Measured in the designed window, where the card has its full size.
        QRect cardRect = card->geometry();
        if (geometry.size() != designed)
            cardRect = QRect(QPoint(0, 0), geometry.size());
        target = QRect(geometry.topLeft() + cardRect.topLeft(), cardRect.size());
    }
    if (target != geometry)
        setWindowGeometry(window, target);
    applyShape(window, compositing, cardMask(target.size(), radius));
    enableDropShadows(window, compositing);
}

void applyOverlay(QWidget* overlay, QWidget* card, int radius, const QRect& area, bool compositing)
{
    if (QLayout* layout = overlay->layout()) {
        const QMargins margins = designedMargins(overlay, layout);
        layout->setContentsMargins(compositing ? margins : QMargins());
    }
    const QSize size = compositing ? area.size() : card->minimumSize();
    overlay->setFixedSize(size);
    overlay->move(area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2));
    applyShape(overlay, compositing, cardMask(size, radius));
    enableDropShadows(overlay, compositing);
}

// Keeps a window cut to its rounded corners as it is resized, while nothing composites.
class CornerKeeper final : public QObject
{
public:
    CornerKeeper(QWidget* window, int radius)
        : QObject(window)
        , m_window(window)
        , m_radius(radius)
    {
        window->installEventFilter(this);
    }

    void apply(bool compositing)
    {
        applyShape(m_window, compositing, cardMask(m_window->size(), m_radius));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Resize)
            apply(CompositorWatch::instance()->isCompositing());
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    int m_radius;
};

} // namespace

CompositorWatch* CompositorWatch::instance()
{
    static CompositorWatch* watch = new CompositorWatch;
    return watch;
}

CompositorWatch::CompositorWatch()
    : m_compositing(askDisplay())
{
    // Only X11 can run without a compositor; elsewhere the answer never changes.
    if (QX11Info::isPlatformX11()) {
        m_poll.setInterval(PollIntervalMs);
        connect(&m_poll, &QTimer::timeout, this, &CompositorWatch::update);
        m_poll.start();
    }
}

bool CompositorWatch::askDisplay()
{
    return !QX11Info::isPlatformX11() || QX11Info::isCompositingManagerRunning();
}

void CompositorWatch::setOverride(std::optional<bool> compositing)
{
    m_override = compositing;
    update();
}

void CompositorWatch::update()
{
    const bool compositing = m_override ? *m_override : askDisplay();
    if (compositing == m_compositing)
        return;
    m_compositing = compositing;
    emit sChanged(compositing);
}

void CompositorWatch::followWithLayoutMargins(QWidget* window)
{
    CompositorWatch* watch = instance();
    applyLayoutMargins(window, watch->isCompositing());
    connect(watch, &CompositorWatch::sChanged, window,
        [window](bool compositing) { applyLayoutMargins(window, compositing); });
}

QRegion CompositorWatch::opaquePart(const QString& picture)
{
    const QImage image(picture);
    if (image.isNull() || !image.hasAlphaChannel())
        return QRegion(QRect(QPoint(0, 0), image.size()));
    return QRegion(QBitmap::fromImage(image.createAlphaMask(Qt::ThresholdAlphaDither)));
}

QRegion CompositorWatch::roundedRect(const QRect& rect, int radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), radius, radius);
    return QRegion(path.toFillPolygon().toPolygon());
}

void CompositorWatch::followWithShape(QWidget* window, const QRegion& card)
{
    CompositorWatch* watch = instance();
    applyShape(window, watch->isCompositing(), card);
    connect(watch, &CompositorWatch::sChanged, window,
        [window, card](bool compositing) { applyShape(window, compositing, card); });
}

void CompositorWatch::followWithCard(QWidget* window, QWidget* card, int radius)
{
    CompositorWatch* watch = instance();
    applyCard(window, card, radius, watch->isCompositing());
    connect(watch, &CompositorWatch::sChanged, window,
        [window, card, radius](bool compositing) { applyCard(window, card, radius, compositing); });
}

void CompositorWatch::followAsOverlay(QWidget* overlay, QWidget* card, int radius, std::function<QRect()> area)
{
    CompositorWatch* watch = instance();
    applyOverlay(overlay, card, radius, area(), watch->isCompositing());
    connect(watch, &CompositorWatch::sChanged, overlay, [overlay, card, radius, area](bool compositing) {
        applyOverlay(overlay, card, radius, area(), compositing);
    });
}

void CompositorWatch::followWithRoundedCorners(QWidget* window, int radius)
{
    auto* keeper = new CornerKeeper(window, radius);
    keeper->apply(instance()->isCompositing());
    connect(instance(), &CompositorWatch::sChanged, keeper, [keeper](bool compositing) { keeper->apply(compositing); });
}
