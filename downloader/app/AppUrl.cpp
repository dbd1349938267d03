/*
 * Reads addresses and switches from the URL document, taking a snapshot for each lookup, so a
 * replaced document shows from the next call on. Backend addresses join a base, chosen by the OEM
 * switch, to a stored path; some pages are looked up by interface language first. The document is
 * replaced along three paths, a waiting request, a background request and the stored answer of an
 * earlier run, which all end in decodeServerData(). If that fails, the document in use stays.
 */
#include "downloader/app/AppUrl.h"

#include "common/core/ClientConfigCipher.h"
#include "common/core/DeploymentSettings.h"
#include "common/core/JsonText.h"
#include "common/core/PrivateFiles.h"
#include "common/core/ReplySizeLimit.h"
#include "common/core/ReplyWait.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/EditionResources.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace {

// A static inside a function is built on first use, so the source can be set or asked for at any
// point of start-up. Until it is set the function is empty, which uiLanguage() tests for.
std::function<QString()>& languageSource()
{
    static std::function<QString()> source;
    return source;
}

QString text(const char* key)
{
    return jsonText(urlJsonSnapshot(), QLatin1String(key));
}

// Returns the value unchanged, so that a getter can log and return it in one expression.
QString logged(const char* tag, const QString& value)
{
    qDebug().noquote() << tag << value;
    return value;
}

// The configuration keys of other editions built from this code base; any other program name,
// this edition's own included, is its own key.
QString productKey(const QString& applicationName)
{
    static const QHash<QString, QString> keys{
        {QStringLiteral("pelmoradownload"), QStringLiteral("pelmora")},
        {QStringLiteral("vesktube"), QStringLiteral("vesk")},
        {QStringLiteral("ormograb"), QStringLiteral("ormo")},
        {QStringLiteral("tesseldownload"), QStringLiteral("tesseldownload")},
    };
    // The table's keys are lower case, so the name is lowered before the lookup. It is also the
    // default value, so a name that is not in the table comes back in lower case.
    const QString name = applicationName.toLower();
    return keys.value(name, name);
}

} // namespace

AppUrl* AppUrl::instance()
{
    static AppUrl* const url = new AppUrl;
    return url;
}

// The source is kept and run again on each uiLanguage() call, so a changed language takes effect
// without setting it anew. An empty function brings back "en".
void AppUrl::setLanguageSource(std::function<QString()> source)
{
    languageSource() = std::move(source);
}

QString AppUrl::pageServer() const { return text("pageServer"); }
QString AppUrl::about() const { return logged("[appUrl about:]", text("about")); }
QString AppUrl::productPage() const { return logged("[appUrl productPage:]", text("productPage")); }
QString AppUrl::downloadPage() const { return logged("[appUrl downloadPage:]", text("downloadPageWin")); }
QString AppUrl::downloadFileUrl() const
{
    return logged("[appUrl downloadFileUrl:]", text("downloadFileUrlWin"));
}
QString AppUrl::upgradeJson() const { return logged("[appUrl upgradeJson:]", text("upgradeJsonWin")); }
QString AppUrl::jsServerDirectory() const
{
    return logged("[appUrl jsServerDirectory:]", text("jsServerDirectory"));
}
QString AppUrl::sitesDefaultUrl() const { return logged("[appUrl sitesDefaultUrl:]", text("sitesDefaultUrl")); }
QString AppUrl::argProductName() const { return text("argProductName"); }
QString AppUrl::argPlatformNameWin() const { return text("argPlatformNameWin"); }
QString AppUrl::shareFacebook() const { return text("shareFacebook"); }
QString AppUrl::shareTwitter() const { return text("shareTwitter"); }
QString AppUrl::shareYoutube() const { return text("shareYoutube"); }
QString AppUrl::supportEmail() const { return text("supportEmail"); }
QString AppUrl::contactUs() const { return text("contactUs"); }
QString AppUrl::productTabUrl() const { return text("productTabUrl"); }
QString AppUrl::oemApiServer() const { return text("oemApiServer"); }
QString AppUrl::oemJsServer() const { return text("oemJsServer"); }

int AppUrl::argSite() const { return jsonInt(urlJsonSnapshot(), QStringLiteral("argSite")); }
int AppUrl::argProduct() const { return jsonInt(urlJsonSnapshot(), QStringLiteral("argProduct")); }
int AppUrl::argPlatformWin() const { return jsonInt(urlJsonSnapshot(), QStringLiteral("argPlatformWin")); }

bool AppUrl::useOemSitePage() const { return jsonBool(urlJsonSnapshot(), QStringLiteral("useOemSitePage")); }
bool AppUrl::useSysBrowseOemSitePage() const
{
    return jsonBool(urlJsonSnapshot(), QStringLiteral("useSysBrowseOemSitePage"));
}
bool AppUrl::showProductTab() const { return jsonBool(urlJsonSnapshot(), QStringLiteral("showProductTab")); }

// The two parts are joined as they are, with no slash added, so the base or the stored path has to
// bring it. A key missing from the document gives the bare base address.
QString AppUrl::backend(const char* key) const
{
    const QString base = useOemSitePage() ? oemApiServer()
                                          : DeploymentSettings::instance().address(QStringLiteral("downloaderBackend"));
    return base + text(key);
}

QString AppUrl::getAdvertisement() const
{
    return logged("[appUrl getAdvertisement:]", backend("getAdvertisement"));
}
QString AppUrl::getOnlineSearch() const { return backend("getOnlineSearch"); }
QString AppUrl::downloadRecord() const { return backend("downloadRecord"); }
QString AppUrl::addFeedback() const { return backend("addFeedback"); }
QString AppUrl::homeSitesData() const { return logged("[appUrl homeSitesData:]", backend("homeSitesData")); }
QString AppUrl::registerUser() const { return backend("registerUser"); }
QString AppUrl::resetPassword() const { return backend("resetPassword"); }
QString AppUrl::login() const { return backend("login"); }
QString AppUrl::getUserInfo() const { return backend("getUserInfo"); }
QString AppUrl::forgetPasswordEmail() const { return backend("forgetPasswordEmail"); }
QString AppUrl::setPassword() const { return backend("setPassword"); }
QString AppUrl::changeEmail() const { return backend("changeEmail"); }
QString AppUrl::checkEmail() const { return backend("checkEmail"); }

// With the language "de" the key "oemProductPage" is first looked up as "oemProductPage_de"; if
// that is missing or empty, the plain "oemProductPage" is used. JSON keys are case-sensitive and
// the code is used as stored, unlike in languagePathSegment(), which lowers it.
QString AppUrl::byLanguage(const char* key) const
{
    const QString localised = jsonText(urlJsonSnapshot(), QLatin1String(key) + QLatin1Char('_') + uiLanguage());
    return localised.isEmpty() ? text(key) : localised;
}

QString AppUrl::oemHelpCenterPage() const { return byLanguage("oemHelpCenterPage"); }
QString AppUrl::oemProductPage() const { return byLanguage("oemProductPage"); }
QString AppUrl::oemProductsRecommendPage() const { return byLanguage("oemProductsRecommendPage"); }

QJsonObject AppUrl::homePageAd() const { return jsonObject(urlJsonSnapshot(), QStringLiteral("homePageAd")); }
QJsonObject AppUrl::downloadedAd() const
{
    // A missing "target" gives an empty object, and looking up "downloaded" in that gives an empty
    // object too, so no check is needed in between.
    return jsonObject(jsonObject(urlJsonSnapshot(), QStringLiteral("target")), QStringLiteral("downloaded"));
}
QJsonObject AppUrl::fixDialogProgress() const
{
    return jsonObject(urlJsonSnapshot(), QStringLiteral("fix_dialog_progress"));
}
QJsonObject AppUrl::fixDialogCompleted() const
{
    return jsonObject(urlJsonSnapshot(), QStringLiteral("fix_dialog_completed"));
}

QString AppUrl::sitesPageServer() const
{
    return useOemSitePage() ? oemJsServer() : DeploymentSettings::instance().address(QStringLiteral("sitesPageServer"));
}

QString AppUrl::uiLanguage() const
{
    // The first pair of brackets fetches the stored function, the second runs it. The test comes
    // first because calling an empty std::function throws.
    const QString code = languageSource() ? languageSource()() : QString();
    return code.isEmpty() ? QStringLiteral("en") : code;
}

QString AppUrl::languagePathSegment() const
{
    // Lowered before the comparison, so "zh-CN" gives an empty segment just as "zh-cn" does, while
    // "zh-TW" gives "/zh-tw".
    const QString code = uiLanguage().toLower();
    if (code.isEmpty() || code == QLatin1String("en") || code == QLatin1String("zh-cn"))
        return QString();
    return QLatin1Char('/') + code;
}

QString AppUrl::clientConfigUrl() const
{
    // The arg() call binds to the path literal before the two texts are joined, so a percent sign
    // in the base address is not taken for a placeholder.
    return DeploymentSettings::instance().address(QStringLiteral("remoteConfigBaseUrl"))
        + QStringLiteral("/cliconf/%1").arg(productKey(QCoreApplication::applicationName()));
}

bool AppUrl::fetchClientConfig()
{
    QNetworkRequest request{QUrl(clientConfigUrl())};
    request.setRawHeader("X-Version", AppInfo::instance()->version().toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QByteArray body = jsonObjectToString(QJsonObject{{QStringLiteral("lang"), uiLanguage()}}).toUtf8();

    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.post(request, body);
    // Set before waitForReply(), so that the limit is in place while the answer comes in.
    ReplySizeLimit::apply(reply);
    const bool answered = waitForReply(reply, FetchTimeoutMs);
    // The body and the size verdict are both taken from the reply, so they must be read before it
    // is deleted.
    const QByteArray answer = answered ? ReplySizeLimit::body(reply) : QByteArray();
    const bool tooLong = ReplySizeLimit::exceeded(reply);
    delete reply;
    // An answer without "data" counts as success in decodeServerData(), so an oversized one, which
    // reads empty, has to be refused here.
    if (!answered || tooLong)
        return false;
    return decodeServerData(QString::fromUtf8(answer));
}

void AppUrl::requestClientConfig(const QString& storeFile)
{
    QNetworkRequest request{QUrl(clientConfigUrl())};
    request.setRawHeader("X-Version", AppInfo::instance()->version().toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(BackgroundFetchTimeoutMs);
    const QByteArray body = jsonObjectToString(QJsonObject{{QStringLiteral("lang"), uiLanguage()}}).toUtf8();

    // Lives until the answer, or with the application when it never comes.
    auto* manager = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkReply* reply = manager->post(request, body);
    ReplySizeLimit::apply(reply);
    // The manager is the connection's context: if the application destroys it first, the lambda is
    // not run. The file name is captured by value because the caller has long returned by then.
    QObject::connect(reply, &QNetworkReply::finished, manager, [this, manager, reply, storeFile] {
        // A reply cut off for its size reads empty: nothing of it is applied or stored.
        const QByteArray answer
            = reply->error() == QNetworkReply::NoError ? ReplySizeLimit::body(reply) : QByteArray();
        // The reply is the manager's child and goes with it. Deletion is deferred because this
        // code runs inside a signal of that reply.
        manager->deleteLater();
        if (answer.isEmpty())
            return;
        const QString text = QString::fromUtf8(answer);
        // Needed besides the result of decodeServerData(), which is also true when there is no
        // "data"; without it such an answer would overwrite the configuration stored earlier.
        const bool carriesData = !jsonObjectFromString(text).value(QStringLiteral("data")).toString().isEmpty();
        // Decoding comes first, so only an answer that was applied reaches the disk.
        if (decodeServerData(text) && carriesData && !storeFile.isEmpty()) {
            PrivateFiles::ensureFile(storeFile);
            // QSaveFile writes to a temporary file and replaces the target on commit, so an
            // interrupted write leaves the previous answer whole. The bytes are stored as
            // received, still enciphered, and applyStoredClientConfig() decodes them again.
            QSaveFile file(storeFile);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(answer);
                file.commit();
            }
        }
    });
}

bool AppUrl::applyStoredClientConfig(const QString& storeFile)
{
    QFile file(storeFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString body = QString::fromUtf8(file.readAll());
    // Checked here because decodeServerData() would return true for a file without "data",
    // although nothing was applied.
    if (jsonObjectFromString(body).value(QStringLiteral("data")).toString().isEmpty())
        return false;
    return decodeServerData(body);
}

bool AppUrl::decodeServerData(const QString& body)
{
    const QString data = jsonObjectFromString(body).value(QStringLiteral("data")).toString();
    if (data.isEmpty())
        return true;
    // The resource file's addresses stay when the reply does not decipher: some addresses are
    // better than none at all.
    QJsonObject config;
    if (!decipherClientConfiguration(QByteArray::fromBase64(data.toLatin1()), config)) {
        qDebug() << "parseConfig: the reply does not decipher to a configuration; the built-in one stays";
        return false;
    }
    // The new document replaces the old one as a whole and is not merged: a key it lacks reads as
    // empty, 0 or false from now on, even if the resource file had it.
    replaceUrlJson(config);
    qDebug() << "parseConfig:" << config.size() << "keys";
    return true;
}
