/*
 * Supplies the addresses and request arguments the converter uses for its web services. fetch()
 * downloads a configuration and configurationFromReply() turns the reply, plain or enciphered,
 * into the JSON object kept in m_config. The getters hold no values of their own: they look their
 * key up through text() or number() at the time of the call and pass the built-in value along.
 * They therefore work before the first fetch(), and an address read earlier doesn't change when a
 * later fetch() replaces the object.
 */
#include "converter/app/UrlConfig.h"

#include "common/core/ClientConfigCipher.h"
#include "common/core/DeploymentSettings.h"
#include "common/core/JsonText.h"
#include "common/core/ReplySizeLimit.h"
#include "common/core/ReplyWait.h"

#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>

#include <cmath>
#include <limits>

namespace {

QString deployment(const char* key)
{
    return DeploymentSettings::instance().value(QLatin1String(key));
}

// The two parts are joined as they are, so each path passed in starts with its own slash.
QString onHost(const char* hostKey, const char* path)
{
    return DeploymentSettings::instance().address(QLatin1String(hostKey)) + QLatin1String(path);
}

} // namespace

UrlConfig* UrlConfig::instance()
{
    // Made on the first call and not deleted, so it stays usable while other static objects are
    // destroyed. It belongs to the thread that makes this first call, which is the thread fetch()
    // then insists on.
    static UrlConfig* const config = new UrlConfig;
    return config;
}

UrlConfig::UrlConfig(QObject* parent)
    : QObject(parent)
{
}

void UrlConfig::fetch()
{
    Q_ASSERT(QThread::currentThread() == thread());

    QNetworkRequest request(QUrl(onHost("remoteConfigBaseUrl", "/cliconf/harlune")));
    // Qt sends this type for a POST without one anyway; naming it spares the warning it logs.
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));

    // The manager lives only for this request. The reply has to go before it, as the reply is its
    // child object.
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.post(request, QByteArray());
    // Set before the wait, because the body arrives while the wait runs the event loop.
    ReplySizeLimit::apply(reply);
    const bool answered = waitForReply(reply, FetchTimeoutMs);
    const QByteArray body = answered ? ReplySizeLimit::body(reply) : QByteArray();
    // A reply over the size limit counts as a failure just like a timeout, so a cut-off body isn't
    // parsed.
    const bool failed = !answered || ReplySizeLimit::exceeded(reply);
    // The body and the size check are both taken from the reply, so they must be read before this
    // point.
    delete reply;
    if (failed) {
        qDebug() << "[UrlConfig] remote configuration unavailable; the current addresses stay";
        return;
    }
    // The whole object is replaced, not merged: a key missing from the new reply goes back to its
    // built-in value.
    m_config = configurationFromReply(body);
    qDebug() << "[UrlConfig] remote configuration loaded," << m_config.size() << "keys";
}

// Accepts two forms of reply. If "data" is a non-empty string, it holds the enciphered
// configuration in Base64; otherwise the reply object is itself the configuration.
QJsonObject UrlConfig::configurationFromReply(const QByteArray& body)
{
    const QJsonObject reply = jsonObjectFromString(QString::fromUtf8(body));
    const QJsonValue data = reply.value(QStringLiteral("data"));
    if (!data.isString() || data.toString().isEmpty())
        return reply;

    // Without the abort option Qt skips characters outside the Base64 alphabet and decodes the
    // rest. Characters that Latin-1 lacks become question marks here, which the strict decoding
    // rejects too.
    const QByteArray::FromBase64Result base64
        = QByteArray::fromBase64Encoding(data.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    QJsonObject config;
    // The decoded bytes are used only after the decoding succeeded. If either step fails the
    // result is an empty object, with which the getters return their built-in values.
    if (!base64 || !decipherClientConfiguration(base64.decoded, config))
        return QJsonObject();
    return config;
}

QString UrlConfig::text(const QString& key, const QString& fallback) const
{
    // A missing key gives an undefined value, which is no string, so it takes the fallback as
    // well. An empty string in the configuration is returned as it is and does not take the
    // fallback; productUrl() depends on that.
    const QJsonValue value = m_config.value(key);
    return value.isString() ? value.toString() : fallback;
}

int UrlConfig::number(const QString& key, int fallback) const
{
    const QJsonValue value = m_config.value(key);
    if (!value.isDouble())
        return fallback;
    // JSON numbers are read as doubles, so whole values are picked out here: 23.0 gives 23, while
    // 23.5 and 3000000000 give the fallback. The range check must come before the cast, since
    // converting an out-of-range double to int is undefined.
    const double number = value.toDouble();
    if (std::floor(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return fallback;
    return int(number);
}

QString UrlConfig::downloadPage() const
{
    // The remote key ends in "Win" although the method's name doesn't. The keys must match the
    // service's spelling exactly; a changed key finds nothing and silently yields the default.
    return text(QStringLiteral("downloadPageWin"), onHost("makerWebSite", "/harlune/download-win/"));
}

QString UrlConfig::downloadFileUrl() const
{
    return text(QStringLiteral("downloadFileUrlWin"),
        onHost("makerDownloadSite", "/download-software/harlune-win.exe"));
}

QString UrlConfig::upgradeJson() const
{
    return text(QStringLiteral("upgradeJsonWin"),
        onHost("makerFileService", "/download-software/updates/harlune-win.json"));
}

QString UrlConfig::helpUrl() const
{
    return text(QStringLiteral("helpUrl"), onHost("makerWebSite", "/help-center-3/"));
}

QString UrlConfig::registerUser() const
{
    return text(QStringLiteral("registerUser"), onHost("accountService", "/audiotool/register"));
}

QString UrlConfig::resetPassword() const
{
    return text(QStringLiteral("resetPassword"), onHost("accountService", "/audiotool/password/reset"));
}

QString UrlConfig::checkEmail() const
{
    return text(QStringLiteral("checkEmail"), onHost("accountService", "/audiotool/checkEmail"));
}

QString UrlConfig::login() const
{
    return text(QStringLiteral("login"), onHost("accountService", "/audiotool/login"));
}

QString UrlConfig::getUserInfo() const
{
    return text(QStringLiteral("getUserInfo"), onHost("accountService", "/audiotool/getUserInfo"));
}

QString UrlConfig::forgetPasswordEmail() const
{
    return text(QStringLiteral("forgetPasswordEmail"), onHost("accountService", "/audiotool/password/email"));
}

QString UrlConfig::setPassword() const
{
    return text(QStringLiteral("setPassword"), onHost("accountService", "/audiotool/setPassword"));
}

QString UrlConfig::productUrl() const
{
    return text(QStringLiteral("productUrl"),
        onHost("makerFileService", "/client-harlune/11.0.0/download2/#/products"));
}

QString UrlConfig::emailClientUrl() const
{
    // This key is written with underscores, unlike the others. The subject and body in the default
    // are already percent-encoded, so new text added there must be encoded too.
    return text(QStringLiteral("email_client_url"),
        QStringLiteral("mailto:") + deployment("supportEmail")
            + QStringLiteral("?subject=Harlune%20User%20Feedback&body=Please%20describe%20your%20problem"
                             "%20and%20attach%20the%20screenshot%2C%20so%20we%20can%20help%20you%20solve"
                             "%20the%20problem."));
}

int UrlConfig::argSite() const
{
    return number(QStringLiteral("argSite"), 23);
}

int UrlConfig::argProduct() const
{
    return number(QStringLiteral("argProduct"), 1);
}

int UrlConfig::argPlatform() const
{
    // Looked up as "argPlatformWin", not under the method's name.
    return number(QStringLiteral("argPlatformWin"), 1);
}

QString UrlConfig::argProductName() const
{
    return text(QStringLiteral("argProductName"), QStringLiteral("harlune"));
}

QString UrlConfig::argPlatformNameWin() const
{
    return text(QStringLiteral("argPlatformNameWin"), QStringLiteral("win"));
}
