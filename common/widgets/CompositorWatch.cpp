#include "CompositorWatch.h"

#include <QGraphicsEffect>
#include <QLayout>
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
    layout->setContentsMargins(compositing ? margins : QMargins());
    const QList<QGraphicsEffect*> effects = window->findChildren<QGraphicsEffect*>();
    for (QGraphicsEffect* effect : effects) {
        if (qobject_cast<QGraphicsDropShadowEffect*>(effect))
            effect->setEnabled(compositing);
    }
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
