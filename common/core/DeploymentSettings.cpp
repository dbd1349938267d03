/*
 * Holds the settings of one deployment as a JSON object, built from the compiled-in defaults with
 * the deployment file laid over them. The single instance is made on the first call of instance()
 * and is not changed afterwards, which is why value() and address() read it without the lock.
 * reload() does not refresh that object but replaces it with a new one.
 */
#include "common/core/DeploymentSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace {

// Defaults of the shipped deployment file, used when a key is missing.
QJsonObject builtInDefaults()
{
    return QJsonObject{
        {QStringLiteral("remoteConfigBaseUrl"), QStringLiteral("https://api.harlune.com")},
        {QStringLiteral("remoteConfigKey"),
         QStringLiteral("8f3a61c0d95b2e47a1c6f08b3d7e92541b6ac0f37e28d9154c0a7be3f61d2985")},
        {QStringLiteral("remoteConfigIv"), QStringLiteral("4d7e1a9c0b3f6285")},
        {QStringLiteral("gaMeasurementId"), QStringLiteral("G-7KQ2M9XR4T")},
        {QStringLiteral("gaApiSecret"), QStringLiteral("hT4lL9rNm3HoQ3qGt3DiIp")},
        {QStringLiteral("gaCollectUrl"), QStringLiteral("https://www.google-analytics.com")},
        {QStringLiteral("gaCookieHomePage"), QStringLiteral("https://www.google.com")},
        {QStringLiteral("converterDbPassword"), QStringLiteral("t7k2m9qa")},
        {QStringLiteral("makerWebSite"), QStringLiteral("https://www.harlune.com")},
        {QStringLiteral("makerFileService"), QStringLiteral("https://files.harlune.com")},
        {QStringLiteral("makerDownloadSite"), QStringLiteral("https://download.harlune.com")},
        {QStringLiteral("accountService"), QStringLiteral("https://api.harlune.com")},
        {QStringLiteral("supportEmail"), QStringLiteral("support@harlune.com")},
        {QStringLiteral("accountsDbPassword"), QStringLiteral("k4w8r2mz")},
        {QStringLiteral("accountClientKey"), QStringLiteral("Wd7Kq3Lm9Xp2Rt5Zb8Nc4Hv6Jy1Fs0Ge")},
        {QStringLiteral("downloaderGaMeasurementId"), QStringLiteral("G-3VN8D5PW2J")},
        {QStringLiteral("downloaderGaApiSecret"), QStringLiteral("pX2pWu3Aa3UfHd9Df6CaMt")},
        {QStringLiteral("libraryUrlKey"), QStringLiteral("m3k!p8#vt2x9q4w")},
        {QStringLiteral("downloaderBackend"), QStringLiteral("https://api.harlune.com:8086")},
        {QStringLiteral("sitesPageServer"), QStringLiteral("https://sites.harlune.com")},
        {QStringLiteral("geoIpService"), QStringLiteral("https://ipinfo.io/json")},
        // Installers must carry a detached signature made with this key's private half (PEM).
        {QStringLiteral("updatePublicKey"),
         QStringLiteral("-----BEGIN PUBLIC KEY-----\n"
                        "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEVoipzooOyzSA6VY++yIZV+dtfgmk\n"
                        "7hE9Vyt4YalKVOQZn8y3BeY9tOHrZQvZ+l80fX+AlOtp+e2kwTI4Mq0+LA==\n"
                        "-----END PUBLIC KEY-----\n")},
    };
}

// Guards the pointer below, not the values of the object it points to.
QMutex s_mutex;
std::unique_ptr<DeploymentSettings> s_instance;

} // namespace

DeploymentSettings::DeploymentSettings()
    : m_values(builtInDefaults())
{
    QFile file(filePath());
    // Without a readable file the defaults stand as they are.
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Text that is not a JSON object gives an empty one here, so the loop below changes nothing.
    const QJsonObject fromFile = QJsonDocument::fromJson(file.readAll()).object();
    // Merges key by key: a file that holds only "supportEmail" changes that one setting and leaves
    // the other defaults. A key unknown to the defaults is taken in as well.
    for (auto it = fromFile.begin(); it != fromFile.end(); ++it)
        m_values.insert(it.key(), it.value());
}

const DeploymentSettings& DeploymentSettings::instance()
{
    QMutexLocker lock(&s_mutex);
    if (!s_instance)
        s_instance.reset(new DeploymentSettings);
    return *s_instance;
}

QString DeploymentSettings::value(const QString& key) const
{
    // An unknown key gives an empty text, and so does a value that is not a JSON string, such as a
    // number; such an entry in the file still hides the default.
    return m_values.value(key).toString();
}

QString DeploymentSettings::address(const QString& key) const
{
    QString text = value(key);
    // Removes every slash at the end, so "host//" becomes "host" and a text of slashes alone
    // becomes empty.
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

QString DeploymentSettings::filePath()
{
    // The variable is looked up whenever the settings are built, so a change to it takes effect
    // with the next reload(). Set but empty counts as not set.
    const QByteArray overridden = qgetenv("HARLUNE_DEPLOYMENT_FILE");
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/deployment.json");
}

void DeploymentSettings::reload()
{
    QMutexLocker lock(&s_mutex);
    // The old object is destroyed here. A reference obtained from instance() before must not be
    // used after this call.
    s_instance.reset(new DeploymentSettings);
}
