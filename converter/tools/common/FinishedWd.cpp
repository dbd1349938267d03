/*
 * Keeps a list of history rows in step with the database and shows one of three views: the drop
 * zone without rows, the list, or the no-match page. Rows are loaded once by setConvertType();
 * after that the database's added, deleted and cleared signals change the list. Text typed in the
 * search box passes through onSearchEditChanged() and applySearch() to the list's filter. Changes
 * of rows or filter end in updateView(), which works out the view and the count afresh from the
 * list.
 */
#include "converter/tools/common/FinishedWd.h"
#include "ui_FinishedWd.h"

#include "common/core/Teardown.h"
#include "converter/app/Utils.h"
#include "converter/app/ui/PathEditElider.h"

#include <QScrollBar>

namespace {

// The box's width in the form; it only grows from there.
constexpr int SearchBoxWidth = 190;

} // namespace

FinishedWd::FinishedWd(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::FinishedWd>())
{
    m_ui->setupUi(this);

    StdSearchInput* search = m_ui->finishedSearchEdit;
    search->setCleanIcon(QStringLiteral(":/image/downloaded_search_x.png"), 20);
    search->setEnterIcon(QStringLiteral(":/image/downloaded_search_o.png"), 16);
    // The input keeps one set of caller rules, so the form's and the tab's go in together.
    search->setStyleSheet(QStringLiteral(
        "QLineEdit {\nbackground: #FFFFFF;\nborder: 1px solid #C5C5C5;\nborder-radius: 5px;\nfont-size: "
        "12px;\ncolor: #797979;\n}\nSearchInput { font-size: 14px; font-family: Poppins; border-color: "
        "#c5c5c5; }"));
    connect(search, &QLineEdit::textChanged, this, &FinishedWd::onSearchEditChanged);
    connect(search, &StdSearchInput::sEnterIconClicked, this, &FinishedWd::onSearch);
    // Has to follow the style sheet and the icons, since the measurement depends on the font and
    // padding they give the box.
    fitSearchBox();

    m_ui->finishedListWidget->verticalScrollBar()->setMinimumHeight(40);

    Database* database = Database::instance();
    connect(database, &Database::sConvertHistoryItemAdded, this, &FinishedWd::onListItemAdded);
    connect(database, &Database::sConvertHistoryItemDeleted, this, &FinishedWd::onListItemDeleted);
    connect(database, &Database::sConvertHistoryItemCleared, this, &FinishedWd::onListItemCleared);

    connect(m_ui->addFileWd, &AddFileWd::sAddFileClicked, this, &FinishedWd::sAddFileClicked);
    connect(m_ui->addFileWd, &AddFileWd::sFileDropped, this, &FinishedWd::sFileDropped);

    // The list is still empty here, so the tab starts with the drop zone.
    updateView();
}

FinishedWd::~FinishedWd()
{
    Teardown::detach(this);
}

FinishedListWidget* FinishedWd::listWidget() const
{
    return m_ui->finishedListWidget;
}

void FinishedWd::fitSearchBox()
{
    // The hint is longer than the form's box in some languages: the box grows until the hint
    // shows whole beside the box's icons, measured with the font and padding its sheet gives it.
    StdSearchInput* search = m_ui->finishedSearchEdit;
    // The part of the box that text cannot use: its whole width less the room left for text.
    const int reserve = search->width() - PathEditElider::textRoom(search);
    const int hint = search->fontMetrics().horizontalAdvance(search->placeholderText());
    // A hint 170 px wide with a reserve of 50 gives 221; one of 100 px gives 151, and the box
    // stays at 190.
    search->setFixedWidth(qMax(SearchBoxWidth, hint + reserve + 1));
}

// Later calls return at once, even with another type, so the rows are never loaded twice.
void FinishedWd::setConvertType(Database::ConvertType type)
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_convertType = type;
    // The rows are appended in the order the database returns them, while a record added later
    // goes to the top.
    const QList<Database::ConvertHistoryItem> items = Database::instance()->selectConvertHistory(type);
    for (const Database::ConvertHistoryItem& item : items)
        m_ui->finishedListWidget->addHistoryRow(item, false);
    updateView();
}

void FinishedWd::setEmptyPixmap(const QPixmap& pixmap)
{
    m_ui->addFileWd->setPixmap(pixmap);
}

void FinishedWd::setEmptyText(const QString& text)
{
    m_ui->addFileWd->setText(text);
}

bool FinishedWd::isEmpty() const
{
    return m_ui->finishedListWidget->count() == 0;
}

// Works through the box's textChanged signal, which lifts the filter; with the box already empty
// no signal comes and nothing changes.
void FinishedWd::clearSearch()
{
    m_ui->finishedSearchEdit->setText(QString());
}

void FinishedWd::onListItemAdded(const Database::ConvertHistoryItem& item)
{
    // The database reports the records of every tool. One that arrives before loading is skipped
    // too, because the later select reads the history itself.
    if (!m_loaded || item.convert_type != m_convertType)
        return;
    m_ui->finishedListWidget->addHistoryRow(item, true);
    updateView();
}

void FinishedWd::onListItemCleared(Database::ConvertType convertType)
{
    if (!m_loaded || convertType != m_convertType)
        return;
    m_ui->finishedListWidget->removeAllRows();
    updateView();
}

// The signal brings an id and no type, so the request goes to the list unfiltered and the view is
// worked out again in any case.
void FinishedWd::onListItemDeleted(int fileId)
{
    m_ui->finishedListWidget->removeRowById(fileId);
    updateView();
}

void FinishedWd::onSearchEditChanged(const QString& text)
{
    // The two icons take turns: the clearing one while there is text, the search one while the box
    // is empty.
    m_ui->finishedSearchEdit->setCleanVisible(!text.isEmpty());
    m_ui->finishedSearchEdit->setEnterVisible(text.isEmpty());
    applySearch(text);
}

void FinishedWd::onSearch()
{
    onSearchEditChanged(m_ui->finishedSearchEdit->text());
}

void FinishedWd::applySearch(const QString& text)
{
    // Spaces around the term do not count: " cat " filters as "cat", and spaces alone show every
    // row. The trimmed term is kept for the no-match text.
    m_term = text.trimmed();
    m_ui->finishedListWidget->filterByName(m_term);
    updateView();
}

void FinishedWd::updateView()
{
    // Counts hidden rows as well, so a filter without matches leads to the no-match page and not
    // to the drop zone.
    const bool hasRows = m_ui->finishedListWidget->count() >= 1;
    showGuide(hasRows);
    showNoMatch(m_ui->finishedListWidget->allRowsHidden(), m_term);
    m_ui->label_itemCount->setText(QString::number(m_ui->finishedListWidget->visibleRowCount()));
}

void FinishedWd::showGuide(bool hasRows)
{
    m_ui->finished_guide_widget->setVisible(!hasRows);
    m_ui->finished_widget->setVisible(hasRows);
}

QString FinishedWd::noMatchText(const QString& term) const
{
    // The term is the user's text: escaped, so it is shown as typed inside the rich text.
    const QString shown = elideRight(term, m_ui->could_not_find_label->font(), TermWidth);
    return tr("We couldn't find a match for \"") + QStringLiteral("<span style=\"color: #7419E3\">")
        + shown.toHtmlEscaped() + QStringLiteral("</span>\"");
}

void FinishedWd::showNoMatch(bool noMatch, const QString& term)
{
    if (noMatch) {
        m_ui->could_not_find_label->setText(noMatchText(term));
        m_ui->stackedWidget->setCurrentWidget(m_ui->nofilesPage);
    } else {
        m_ui->stackedWidget->setCurrentWidget(m_ui->finished_page);
    }
}

void FinishedWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Retranslating restores the form's own texts, so the no-match sentence, which is put
        // together at run time, is set again, and the box is measured for the new hint.
        m_ui->retranslateUi(this);
        m_ui->could_not_find_label->setText(noMatchText(m_term));
        fitSearchBox();
        return;
    }
    QWidget::changeEvent(event);
}
