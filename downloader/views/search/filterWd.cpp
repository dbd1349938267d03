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
    // The chip texts are matched against the site's labels, so they stay in English.
    m_chips = { ui->hdBtn, ui->_4kBtn, ui->subtitlesBtn, ui->liveBtn, ui->todayBtn, ui->weekBtn, ui->monthBtn,
        ui->yearBtn, ui->_4Minuts, ui->_4_20Minuts, ui->over20Minuts };
    const QStringList texts { QStringLiteral("HD"), QStringLiteral("4K"), QStringLiteral("Subtitles/CC"),
        QStringLiteral("Live"), QStringLiteral("Today"), QStringLiteral("This week"), QStringLiteral("This month"),
        QStringLiteral("This year"), QStringLiteral("Under 4 minutes"), QStringLiteral("4 - 20 minutes"),
        QStringLiteral("Over 20 minutes") };
    for (int i = 0; i < m_chips.size(); ++i) {
        m_chips.at(i)->setText(texts.at(i));
        connect(m_chips.at(i), &filterItemBtn::sClicked, this, &filterWd::onFilterClicked);
    }
    setPopupShadow(this);
}

filterWd::~filterWd()
{
    Teardown::detach(this);
}

void filterWd::setFilterData(const QString& text)
{
    const QJsonObject reply = jsonObjectFromString(text);
    if (!reply.contains(QLatin1String("data")))
        return;
    const QJsonObject data = reply.value(QLatin1String("data")).toObject();
    if (!data.contains(QLatin1String("fit")))
        return;
    const QJsonArray filters = data.value(QLatin1String("fit")).toArray();
    for (const QJsonValue& value : filters) {
        const QJsonObject filter = value.toObject();
        const QString label
            = filter.value(QLatin1String("label")).toObject().value(QLatin1String("simpleText")).toString();
        filterItemBtn* chip = nullptr;
        for (filterItemBtn* candidate : qAsConst(m_chips)) {
            if (candidate->text() == label) {
                chip = candidate;
                break;
            }
        }
        if (!chip)
            continue;
        const QString status = filter.value(QLatin1String("status")).toString();
        if (status == QLatin1String("FILTER_STATUS_SELECTED"))
            chip->setStatus(0);
        else if (status == QLatin1String("FILTER_STATUS_DISABLED"))
            chip->setStatus(2);
        else
            chip->setStatus(1);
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

void filterWd::leaveEvent(QEvent* event)
{
    hide();
    QWidget::leaveEvent(event);
}
