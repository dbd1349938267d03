/*
 * Gives the how-to guides their shared dimming layer: its place over the content frame, a picture
 * of that frame and the painting of both.
 */
#include "downloader/views/home/GuideCover.h"

#include "common/widgets/CompositorWatch.h"
#include "common/widgets/KitServices.h"

#include <QFrame>
#include <QPainter>
#include <QWidget>

namespace {

QFrame* mainContentFrame()
{
    QWidget* main = KitServices::mainWindow();
    return main ? main->findChild<QFrame*>(QStringLiteral("baseMainFrame")) : nullptr;
}

} // namespace

void coverMainWindowContent(QWidget* guide)
{
    QWidget* main = KitServices::mainWindow();
    const QFrame* content = mainContentFrame();
    if (!content)
        return;
    // The guide is placed in screen coordinates: a main window at (100, 50) with the frame at (0,
    // 40) inside it gives (100, 90).
    guide->move(main->pos() + content->mapTo(main, QPoint(0, 0)));
    guide->setFixedSize(content->size());
}

void paintGuideCover(QWidget* guide, const QPixmap& backdrop)
{
    QPainter painter(guide);
    if (!backdrop.isNull())
        painter.drawPixmap(0, 0, backdrop);
    painter.setBrush(QColor(0, 0, 0, 127));
    painter.drawRect(0, 0, guide->width(), guide->height());
}

QPixmap coveredContentWithoutCompositor()
{
    if (CompositorWatch::instance()->isCompositing())
        return {};
    QFrame* content = mainContentFrame();
    // grab() renders the frame itself, not the screen.
    return content ? content->grab() : QPixmap();
}
