/*
 * Keeps a list of pages in step with a header strip and shows the page whose index is current. The
 * strip's signals drive the switching, removal and new-tab request, while titles and icons pass
 * through to the strip by index. Page indexes and strip indexes must therefore stay equal, and the
 * calls that take a widget first look up its index.
 */
#include "downloader/browser/TabWidget.h"

#include "common/core/Teardown.h"
#include "downloader/browser/TabHeadBtnContainerWd.h"

#include <QMutexLocker>

namespace {

// The selectors go by object name and reach the descendants of this widget, so renaming
// tabCloseBtn or tabtitleLab in the tab header would silently drop their styling.
const char StyleSheet[] = "QPushButton#tabCloseBtn { border-radius: 10px; background: #00cfcfd4; }"
                          "QPushButton#tabCloseBtn:pressed { border: 1px solid #00ffffff; border-width: 1px 1px 1px 1px; }"
                          "QPushButton#tabCloseBtn:hover { background: #cfcfd4; padding-top: 1px; }"
                          "QPushButton#addButton { border-radius: 10px; }"
                          "QPushButton#addButton:pressed { border: 2px solid #00ffffff; border-width: 1px 1px 1px 1px; }"
                          "QPushButton#addButton:hover { background: #cfcfd4; }"
                          "QLabel#tabtitleLab { color: #4f4f4f; font-size: 12px; }";

} // namespace

TabWidget::TabWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TabWidget"));
    resize(662, 510);
    setStyleSheet(QString::fromLatin1(StyleSheet));
    m_header = new TabHeadBtnContainerWd(this);
    m_header->setObjectName(QStringLiteral("headContainerWd"));
    m_header->setGeometry(0, 0, 661, 38);

    connect(m_header, &TabHeadBtnContainerWd::currentIndexChanged, this, &TabWidget::setCurrentTab);
    connect(m_header, &TabHeadBtnContainerWd::removeTabWd, this, &TabWidget::removeTab);
    connect(m_header, &TabHeadBtnContainerWd::newTab, this, &TabWidget::newTab);
}

TabWidget::~TabWidget()
{
    Teardown::detach(this);
}

QRect TabWidget::pageRect() const
{
    QRect r = rect();
    // QRect::bottom() is the last row inside the rectangle, hence the added 1. A header at 0 with
    // height 38 ends at 37, so pages start at 38.
    r.setTop(m_header->geometry().bottom() + 1);
    return r;
}

void TabWidget::addNewTab(QWidget* wd)
{
    addNewTab(QString(), wd);
}

void TabWidget::addNewTab(QString title, QWidget* wd)
{
    if (!wd)
        return;
    // Counts additions and is not lowered by removeTab, so it can be larger than the number of
    // open tabs.
    ++m_addCount;
    wd->setParent(this);
    // The page is in the list before the strip hears of the tab, so an index the strip reports
    // back can already be resolved.
    m_pages.append(wd);
    m_header->addNewTab(title);
    wd->setGeometry(pageRect());
    update();
}

void TabWidget::removeTab(int index)
{
    if (index < 0 || index >= m_pages.size())
        return;
    // The page leaves the list but is still a child of this widget. When it was the last one, the
    // empty signal goes out before tabWdClosed hands the page over.
    QWidget* page = m_pages.takeAt(index);
    if (m_pages.isEmpty())
        emit tabWidgetIsEmpty();
    emit tabWdClosed(page);
}

void TabWidget::setTabTitle(int index, QString title)
{
    m_header->setTabTitle(index, title);
}

void TabWidget::setTabTitle(QWidget* wd, QString title)
{
    setTabTitle(getTabWidgetIndex(wd), title);
}

void TabWidget::setTabIcon(int index, QIcon icon)
{
    m_header->setTabIcon(index, icon);
}

void TabWidget::setTabIcon(QWidget* wd, QIcon icon)
{
    setTabIcon(getTabWidgetIndex(wd), icon);
}

void TabWidget::setCurrentTab(int index)
{
    QMutexLocker lock(&m_switchMutex);
    m_currentIndex = index;
    // An index that matches no page hides them all.
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setVisible(i == index);
    m_header->setCurrentIndex(index, false);
    emit currentWidgetChanged(index);
}

void TabWidget::setCurrentTabWd(QWidget* wd)
{
    for (int i = 0; i < m_pages.size(); ++i) {
        QWidget* page = m_pages.at(i);
        if (page == wd) {
            m_currentIndex = i;
            page->show();
            m_header->setCurrentIndex(i, false);
        } else {
            page->hide();
        }
    }
    emit currentWidgetChanged(m_currentIndex);
}

QWidget* TabWidget::currentWidget() const
{
    return getTabWidget(m_currentIndex);
}

int TabWidget::getTabWidgetIndex(QWidget* wd) const
{
    return m_pages.indexOf(wd);
}

QWidget* TabWidget::getTabWidget(int index) const
{
    // Index -1 gives null here, which covers the initial m_currentIndex and lastTabWidget() on an
    // empty list.
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

void TabWidget::layoutTabs()
{
    QRect header = m_header->geometry();
    header.setWidth(width());
    m_header->setGeometry(header);
    // Read after the header has its new geometry, because pageRect starts below the header's
    // bottom edge.
    const QRect pages = pageRect();
    for (QWidget* page : qAsConst(m_pages))
        page->setGeometry(pages);
}

void TabWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutTabs();
}
