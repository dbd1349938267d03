#pragma once

#include <QIcon>
#include <QList>
#include <QMutex>
#include <QWidget>

class TabHeadBtnContainerWd;

// The tab container of the site browser: pages stacked under the header strip, one visible at a
// time, in the strip's order. It never deletes a removed page; whoever handles tabWdClosed does.
class TabWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(TabWidget)

public:
    explicit TabWidget(QWidget* parent = nullptr);
    ~TabWidget() override;

    int tabCount() const { return m_pages.size(); }
    QWidget* lastTabWidget() const { return getTabWidget(m_pages.size() - 1); }
    TabHeadBtnContainerWd* header() const { return m_header; }
    int currentIndex() const { return m_currentIndex; }
    void layoutTabs();

public slots:
    void addNewTab(QWidget* wd);
    void addNewTab(QString title, QWidget* wd);
    void removeTab(int index);
    void setTabTitle(int index, QString title);
    void setTabTitle(QWidget* wd, QString title);
    void setTabIcon(int index, QIcon icon);
    void setTabIcon(QWidget* wd, QIcon icon);
    void setCurrentTab(int index);
    void setCurrentTabWd(QWidget* wd);
    QWidget* currentWidget() const;
    int getTabWidgetIndex(QWidget* wd) const;
    QWidget* getTabWidget(int index) const;
    int getTabAddIndex() const { return m_addCount; }

signals:
    void newTab();
    void tabWidgetIsEmpty();
    void currentWidgetChanged(int index);
    void tabWdClosed(QWidget* wd);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect pageRect() const;

    QList<QWidget*> m_pages;
    TabHeadBtnContainerWd* m_header = nullptr;
    QMutex m_switchMutex;
    int m_currentIndex = -1;
    int m_addCount = 0;
};
