#include "common/widgets/CompositorWatch.h"

#include <QBitmap>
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

void applyLayoutMargins(QWidget* window, bool compositing)
{
    QLayout* layout = window->layout();
    if (!layout)
        return;
    if (!window->property(SavedMargins).isValid()) {
        const QMargins m = layout->contentsMargins();
        window->setProperty(SavedMargins, QVariantList { m.left(), m.top(), m.right(), m.bottom() });
    }
    const QVariantList saved = window->property(SavedMargins).toList();
    const QMargins margins(saved.value(0).toInt(), saved.value(1).toInt(), saved.value(2).toInt(),
        saved.value(3).toInt());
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
        if (window->testAttribute(Qt::WA_Moved) || window->isVisible())
            window->setGeometry(target);
        else
            window->resize(target.size());
    }
    const QList<QGraphicsEffect*> effects = window->findChildren<QGraphicsEffect*>();
    for (QGraphicsEffect* effect : effects) {
        if (qobject_cast<QGraphicsDropShadowEffect*>(effect))
            effect->setEnabled(compositing);
    }
}

void applyShape(QWidget* window, bool compositing, const QRegion& card)
{
    if (compositing)
        window->clearMask();
    else
        window->setMask(card);
}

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
