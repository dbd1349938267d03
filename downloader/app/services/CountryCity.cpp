#include "downloader/app/services/CountryCity.h"

#include "common/core/DeploymentSettings.h"
#include "common/core/JsonText.h"
#include "downloader/storage/Config.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

bool needsLookup(const QString& city, const QString& country, const QString& lastTime, const QDateTime& now)
{
    if (lastTime.isEmpty() || country.isEmpty() || city.isEmpty())
        return true;
    const QDateTime last = QDateTime::fromString(lastTime, kTimeFormat);
    // An unreadable time counts as fresh, as does one in the future.
    const qint64 age = last.isValid() ? last.secsTo(now) : 0;
    return age >= 86400;
}

// The geo-IP requests in flight, so that the application's end can cut them short: the end of
// the program waits for the pool thread that waits for the service. A request is entered and
// left under the lock by its own thread, which is also the only one that deletes it.
struct InFlight
{
    QMutex mutex;
    QSet<QNetworkReply*> replies;
    bool quitting = false;
};

InFlight& inFlight()
{
    static InFlight state;
    return state;
}

// Marks the program as quitting and aborts every request in flight, on the request's own thread.
void abandonLookups()
{
    InFlight& state = inFlight();
    QMutexLocker lock(&state.mutex);
    state.quitting = true;
    for (QNetworkReply* reply : qAsConst(state.replies))
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

// Called on the GUI thread before any lookup task starts.
void watchForQuit()
{
    static bool watching = false;
    QCoreApplication* app = QCoreApplication::instance();
    if (watching || !app)
        return;
    watching = true;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, &abandonLookups, Qt::DirectConnection);
}

} // namespace

void updateCountryCity(QString& city, QString& country)
{
    updateCountryCity(city, country, QDateTime::currentDateTime());
}

void updateCountryCity(QString& city, QString& country, const QDateTime& now)
{
    Config* config = Config::instance();
    country = config->getCountry();
    city = config->getCity();
    if (!needsLookup(city, country, config->getLastOpentime(), now)) {
        qDebug() << "get country:" << country;
        return;
    }

    const QUrl address(DeploymentSettings::instance().value(QStringLiteral("geoIpService")));
    if (address.scheme() != QLatin1String("https") && address.scheme() != QLatin1String("http")) {
        qDebug() << "Network error: the geo-IP address is no web address";
        return;
    }
    // A program on its way out does not wait for the geo-IP service: the application's end waits
    // for this thread.
    if (QCoreApplication::closingDown())
        return;
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(address));
    InFlight& state = inFlight();
    {
        QMutexLocker lock(&state.mutex);
        if (state.quitting)
            reply->abort();
        else
            state.replies.insert(reply);
    }
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(kCountryCityTimeoutMs);
    if (!reply->isFinished())
        loop.exec();
    limit.stop();
    bool abandoned = false;
    {
        QMutexLocker lock(&state.mutex);
        state.replies.remove(reply);
        abandoned = state.quitting;
    }

    if (abandoned) {
        qDebug() << "[Location] lookup abandoned: the program is quitting";
        delete reply;
        return;
    }
    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError) {
        qDebug() << "Network error:" << reply->errorString();
        delete reply;
        return;
    }
    const QJsonObject answer = jsonObjectFromString(QString::fromUtf8(reply->readAll()));
    delete reply;
    city = answer.value(QStringLiteral("city")).toString();
    country = answer.value(QStringLiteral("country")).toString();
    if (country.isEmpty())
        return;
    config->setCountry(country);
    config->setCity(city);
    config->setLastOpentime(now.toString(kTimeFormat));
    qDebug() << "get country:" << country;
}

void runLocationLookup(std::function<void(const QString& country, const QString& city)> done)
{
    watchForQuit();
    QThreadPool::globalInstance()->start([done] {
        QString city;
        QString country;
        updateCountryCity(city, country);
        if (done)
            done(country, city);
    });
}
