#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class filterItemBtn;

namespace Ui {
class filterWdClass;
}

// The panel of YouTube filter chips (features, upload date, duration), filled from the filter
// list of the latest search reply. A chip click closes the panel and has the search repeated
// through the chip's address. The page builds a fresh panel for every showing.
class filterWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(filterWd)

public:
    explicit filterWd(QWidget* parent = nullptr);
    ~filterWd() override;

    // Applies a search reply's filter list ("data"."fit") to the chips.
    void setFilterData(const QString& text);
    // The site's labels of the eleven chips and the analytics values of their clicks, in the
    // chips' order.
    static QStringList siteLabels();
    static QStringList analyticsValues();
    // The eleven chips in their fixed order.
    QList<filterItemBtn*> chips() const { return m_chips; }

public slots:
    void onFilterClicked(QString strFilter);

protected:
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showLabels();

    std::unique_ptr<Ui::filterWdClass> ui;
    QList<filterItemBtn*> m_chips;
};
