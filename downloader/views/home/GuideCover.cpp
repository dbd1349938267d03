#include "GuideCover.h"

#include "KitServices.h"

#include <QFrame>
#include <QWidget>

void coverMainWindowContent(QWidget* guide)
{
    QWidget* main = KitServices::mainWindow();
    if (!main)
        return;
    const QFrame* content = main->findChild<QFrame*>(QStringLiteral("baseMainFrame"));
    if (!content)
        return;
    guide->move(main->pos() + content->mapTo(main, QPoint(0, 0)));
    guide->setFixedSize(content->size());
}
