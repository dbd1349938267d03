#pragma once

#include "downloader/app/LanguageNotify.h"

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QWidget>

class QPushButton;
class TabHeaderBtnWd;

// The header strip of the site browser: a row of tab headers it lays out and paints behind, with
// an add button after the last one. It is where the user's clicks, closes and adds start. When
// not every tab fits, a list button beside the add button offers all of them.
class TabHeadBtnContainerWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(TabHeadBtnContainerWd)

public:
    static constexpr int ButtonWidth = 125;
    // Narrowed tabs stop here, keeping the icon, a readable start of the title and the close
    // button; tabs that do not fit then leave the strip, the current one always stays in it.
    static constexpr int MinimumButtonWidth = 100;
    static constexpr int AddButtonReserve = 38;
    // Room the list button takes from the tabs while some are left out.
    static constexpr int ListButtonReserve = 20;

    explicit TabHeadBtnContainerWd(QWidget* parent = nullptr);
    ~TabHeadBtnContainerWd() override;

    TabHeaderBtnWd* tabButton(int index) const;
    int buttonCount() const { return m_buttons.size(); }
    int currentIndex() const { return m_currentIndex; }
    int hoverIndex() const { return m_hoverIndex; }
    // The first tab the strip shows; those before it (and after the last that fits) are hidden.
    int firstShownIndex() const { return m_firstShown; }
    QPushButton* addButton() const { return m_addButton; }
    // Shown only while some tabs are left out of the strip.
    QPushButton* listButton() const { return m_listButton; }
    // The list of every tab the list button opens (checked: the current one); choosing an entry
    // makes that tab current, which brings it into the strip. Null while closed.
    QMenu* tabList() const { return m_tabList; }
    void layoutButtons();

    void onLanguageChangedNotify() override;

public slots:
    void setCurrentIndex(int index, bool sendSinal);
    void setCurrentIndex(int index);
    int addNewTab(QString title);
    int removeTab(int index);
    void currentHover(int index);
    void setTabTitle(int index, QString title);
    void setTabIcon(int index, QIcon icon);
    void onTabBtnHover();
    void onTabBtnLeave();
    void onTabBtnClose();
    void onTabBtnClicked();

signals:
    void currentIndexChanged(int index);
    void removeTabWd(int index);
    void newTab();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int senderIndex() const;
    void paintTabShape(class QPainter& painter, const QRect& r, const QColor& color);
    void showTabList();
    void retranslateUi();

    QPushButton* m_addButton = nullptr;
    QPushButton* m_listButton = nullptr;
    QPointer<QMenu> m_tabList;
    int m_currentIndex = -1;
    int m_hoverIndex = -1;
    int m_firstShown = 0;
    QList<TabHeaderBtnWd*> m_buttons;
};
