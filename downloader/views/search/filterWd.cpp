/*
 * Fills eleven fixed chips from the filter list of a search reply and turns a chip press into a
 * new search. Position ties everything together: the chip list, the site's labels and the
 * analytics values run in the same order, and one index is used for all three. Replies are matched
 * by the English labels, while the chips show translations, so a language change does not disturb
 * the matching.
 */
#include "downloader/views/search/filterWd.h"

#include "common/core/JsonText.h"
#include "common/core/Teardown.h"
#include "downloader/views/search/PopupShadow.h"
#include "downloader/views/search/filterItemBtn.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "ui_filterWd.h"

#include <QJsonArray>

filterWd::filterWd(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::filterWdClass>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // A chip added or moved here needs the same change in siteLabels and analyticsValues; a
    // mismatch would apply statuses and addresses to the wrong chip. The list must be filled
    // before showLabels and the connections, which loop over it.
    m_chips = { ui->hdBtn, ui->_4kBtn, ui->subtitlesBtn, ui->liveBtn, ui->todayBtn, ui->weekBtn, ui->monthBtn,
        ui->yearBtn, ui->_4Minuts, ui->_4_20Minuts, ui->over20Minuts };
    showLabels();
    for (int i = 0; i < m_chips.size(); ++i) {
        connect(m_chips.at(i), &filterItemBtn::sClicked, this, [this, i](const QString& url) {
            // The event is sent before the panel hides and the search starts.
            SearchViewServices::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("search_filter"),
                QStringLiteral("filter_type"), analyticsValues().at(i));
            onFilterClicked(url);
        });
    }
    setPopupShadow(this);
}

filterWd::~filterWd()
{
    Teardown::detach(this);
}

QStringList filterWd::siteLabels()
{
    // The site's labels are English: a chip is matched by its English label and shows it translated.
    static const char* const Labels[] = { "HD", "4K", QT_TR_NOOP("Subtitles/CC"), QT_TR_NOOP("Live"),
        QT_TR_NOOP("Today"), QT_TR_NOOP("This week"), QT_TR_NOOP("This month"), QT_TR_NOOP("This year"),
        QT_TR_NOOP("Under 4 minutes"), QT_TR_NOOP("4 - 20 minutes"), QT_TR_NOOP("Over 20 minutes") };
    QStringList labels;
    for (const char* label : Labels)
        labels.append(QString::fromLatin1(label));
    return labels;
}

QStringList filterWd::analyticsValues()
{
    // The upload-date and duration chips report as the rows of the filter popup do.
    return { QStringLiteral("feature_hd"), QStringLiteral("feature_4k"), QStringLiteral("feature_subtitles"),
        QStringLiteral("feature_live"), QStringLiteral("date_today"), QStringLiteral("date_this_week"),
        QStringLiteral("date_this_month"), QStringLiteral("date_this_year"), QStringLiteral("duration_under4"),
        QStringLiteral("duration_4to20"), QStringLiteral("duration_over20") };
}

// A reply without "data" or "fit" leaves the chips as they are, and so does a filter whose label
// is not among the eleven. For example "Today" has index 4 and updates todayBtn.
void filterWd::setFilterData(const QString& text)
{
    const QJsonObject reply = jsonObjectFromString(text);
    if (!reply.contains(QLatin1String("data")))
        return;
    const QJsonObject data = reply.value(QLatin1String("data")).toObject();
    if (!data.contains(QLatin1String("fit")))
        return;
    const QJsonArray filters = data.value(QLatin1String("fit")).toArray();
    // Matched by the site's own labels, not by the shown texts, which follow the language.
    const QStringList labels = siteLabels();
    for (const QJsonValue& value : filters) {
        const QJsonObject filter = value.toObject();
        const QString label
            = filter.value(QLatin1String("label")).toObject().value(QLatin1String("simpleText")).toString();
        const int index = labels.indexOf(label);
        if (index < 0)
            continue;
        filterItemBtn* chip = m_chips.at(index);
        const QString status = filter.value(QLatin1String("status")).toString();
        if (status == QLatin1String("FILTER_STATUS_SELECTED"))
            chip->setStatus(0);
        else if (status == QLatin1String("FILTER_STATUS_DISABLED"))
            chip->setStatus(2);
        else
            chip->setStatus(1);
        // A disabled filter does not overwrite the address the chip holds. For the others, a
        // missing step in the nested objects yields an empty object, so the chip ends up with an
        // empty address rather than an error.
        if (status != QLatin1String("FILTER_STATUS_DISABLED")) {
            chip->setUrl(filter.value(QLatin1String("navigationEndpoint"))
                             .toObject()
                             .value(QLatin1String("commandMetadata"))
                             .toObject()
                             .value(QLatin1String("webCommandMetadata"))
                             .toObject()
                             .value(QLatin1String("url"))
                             .toString());
        }
    }
}

void filterWd::showLabels()
{
    // "HD" and "4K" are names of formats, the same in every language.
    const QStringList labels = siteLabels();
    for (int i = 0; i < m_chips.size(); ++i) {
        // The bytes are kept in a variable because tr receives a bare pointer into them.
        const QByteArray label = labels.at(i).toUtf8();
        m_chips.at(i)->setText(i < 2 ? labels.at(i) : tr(label.constData()));
    }
}

void filterWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The chips' texts are set in code, so they are translated again after the form's own.
        showLabels();
    }
    QWidget::changeEvent(event);
}

// Hides the panel before asking the service for the search, so it is already closed when results
// arrive.
void filterWd::onFilterClicked(QString strFilter)
{
    hide();
    SearchViewServices::instance()->searchWithFilterUrl(1, strFilter);
}

void filterWd::focusOutEvent(QFocusEvent* event)
{
    hide();
    QWidget::focusOutEvent(event);
}

void filterWd::enterEvent(QEvent* event)
{
    setVisible(true);
    QWidget::enterEvent(event);
}

// Moving onto a chip is not a leave, since the chips lie inside the panel; it closes when the
// pointer goes outside.
void filterWd::leaveEvent(QEvent* event)
{
    hide();
    QWidget::leaveEvent(event);
}
