/*
 * Shows a coloured strip with a fixed warning text and a button that hides it. refreshText sets
 * height and text together at construction, on each resize and on a language change, so the
 * sentence follows the language in use.
 */
#include "downloader/views/DownloadWarningWd.h"
#include "ui_DownloadWarningWd.h"

#include "common/core/Teardown.h"
#include "downloader/app/TesselTranslatorManage.h"

#include <QEvent>

DownloadWarningWd::DownloadWarningWd(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::DownloadWarningWdClass>())
{
    m_ui->setupUi(this);
    m_ui->widget->setStyleSheet(QStringLiteral("background:%1").arg(QStringLiteral("rgba(185, 125, 255, 1)")));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &QWidget::hide);
    refreshText();
}

DownloadWarningWd::~DownloadWarningWd()
{
    Teardown::detach(this);
}

void DownloadWarningWd::refreshText()
{
    adjustHeight();
    m_ui->label->setText(tr("For YouTube download: Downloading too many videos in a short time may result in a "
                           "temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under "
                           "500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer)."));
}

void DownloadWarningWd::adjustHeight()
{
    static const QStringList tall = {QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("pt"),
        QStringLiteral("pl"), QStringLiteral("es")};
    if (tall.contains(TesselTranslatorManage::instance()->language()))
        setFixedHeight(TallHeight);
}

void DownloadWarningWd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // This may set the height from inside a resize. It settles after one round, because setting
    // the same fixed height again causes no further resize event.
    refreshText();
}

void DownloadWarningWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        refreshText();
        return;
    }
    QWidget::changeEvent(event);
}
