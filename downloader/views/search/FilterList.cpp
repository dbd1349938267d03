/*
 * Turns clicks on the rows of two groups into two stored indexes and decides when the popup goes
 * away. Each row slot fixes an index and an analytics value, and chooseDuration or chooseDate does
 * the rest, so both groups behave alike and are reported as a pair. Rows are painted through the
 * two index setters, which need the form built first. The popup closes after a choice, on lost
 * focus or when the pointer leaves it; m_pointerInside lets the sSearchTitleLeave handler tell
 * whether the pointer is already inside.
 */
#include "downloader/views/search/FilterList.h"

#include "common/core/Teardown.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/views/search/PopupShadow.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "ui_FilterList.h"

#include <QLabel>

namespace {

const QString kAccent = QStringLiteral("rgba(185, 125, 255, 1)");

} // namespace

FilterList::FilterList(QWidget* parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::FilterList>())
{
    ui->setupUi(this);
    setDurationIndex(0);
    setDateIndex(0);
    connect(ui->durAllBtn, &QPushButton::clicked, this, &FilterList::onDurAllBtnClicked);
    connect(ui->durUnder4Btn, &QPushButton::clicked, this, &FilterList::onDurUnder4BtnClicked);
    connect(ui->dur4to20Btn, &QPushButton::clicked, this, &FilterList::onDur4to20BtnClicked);
    connect(ui->durOver20Btn, &QPushButton::clicked, this, &FilterList::onDurOver20BtnClicked);
    connect(ui->dateAllBtn, &QPushButton::clicked, this, &FilterList::onDateAllBtnClicked);
    connect(ui->dateWeekBtn, &QPushButton::clicked, this, &FilterList::onDateWeekBtnClicked);
    connect(ui->dateMonthBtn, &QPushButton::clicked, this, &FilterList::onDateMonthBtnClicked);
    connect(ui->dateYearBtn, &QPushButton::clicked, this, &FilterList::onDateYearBtnClicked);
    connect(this, &FilterList::sSearchTitleLeave, this, &FilterList::onSearchTitleLeave);

    setPopupShadow(this);
}

FilterList::~FilterList()
{
    Teardown::detach(this);
}

// Finds the two labels of a row by name, so the form must name them after their button: durAllBtn
// needs durAllBtnCheckbox and durAllBtnText. A label that is not found is skipped without notice.
// An index outside the list leaves every row unmarked.
void FilterList::markRows(const QList<QPushButton*>& rows, int index)
{
    for (int i = 0; i < rows.size(); ++i) {
        const bool chosen = i == index;
        const QString name = rows.at(i)->objectName();
        if (auto* mark = rows.at(i)->findChild<QLabel*>(name + QStringLiteral("Checkbox")))
            mark->setPixmap(QPixmap(chosen ? QStringLiteral(":/image/checked@2x.png")
                                           : QStringLiteral(":/image/checkable@2x.png")));
        if (auto* text = rows.at(i)->findChild<QLabel*>(name + QStringLiteral("Text")))
            text->setStyleSheet(chosen ? QStringLiteral("color: %1;").arg(kAccent) : QStringLiteral("color: #9C9C9C;"));
    }
}

void FilterList::setDurationIndex(int index)
{
    m_durIndex = index;
    // The order of this list gives the index its meaning: 2 marks dur4to20Btn, and
    // onDur4to20BtnClicked passes the same 2.
    markRows({ ui->durAllBtn, ui->durUnder4Btn, ui->dur4to20Btn, ui->durOver20Btn }, index);
}

void FilterList::setDateIndex(int index)
{
    m_dateIndex = index;
    markRows({ ui->dateAllBtn, ui->dateWeekBtn, ui->dateMonthBtn, ui->dateYearBtn }, index);
}

// The stored choice outlives the popup but does not count while it is hidden: with indexes 2 and 0
// this turns false once hide() has run, while durationIndex() still gives 2.
bool FilterList::isFilterActive() const
{
    return isVisible() && (m_durIndex > 0 || m_dateIndex > 0);
}

void FilterList::chooseDuration(int index, const QString& analyticsValue)
{
    setDurationIndex(index);
    // Emitted before hide(), so a directly connected receiver still finds the popup open and
    // isFilterActive() true for a choice other than 0.
    emit sUseDurationAndDate(m_durIndex, m_dateIndex);
    SearchViewServices::instance()->sendEvent(
        QStringLiteral("User"), QStringLiteral("search_filter"), QStringLiteral("filter_type"), analyticsValue);
    hide();
}

void FilterList::chooseDate(int index, const QString& analyticsValue)
{
    setDateIndex(index);
    emit sUseDurationAndDate(m_durIndex, m_dateIndex);
    SearchViewServices::instance()->sendEvent(
        QStringLiteral("User"), QStringLiteral("search_filter"), QStringLiteral("filter_type"), analyticsValue);
    hide();
}

void FilterList::onDurAllBtnClicked()
{
    chooseDuration(0, QStringLiteral("duration_all"));
}

void FilterList::onDurUnder4BtnClicked()
{
    chooseDuration(1, QStringLiteral("duration_under4"));
}

void FilterList::onDur4to20BtnClicked()
{
    chooseDuration(2, QStringLiteral("duration_4to20"));
}

void FilterList::onDurOver20BtnClicked()
{
    chooseDuration(3, QStringLiteral("duration_over20"));
}

void FilterList::onDateAllBtnClicked()
{
    chooseDate(0, QStringLiteral("date_all"));
}

void FilterList::onDateWeekBtnClicked()
{
    chooseDate(1, QStringLiteral("date_this_week"));
}

void FilterList::onDateMonthBtnClicked()
{
    chooseDate(2, QStringLiteral("date_this_month"));
}

void FilterList::onDateYearBtnClicked()
{
    chooseDate(3, QStringLiteral("date_this_year"));
}

// Leaving the title hides the popup unless enterEvent has already noted the pointer inside it.
void FilterList::onSearchTitleLeave()
{
    if (!m_pointerInside)
        hide();
}

void FilterList::focusOutEvent(QFocusEvent* event)
{
    hide();
    QFrame::focusOutEvent(event);
}

void FilterList::enterEvent(QEvent* event)
{
    m_pointerInside = true;
    setVisible(true);
    QFrame::enterEvent(event);
}

void FilterList::leaveEvent(QEvent* event)
{
    m_pointerInside = false;
    hide();
    QFrame::leaveEvent(event);
}

void FilterList::showEvent(QShowEvent* event)
{
    setDurationIndex(m_durIndex);
    setDateIndex(m_dateIndex);
    QFrame::showEvent(event);
}

void FilterList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Dutch gets a width of 230 px; position and height stay as they are.
        if (TesselTranslatorManage::instance()->language() == QLatin1String("nl"))
            setGeometry(x(), y(), 230, height());
        return;
    }
    QFrame::changeEvent(event);
}
