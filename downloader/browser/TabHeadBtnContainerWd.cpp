/*
 * Keeps the ordered list of tab headers together with the current, hovered and first shown index,
 * and derives the strip's geometry and painting from them. Header signals arrive in slots that
 * turn the sender into an index; clicks, adds, removals and list choices then go through
 * setCurrentIndex, which lays out the strip before telling listeners. Pages are not held here:
 * listeners follow currentIndexChanged and removeTabWd by position, so their order has to match
 * m_buttons.
 */
#include "downloader/browser/TabHeadBtnContainerWd.h"

#include "common/core/Teardown.h"
#include "downloader/app/TextFormat.h"
#include "downloader/browser/TabHeaderBtnWd.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

TabHeadBtnContainerWd::TabHeadBtnContainerWd(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TabHeadBtnContainerWd"));
    resize(400, 38);
    setContextMenuPolicy(Qt::NoContextMenu);

    m_addButton = new QPushButton(this);
    m_addButton->setObjectName(QStringLiteral("addButton"));
    // Only y and size last from here, since layoutButtons moves the button sideways; the same
    // holds for the list button.
    m_addButton->setGeometry(340, 9, 20, 20);
    m_addButton->setCursor(Qt::PointingHandCursor);
    m_addButton->setFocusPolicy(Qt::NoFocus);
    m_addButton->setIcon(QIcon(QStringLiteral(":/image/sites_tabs_add@2x.png")));
    m_addButton->setIconSize(QSize(12, 12));

    m_listButton = new QPushButton(this);
    m_listButton->setObjectName(QStringLiteral("tabListButton"));
    m_listButton->setGeometry(320, 9, 16, 20);
    m_listButton->setCursor(Qt::PointingHandCursor);
    m_listButton->setFocusPolicy(Qt::NoFocus);
    m_listButton->setFlat(true);
    m_listButton->setIcon(QIcon(QStringLiteral(":/image/std_dropdown.png")));
    m_listButton->setIconSize(QSize(8, 5));
    m_listButton->hide();
    retranslateUi();

    // A click just passes on the request; the tab appears when the receiver calls addNewTab.
    connect(m_addButton, &QPushButton::clicked, this, &TabHeadBtnContainerWd::newTab);
    connect(m_listButton, &QPushButton::clicked, this, &TabHeadBtnContainerWd::showTabList);
}

TabHeadBtnContainerWd::~TabHeadBtnContainerWd()
{
    Teardown::detach(this);
}

void TabHeadBtnContainerWd::retranslateUi()
{
    m_addButton->setToolTip(tr("<html><head/><body><p><span style=\" font-family:'Open Sans','Arial'; font-size:8pt; "
                               "color:#333333;\">Open a new tab</span></p></body></html>"));
    m_listButton->setToolTip(smallTextHtml(tr("All tabs")));
}

void TabHeadBtnContainerWd::onLanguageChangedNotify()
{
    retranslateUi();
}

// Null for an index out of range, so callers can pass -1 for "no tab".
TabHeaderBtnWd* TabHeadBtnContainerWd::tabButton(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

// Works only inside a slot called by a header's signal. Gives -1 for another sender or a header
// already taken out of the list; removeTab and setCurrentIndex ignore that value.
int TabHeadBtnContainerWd::senderIndex() const
{
    auto* button = qobject_cast<TabHeaderBtnWd*>(sender());
    return button ? m_buttons.indexOf(button) : -1;
}

void TabHeadBtnContainerWd::setCurrentIndex(int index, bool sendSinal)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    m_currentIndex = index;
    layoutButtons();
    // Emitted even when the index is the same as before, because after a removal the same number
    // can stand for another tab.
    if (sendSinal)
        emit currentIndexChanged(index);
}

void TabHeadBtnContainerWd::setCurrentIndex(int index)
{
    setCurrentIndex(index, true);
}

int TabHeadBtnContainerWd::addNewTab(QString title)
{
    auto* button = new TabHeaderBtnWd(this);
    button->setTitle(title);
    button->show();
    connect(button, &TabHeaderBtnWd::close, this, &TabHeadBtnContainerWd::onTabBtnClose);
    connect(button, &TabHeaderBtnWd::leave, this, &TabHeadBtnContainerWd::onTabBtnLeave);
    connect(button, &TabHeaderBtnWd::hover, this, &TabHeadBtnContainerWd::onTabBtnHover);
    connect(button, &TabHeaderBtnWd::clicked, this, &TabHeadBtnContainerWd::onTabBtnClicked);
    m_buttons.append(button);
    // Listeners hear of the new index here, before the caller gets it as the return value.
    setCurrentIndex(m_buttons.size() - 1, true);
    layoutButtons();
    return m_buttons.size() - 1;
}

int TabHeadBtnContainerWd::removeTab(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return -1;
    TabHeaderBtnWd* button = m_buttons.takeAt(index);
    // Sent before the current index is settled, so listeners can drop their page at this position
    // before currentIndexChanged refers to the shortened list.
    emit removeTabWd(index);
    // With three tabs and the last one current, removing it leaves size 2 and index 2, which
    // becomes 1. Removing the only tab gives -1.
    if (m_currentIndex >= m_buttons.size())
        --m_currentIndex;
    setCurrentIndex(m_currentIndex, true);
    // Removal can run inside this header's own close signal, so the widget must outlive the call.
    QTimer::singleShot(200, button, &QObject::deleteLater);
    // Needed when the last tab is gone: setCurrentIndex rejects -1 and returns without a layout.
    layoutButtons();
    return index;
}

void TabHeadBtnContainerWd::currentHover(int index)
{
    // There is no lower check because -1 is a valid value here, meaning nothing is hovered.
    if (index < m_buttons.size()) {
        m_hoverIndex = index;
        update();
    }
}

void TabHeadBtnContainerWd::setTabTitle(int index, QString title)
{
    if (TabHeaderBtnWd* button = tabButton(index))
        button->setTitle(title);
}

void TabHeadBtnContainerWd::setTabIcon(int index, QIcon icon)
{
    if (TabHeaderBtnWd* button = tabButton(index))
        button->setIcon(icon);
}

void TabHeadBtnContainerWd::onTabBtnHover()
{
    currentHover(senderIndex());
}

void TabHeadBtnContainerWd::onTabBtnLeave()
{
    m_hoverIndex = -1;
    update();
}

void TabHeadBtnContainerWd::onTabBtnClose()
{
    removeTab(senderIndex());
}

void TabHeadBtnContainerWd::onTabBtnClicked()
{
    setCurrentIndex(senderIndex(), true);
}

// Sets header widths, chooses the run of tabs that is shown and places both buttons after it. It
// must run after each change of width, tab count or current index.
void TabHeadBtnContainerWd::layoutButtons()
{
    QRect r = rect();
    r.setTop(2);
    const int n = m_buttons.size();
    const int available = width() - AddButtonReserve;
    int buttonWidth = ButtonWidth;
    bool narrowed = false;
    if (n > 0 && available < n * ButtonWidth) {
        // At width 400, 362 is available: two tabs keep 125, three get 120, and four would get 90
        // but stop at 100.
        buttonWidth = qMax(MinimumButtonWidth, int(double(available) / n));
        narrowed = true;
    }
    // As many as the narrowing rule lets fit: all of them down to the minimum width. Those left
    // out are reached through the list button, which takes its room from the tabs.
    const bool leftOut = n > available / buttonWidth;
    // Four tabs at 100 do not fit in 362, so the list button's 20 comes off and 342 / 100 shows
    // three. At least one tab is shown however narrow the strip is.
    const int shown = qMin(n, qMax(1, (leftOut ? available - ListButtonReserve : available) / buttonWidth));
    // Shifts the run just far enough to hold the current tab: with three shown from 0, choosing
    // index 3 makes the first 3 - 3 + 1 = 1.
    if (m_currentIndex >= 0 && m_currentIndex < m_firstShown)
        m_firstShown = m_currentIndex;
    else if (m_currentIndex >= m_firstShown + shown)
        m_firstShown = m_currentIndex - shown + 1;
    // Pulls the run back after removals or widening, so no room stays empty at the end while
    // earlier tabs are hidden.
    m_firstShown = qBound(0, m_firstShown, qMax(0, n - shown));
    int left = 8;
    for (int i = 0; i < n; ++i) {
        TabHeaderBtnWd* button = m_buttons.at(i);
        const bool inStrip = i >= m_firstShown && i < m_firstShown + shown;
        if (!inStrip) {
            button->hide();
            continue;
        }
        button->setGeometry(left, r.top(), buttonWidth, r.height());
        button->show();
        // Neighbours overlap by one pixel: headers of width 125 start at 8 and 132.
        left = left + buttonWidth - 1;
    }
    QRect add = m_addButton->geometry();
    add.moveLeft(narrowed ? available : left + 12);
    if (leftOut) {
        QRect list = m_listButton->geometry();
        list.moveLeft(left + 3);
        m_listButton->setGeometry(list);
        add.moveLeft(qMax(add.left(), list.right() + 3));
    }
    m_listButton->setVisible(leftOut);
    m_addButton->setGeometry(add);
    update();
}

void TabHeadBtnContainerWd::showTabList()
{
    // Deletes a list still open; the QPointer also turns null when the menu deletes itself on
    // closing.
    delete m_tabList;
    m_tabList = new QMenu(this);
    m_tabList->setAttribute(Qt::WA_DeleteOnClose);
    for (int i = 0; i < m_buttons.size(); ++i) {
        QAction* entry = m_tabList->addAction(m_buttons.at(i)->shownTitle());
        entry->setCheckable(true);
        entry->setChecked(i == m_currentIndex);
        TabHeaderBtnWd* button = m_buttons.at(i);
        // By the header, not the position: a tab may close while the list is open.
        connect(entry, &QAction::triggered, this,
            [this, button] { setCurrentIndex(m_buttons.indexOf(button), true); });
    }
    m_tabList->popup(m_listButton->mapToGlobal(QPoint(0, m_listButton->height())));
}

// The second shape squares off the lower rounded corners and flares the foot 6px to both sides,
// past the header's own geometry, which is why the strip paints it and not the header.
void TabHeadBtnContainerWd::paintTabShape(QPainter& painter, const QRect& r, const QColor& color)
{
    painter.setPen(color);
    painter.setBrush(color);
    painter.drawRoundedRect(r, 6, 6, Qt::AbsoluteSize);
    QPainterPath path;
    path.moveTo(r.left(), r.bottom() - 5);
    path.lineTo(r.left() - 6, r.bottom() + 1);
    path.lineTo(r.right() + 6, r.bottom() + 1);
    path.lineTo(r.right(), r.bottom() - 5);
    path.lineTo(r.left(), r.bottom() - 5);
    painter.fillPath(path, color);
}

void TabHeadBtnContainerWd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(QStringLiteral("#eaeaec")));
    painter.setPen(QColor(0, 0, 0, 25));
    for (const TabHeaderBtnWd* button : qAsConst(m_buttons)) {
        // Headers out of the strip keep their old geometry, so drawing for them would leave marks
        // in wrong places.
        if (button->isHidden())
            continue;
        const QRect g = button->geometry();
        painter.drawLine(g.right(), g.top() + 6, g.right(), g.bottom() - 6);
    }
    const TabHeaderBtnWd* hovered = tabButton(m_hoverIndex);
    if (hovered && !hovered->isHidden())
        paintTabShape(painter, hovered->geometry(), QColor(QStringLiteral("#f4f5f6")));
    // Painted last, so the current tab's white covers the separators and a hovered neighbour's
    // foot, and wins when the current tab is itself hovered.
    const TabHeaderBtnWd* current = tabButton(m_currentIndex);
    if (current && !current->isHidden())
        paintTabShape(painter, current->geometry(), QColor(QStringLiteral("#fff")));
}

void TabHeadBtnContainerWd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
}
