/*
 * Fills one site button and reacts to its click. The owner sets the title, the address and the
 * icon address; setIcon shows a built-in picture at once and asks Search for the real one, whose
 * request id lets onUpdateImage pick its own answer out of a signal shared with other requests. A
 * click goes to Pages if the stored address passes the check, and is reported to GAnalytics in
 * either case.
 */
#include "downloader/views/home/MusicHomeSite.h"

#include "common/core/GAnalytics.h"
#include "common/core/Teardown.h"
#include "downloader/app/Pages.h"
#include "downloader/engine/Search.h"
#include "ui_MusicHomeSite.h"

#include <QGraphicsDropShadowEffect>
#include <QPixmap>
#include <QUrl>

MusicHomeSite::MusicHomeSite(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::MusicHomeSite>())
{
    m_ui->setupUi(this);
    connect(m_ui->homeSite, &QPushButton::clicked, this, &MusicHomeSite::onBtnClicked);
    connect(Search::instance(), &Search::sUpdateImage, this, &MusicHomeSite::onUpdateImage);
}

MusicHomeSite::~MusicHomeSite()
{
    Teardown::detach(this);
}

void MusicHomeSite::setTitle(const QString& title)
{
    // A name from the service is shown as it is, never as markup.
    m_ui->homeSiteTitle->setTextFormat(Qt::PlainText);
    m_ui->homeSiteTitle->setText(title);
}

QString MusicHomeSite::title() const
{
    return m_ui->homeSiteTitle->text();
}

void MusicHomeSite::setUrl(const QString& url)
{
    m_url = url;
}

void MusicHomeSite::setIcon(const QString& imageUrl)
{
    m_ui->homeSiteIcon->setPixmap(QPixmap(QStringLiteral(":/image/home_page_default_site_icon.png")));
    // Kept for onUpdateImage: a second call replaces the id, so a late answer to the first is
    // dropped there.
    m_imageRequestId = Search::instance()->requestImage(imageUrl);
    auto* shadow = new QGraphicsDropShadowEffect(m_ui->homeSiteIcon);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(4);
    // Must follow setOffset(4), which sets both directions: the shadow ends up 2 to the right and
    // 4 down.
    shadow->setXOffset(2);
    m_ui->homeSiteIcon->setGraphicsEffect(shadow);
}

void MusicHomeSite::onBtnClicked()
{
    // Site addresses come from a remote document: only web addresses are opened.
    const QUrl url(m_url, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        Pages::instance()->browseUrl(m_url, false);
    GAnalytics::instance()->sendEvent(QStringLiteral("sites_click"));
}

void MusicHomeSite::onUpdateImage(int callbackId, QImage img)
{
    if (callbackId != m_imageRequestId)
        return;
    m_ui->homeSiteIcon->setPixmap(QPixmap::fromImage(img));
}
