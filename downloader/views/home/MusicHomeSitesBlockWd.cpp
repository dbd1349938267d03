/*
 * Keeps a grid of site buttons in step with a remote JSON document. setUrl fills the grid from the
 * copy in Config, then getData asks Spindrel for a new one, as the timer does later. The answer
 * arrives in onPerformRemoteUrl, which updates m_data and the stored copy and hands the data to
 * buildSites. m_pending and m_requestId tie the two halves together: one request runs at a time,
 * and answers with another id are ignored.
 */
#include "downloader/views/home/MusicHomeSitesBlockWd.h"

#include "common/core/JsonText.h"
#include "common/core/Teardown.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/home/MusicHomeSite.h"
#include "ui_MusicHomeSitesBlockWd.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSpacerItem>
#include <QUrl>

MusicHomeSitesBlockWd::MusicHomeSitesBlockWd(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::MusicHomeSitesBlockWd>())
{
    m_ui->setupUi(this);
    connect(&m_timer, &QTimer::timeout, this, &MusicHomeSitesBlockWd::onTimeout);
    m_timer.start(RefreshIntervalMs);
    connect(Spindrel::instance(), &Spindrel::sPerformRemoteUrl, this, &MusicHomeSitesBlockWd::onPerformRemoteUrl);
}

MusicHomeSitesBlockWd::~MusicHomeSitesBlockWd()
{
    Teardown::detach(this);
    m_timer.stop();
}

void MusicHomeSitesBlockWd::setUrl(const QString& url)
{
    m_url = url;
    QJsonObject cached;
    const QString text = Config::instance()->getHomeSitesData();
    if (!text.isEmpty() && parseJsonObject(text, cached) == 0) {
        m_data = cached;
        buildSites(m_data);
    }
    getData();
}

void MusicHomeSitesBlockWd::getData()
{
    // onPerformRemoteUrl clears the flag when the matching answer arrives. isHidden looks at the
    // widget's own state, so a block under an invisible parent can still ask.
    if (m_pending || isHidden())
        return;
    m_pending = true;
    // The request carries no body: nothing secret leaves the program with it.
    m_requestId = Spindrel::instance()->performRemoteUrl(m_url, QString(), false);
    qDebug().noquote() << "[MusicHomeSitesBlockWd]" << QUrl(m_url).toString(QUrl::RemoveQuery) << " [Sites]"
                       << m_requestId << " BEGIN";
}

void MusicHomeSitesBlockWd::onTimeout()
{
    getData();
}

void MusicHomeSitesBlockWd::onPerformRemoteUrl(int callbackId, int httperror, QString response)
{
    if (callbackId != m_requestId)
        return;
    qDebug().noquote() << "[MusicHomeSitesBlockWd]" << callbackId << " END [" << httperror << "]" << response;
    m_pending = false;
    const QString cachedText = Config::instance()->getHomeSitesData();
    // With an unresolved host the method stops before the cache fallback, leaving m_data and the
    // present buttons as they are.
    if (httperror == CouldNotResolveHost) {
        emit sShowNetworkError();
        return;
    }
    bool fresh = false;
    if (httperror == 200) {
        QJsonObject reply;
        if (parseJsonObject(response, reply) == 0) {
            const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
            if (!data.isEmpty()) {
                m_data = data;
                fresh = true;
            }
        }
    }
    // Another status, unreadable JSON and a missing or empty "data" object all end up here and
    // fall back on the stored copy.
    if (!fresh) {
        QJsonObject cached;
        parseJsonObject(cachedText, cached);
        m_data = cached;
        if (m_data.isEmpty()) {
            emit sShowNetworkError();
            return;
        }
    }
    const QString text = QString::fromUtf8(QJsonDocument(m_data).toJson(QJsonDocument::Indented));
    // Spares a settings write when the document has not changed since it was stored.
    if (text != cachedText)
        Config::instance()->setHomeSitesData(text);
    buildSites(m_data);
    emit sHideNetworkError();
}

void MusicHomeSitesBlockWd::buildSites(const QJsonObject& data)
{
    const QList<MusicHomeSite*> old = findChildren<MusicHomeSite*>();
    for (MusicHomeSite* site : old)
        delete site;
    // A spacer is no QObject, so findChildren misses it, and removeItem hands its ownership back,
    // hence the explicit delete.
    if (m_spacer) {
        m_ui->horizontalLayout_2->removeItem(m_spacer);
        delete m_spacer;
        m_spacer = nullptr;
    }
    const QString language = StoragePath::readLanguageFile();
    QJsonArray sites;
    if (!data.isEmpty()) {
        sites = data.value(language).toArray();
        if (sites.isEmpty())
            sites = data.value(QStringLiteral("en")).toArray();
    }
    int n = 0;
    for (; n < sites.size(); ++n) {
        const QJsonObject entry = sites.at(n).toObject();
        auto* site = new MusicHomeSite(this);
        site->setTitle(entry.value(QStringLiteral("name")).toString());
        site->setUrl(entry.value(QStringLiteral("url")).toString());
        site->setIcon(entry.value(QStringLiteral("icon")).toString());
        m_ui->horizontalLayout_2->addWidget(site, n / ButtonsPerRow, n % ButtonsPerRow);
    }
    // Rounds up to the first row below the buttons: 10 sites give (10 + 7) / 8 = 2, under rows 0
    // and 1, and no sites give 0.
    const int rows = (n + ButtonsPerRow - 1) / ButtonsPerRow;
    m_spacer = new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_ui->horizontalLayout_2->addItem(m_spacer, rows, 0, 1, 1);
}
