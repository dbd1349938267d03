#pragma once

#include <QFrame>

#include <memory>

class QPushButton;

namespace Ui {
class FilterList;
}

// The search page's drop-down of two groups of exclusive filters, result duration and upload
// date. A click on a row marks it, reports both chosen rows, sends one analytics event and closes
// the popup; the page hands the pair to the search service. The popup attaches no time ranges to
// the rows: their texts are the only statement of them.
class FilterList final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(FilterList)

public:
    explicit FilterList(QWidget* parent);
    ~FilterList() override;

    void setDurationIndex(int index);
    void setDateIndex(int index);
    int durationIndex() const { return m_durIndex; }
    int dateIndex() const { return m_dateIndex; }
    // Shown with a choice other than "All" in either group.
    bool isFilterActive() const;

signals:
    void sUseDurationAndDate(int durIndex, int dateIndex);
    void sSearchTitleLeave();

public slots:
    void onDurAllBtnClicked();
    void onDurUnder4BtnClicked();
    void onDur4to20BtnClicked();
    void onDurOver20BtnClicked();
    void onDateAllBtnClicked();
    void onDateWeekBtnClicked();
    void onDateMonthBtnClicked();
    void onDateYearBtnClicked();
    void onSearchTitleLeave();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void markRows(const QList<QPushButton*>& rows, int index);
    void chooseDuration(int index, const QString& analyticsValue);
    void chooseDate(int index, const QString& analyticsValue);

    std::unique_ptr<Ui::FilterList> ui;
    int m_durIndex = 0;
    int m_dateIndex = 0;
    bool m_pointerInside = false;
};
