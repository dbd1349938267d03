#include "downloader/views/search/filterWd.h"

#include "common/core/JsonText.h"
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
    // The site's labels are English: a chip is matched by its English label and shows it translated.
    m_chips = { ui->hdBtn, ui->_4kBtn, ui->subtitlesBtn, ui->liveBtn, ui->todayBtn, ui->weekBtn, ui->monthBtn,
        ui->yearBtn, ui->_4Minuts, ui->_4_20Minuts, ui->over20Minuts };
    static const char* const Labels[] = { "HD", "4K", QT_TR_NOOP("Subtitles/CC"), QT_TR_NOOP("Live"),
        QT_TR_NOOP("Today"), QT_TR_NOOP("This week"), QT_TR_NOOP("This month"), QT_TR_NOOP("This year"),
        QT_TR_NOOP("Under 4 minutes"), QT_TR_NOOP("4 - 20 minutes"), QT_TR_NOOP("Over 20 minutes") };
    for (const char* label : Labels)
        m_labels.append(QString::fromLatin1(label));
    showLabels();
    for (filterItemBtn* chip : qAsConst(m_chips))
        connect(chip, &filterItemBtn::sClicked, this, &filterWd::onFilterClicked);
    setPopupShadow(this);
}

filterWd::~filterWd() = default;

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
        const int index = m_labels.indexOf(label);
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
    for (int i = 0; i < m_chips.size(); ++i) {
        const QByteArray label = m_labels.at(i).toUtf8();
        m_chips.at(i)->setText(i < 2 ? m_labels.at(i) : tr(label.constData()));
    }
}

void filterWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showLabels();
    }
    QWidget::changeEvent(event);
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
