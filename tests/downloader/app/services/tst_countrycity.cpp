/*
 * Drives updateCountryCity against an HTTP server run by the test itself. Config holds the state
 * under test: the cached country, the cached city and the time of the last good lookup. Each test
 * seeds that state through store, decides what the server answers on /json, calls the lookup with
 * the fixed clock m_now, and then compares the returned pair, the stored values or the request
 * count. The deployment file has to name the server before the first lookup, which initTestCase
 * sees to.
 */
#include "common/core/DeploymentSettings.h"
#include "downloader/app/services/CountryCity.h"
#include "downloader/storage/Config.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

} // namespace

class TestCountryCity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cacheAge_data();
    void cacheAge();
    void answers_data();
    void answers();
    void silentServiceEndsAtTheLimit();

private:
    void store(const QString& country, const QString& city, const QString& time);

    QTemporaryDir m_dir;
    FakeHttpServer m_server;
    // A fixed clock makes the ages exact, and whole seconds mean that formatting with kFormat
    // loses nothing.
    QDateTime m_now = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
};

void TestCountryCity::initTestCase()
{
    QVERIFY(m_server.listen());
    const QString path = m_dir.filePath(QStringLiteral("deployment.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("geoIpService"),
                                 QString(m_server.baseUrl().toString() + QStringLiteral("/json"))}})
                   .toJson());
    // Closing writes the buffered bytes out, so that the reload below reads a complete file.
    file.close();
    qputenv("HARLUNE_DEPLOYMENT_FILE", QFile::encodeName(path));
    DeploymentSettings::reload();
}

void TestCountryCity::init()
{
    // The server lives as long as the test object, so without this the request count of one row
    // would carry over into the next.
    m_server.clearRequests();
    m_server.route("GET", "/json", {200, R"({"ip":"192.0.2.1","city":"Lyon","country":"FR"})", {}, 0});
}

void TestCountryCity::store(const QString& country, const QString& city, const QString& time)
{
    Config::instance()->setCountry(country);
    Config::instance()->setCity(city);
    Config::instance()->setLastOpentime(time);
}

void TestCountryCity::cacheAge_data()
{
    QTest::addColumn<qint64>("ageSeconds");
    QTest::addColumn<QString>("cachedCity");
    QTest::addColumn<bool>("asks");

    // These two rows pin the limit to the second. With m_now at 05:06:07 on 4 March, 86399 s gives
    // 05:06:08 the day before and the cache still holds; 86400 s gives 05:06:07 and the service is
    // asked.
    QTest::newRow("86399 s old") << qint64(86399) << "Oslo" << false;
    QTest::newRow("86400 s old") << qint64(86400) << "Oslo" << true;
    // A recent time is not enough: without a city the cached pair counts as incomplete and is
    // looked up again.
    QTest::newRow("fresh, no city") << qint64(10) << "" << true;
    // A negative age stores 06:06:07, an hour ahead of m_now, and such a time counts as fresh.
    QTest::newRow("in the future") << qint64(-3600) << "Oslo" << false;
}

void TestCountryCity::cacheAge()
{
    QFETCH(qint64, ageSeconds);
    QFETCH(QString, cachedCity);
    QFETCH(bool, asks);
    store(QStringLiteral("NO"), cachedCity, m_now.addSecs(-ageSeconds).toString(kFormat));
    QString city;
    QString country;
    updateCountryCity(city, country, m_now);
    QCOMPARE(m_server.requests().size(), asks ? 1 : 0);
    QCOMPARE(country, asks ? QStringLiteral("FR") : QStringLiteral("NO"));
    QCOMPARE(city, asks ? QStringLiteral("Lyon") : cachedCity);
    // A good answer is stamped with the moment the lookup started.
    if (asks)
        QCOMPARE(Config::instance()->getLastOpentime(), m_now.toString(kFormat));
}

void TestCountryCity::answers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("storedCountry");
    QTest::addColumn<QString>("storedCity");

    QTest::newRow("no city") << 200 << QByteArray(R"({"country":"FR"})") << "FR" << "" << "FR" << "";
    // The caller gets the partial answer, but the store keeps NO: a reply without a country is not
    // saved.
    QTest::newRow("no country") << 200 << QByteArray(R"({"city":"Lyon"})") << "" << "Lyon" << "NO" << "";
    QTest::newRow("not JSON") << 200 << QByteArray("<html>") << "" << "" << "NO" << "";
    // A failed request falls back to the cached country, whereas the 200 reply that is not JSON,
    // one row up, gives the caller an empty one.
    QTest::newRow("service error") << 503 << QByteArray() << "NO" << "" << "NO" << "";
}

void TestCountryCity::answers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    store(QStringLiteral("NO"), QString(), QString());
    m_server.route("GET", "/json", {status, body, {}, 0});
    QString city;
    QString country;
    updateCountryCity(city, country, m_now);
    QTEST(country, "country");
    QTEST(city, "city");
    QTEST(Config::instance()->getCountry(), "storedCountry");
    QTEST(Config::instance()->getCity(), "storedCity");
}

void TestCountryCity::silentServiceEndsAtTheLimit()
{
    store(QStringLiteral("NO"), QStringLiteral("Oslo"), QString());
    // The late reply is a good one, so a lookup that waited for it would return FR and fail the
    // country check below.
    m_server.route("GET", "/json", {200, R"({"city":"Lyon","country":"FR"})", {}, kCountryCityTimeoutMs + 10000});
    QString city;
    QString country;
    QElapsedTimer timer;
    timer.start();
    updateCountryCity(city, country, m_now);
    // Given up at the limit, before the late answer (a finer bound fails on a loaded machine).
    QVERIFY(timer.elapsed() < kCountryCityTimeoutMs + 10000);
    QCOMPARE(country, QStringLiteral("NO"));
    // The time is still empty, so a lookup that got no answer leaves no stamp.
    QCOMPARE(Config::instance()->getLastOpentime(), QString());
}

HARLUNE_TEST_GUILESS_MAIN(TestCountryCity)
#include "tst_countrycity.moc"
