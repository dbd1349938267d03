/*
 * Shows frameless tips that close on a timer and delete themselves. Feature tips pass through
 * showFeatureTip, which limits how often each kind appears by a stored count and remembers the
 * newest one so that it can be closed early; showTipAt skips both. The window's shape follows the
 * panel and pointer geometry, so it is worked out again on a resize, a pointer move or a
 * compositor change.
 */
#include "common/widgets/AutoCloseFloatTip.h"
#include "ui_AutoCloseFloatTip.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/KitServices.h"
#include "common/widgets/KitTimer.h"

#include <QPointer>
#include <QRegion>

namespace {

constexpr int PointerY = 30;

// Open tips per feature kind. Closed tips delete themselves, which empties their slot.
QPointer<AutoCloseFloatTip>& slot(int kind)
{
    // The index is a Kind cast to int, so its values must stay within 0 to 2.
    static QPointer<AutoCloseFloatTip> openTips[3];
    return openTips[kind];
}

} // namespace

AutoCloseFloatTip::AutoCloseFloatTip(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AutoCloseFloatTip>())
{
    m_ui->setupUi(this);
    // Measure texts in the font the label draws with, not the unpolished default.
    m_ui->msgText->ensurePolished();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    KitTimer::singleShot(this, Delay, [this] { close(); });
    connect(CompositorWatch::instance(), &CompositorWatch::sChanged, this, &AutoCloseFloatTip::applyShape);
    applyShape();
}

void AutoCloseFloatTip::applyShape()
{
    // With a compositor the translucent background is enough; without one, a mask cuts the window
    // down to the panel and the pointer's rectangle.
    if (CompositorWatch::instance()->isCompositing()) {
        clearMask();
        return;
    }
    QRegion shape = CompositorWatch::roundedRect(m_ui->widget_2->geometry(), CornerRadius + 1);
    shape += m_ui->triWidgetMid->geometry();
    setMask(shape);
}

void AutoCloseFloatTip::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    applyShape();
}

AutoCloseFloatTip::~AutoCloseFloatTip()
{
    // Done here while m_ui still exists: QObject's own destructor drops connections only after the
    // members are gone, and applyShape reads through m_ui.
    Teardown::detach(this, { CompositorWatch::instance() });
}

void AutoCloseFloatTip::setTipText(const QString& text)
{
    m_ui->msgText->setText(text);
    // Puts the pointer near the middle, at 93 for a width of 200. A caller wanting another
    // position must call setPointerX afterwards.
    setPointerX(width() / 2 - 7);
}

void AutoCloseFloatTip::setPointerX(int x)
{
    m_ui->triWidgetMid->move(x, PointerY);
    applyShape();
}

void AutoCloseFloatTip::showTipAt(const QPoint& pos, const QString& text)
{
    auto* tip = new AutoCloseFloatTip(KitServices::mainWindow());
    tip->setTipText(text);
    tip->move(pos);
    tip->show();
}

void AutoCloseFloatTip::showMultiSelectTip(const QPoint& pos)
{
    showFeatureTip(Kind::MultiSelect, pos);
}

void AutoCloseFloatTip::closeMultiSelectTip()
{
    closeKind(Kind::MultiSelect);
}

void AutoCloseFloatTip::showBrowserDownloadTip(const QPoint& pos)
{
    showFeatureTip(Kind::BrowserDownload, pos);
}

void AutoCloseFloatTip::closeBrowserDownloadTip()
{
    closeKind(Kind::BrowserDownload);
}

void AutoCloseFloatTip::showHiResTip(const QPoint& pos)
{
    showFeatureTip(Kind::HiRes, pos);
}

void AutoCloseFloatTip::showFeatureTip(Kind kind, const QPoint& pos)
{
    QString key;
    QString text;
    int limit = 1;
    switch (kind) {
    case Kind::MultiSelect:
        key = QStringLiteral("first_time_show_batch_download_tooltip");
        text = tr("Click here to select multiple items you want to download.");
        break;
    case Kind::BrowserDownload:
        key = QStringLiteral("first_time_show_how_to_download_tooltip");
        text = tr("Learn how to download directly with the web browser.");
        limit = 2;
        break;
    case Kind::HiRes:
        key = QStringLiteral("first_time_show_parse_download_tooltip");
        text = tr("Download Hi-Res audio or HD video here.");
        break;
    }
    // With a limit of 2, stored counts 0 and 1 show the tip and 2 returns. The count goes up
    // before the tip opens, so one closed early still counts.
    const int count = KitServices::intSetting(key);
    if (count >= limit)
        return;
    KitServices::setIntSetting(key, count + 1);

    // A second browser-download tip leaves the first open until its own timer closes it.
    if (kind != Kind::BrowserDownload)
        closeKind(kind);

    auto* tip = new AutoCloseFloatTip(KitServices::mainWindow());
    // For browser downloads this replaces a tip that may still be open, so closeBrowserDownloadTip
    // reaches only the newest.
    slot(static_cast<int>(kind)) = tip;
    tip->setTipText(text);
    const int w = KitServices::textWidth(text, tip->m_ui->msgText->font());
    if (kind == Kind::HiRes) {
        // Pointer offset and window shift cancel out, leaving the pointer's left edge exactly at
        // pos.x().
        tip->setPointerX(20);
        tip->move(pos.x() - 20, pos.y());
    } else {
        // For a text width of 250 and pos.x() of 600, the window starts at 330 and the pointer at
        // 580, 20 left of the target.
        tip->setPointerX(w);
        tip->move(pos.x() - w - 20, pos.y());
    }
    tip->show();
}

void AutoCloseFloatTip::closeKind(Kind kind)
{
    QPointer<AutoCloseFloatTip>& open = slot(static_cast<int>(kind));
    if (open)
        open->close();
    // Deletion on close is deferred, so the slot is emptied by hand instead of waiting for the
    // QPointer to clear.
    open = nullptr;
}
