/*
 * Lays out one spinner in a translucent frame and starts it during construction; nothing here
 * stops it, and a language change renews only the window title.
 */
#include "downloader/views/searchitems/rows/SearchLoadingWd.h"

#include "common/widgets/StdLoading.h"

#include <QEvent>
#include <QHBoxLayout>

SearchLoadingWd::SearchLoadingWd(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchLoadingWd"));
    resize(421, 371);
    setMouseTracking(true);
    // The frame accepts the keyboard focus by click as well as by Tab.
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.2);"));
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    gif = new StdLoading(this);
    gif->setObjectName(QStringLiteral("gif"));
    gif->setFixedSize(48, 48);
    horizontalLayout->addWidget(gif);
    retranslateUi();
    // Started once here, so showing the frame again needs no further call.
    gif->start();
}

void SearchLoadingWd::retranslateUi()
{
    setWindowTitle(tr("Form"));
}

void SearchLoadingWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}
