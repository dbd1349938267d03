/*
 * Keeps the account's sign-in state and drives it through two request paths. login() posts the
 * credentials through performRemoteUrl(), and onPerformRemoteUrl() takes the new token from the
 * reply. setUserToken() then emits sUseUserToken, whose slot asks the service for the user
 * information; onNetworkFinished() and processResponse() turn that answer into the signed-in
 * state, a retry or a sign-out. At start-up, loginImm() announces cached information and
 * tryLogin() renews the token. Both paths share sessionId: a sign-out raises it, and delayed work
 * or verification replies carrying an older number are dropped.
 */
#include "accounts/User.h"

#include "accounts/core/AccountBodies.h"
#include "accounts/core/AccountNetwork.h"
#include "accounts/core/AccountReply.h"
#include "accounts/core/AccountServiceConfig.h"
#include "accounts/core/Config.h"
#include "accounts/core/Database.h"
#include "common/core/JsonText.h"

#include <QAtomicInt>
#include <QDebug>
#include <QEventLoop>
#include <QNetworkReply>

namespace {

constexpr int LoginRetryDelayMs = 200;
constexpr int UserInfoRetryDelayMs = 500;
constexpr int NoticeDelayMs = 500;
constexpr int AnnounceDelayMs = 2000;
constexpr int CacheAnnounceDelayMs = 50;
constexpr int RenewLimitMs = 5000;
constexpr int SignedIn = 2;
constexpr int SignedOut = 0;
constexpr char SessionProperty[] = "accountSession";
constexpr char UserAgent[] = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                             "Chrome/36.0.1985.143 Safari/537.36";

// Ids are this counter's old value plus one, so the first request gets 1. That leaves 0 free in
// loginCallbackId to mean that no sign-in is awaited.
QAtomicInt callbackCounter;

const AccountServiceConfig& service()
{
    return AccountServiceConfig::instance();
}

} // namespace

User* User::_user = nullptr;

// The object listens to its own signals, so an emit such as sUseUserToken is also the call that
// starts the work. Sender and receiver share a thread, so these slots run inside the emit, before
// listeners connected later.
User::User(QObject* parent)
    : QObject(parent)
{
    webLoginTimer.setInterval(1000);
    connect(&userInfoManager, &QNetworkAccessManager::finished, this, &User::onNetworkFinished);
    connect(this, &User::sUseUserToken, this, &User::onUseUserToken);
    connect(this, &User::sPerformRemoteUrl, this, &User::onPerformRemoteUrl);
    connect(this, &User::sUserInfo, this, &User::onUserInfo);
    connect(this, &User::sLogin, this, &User::onLogin);
    connect(&webLoginTimer, &QTimer::timeout, this, &User::onTimerWebloginTimeout);
}

User::~User()
{
    webLoginTimer.stop();
}

// Deletes only what _user points to. With a null pointer the delete does nothing, and resetting it
// makes a second call harmless.
void User::DeleteInstance()
{
    delete _user;
    _user = nullptr;
}

void User::init() { }

QString User::getUserEmail() const
{
    return email;
}

QString User::getUserMemberEmail() const
{
    return email;
}

QString User::getUserMemberName() const
{
    return memberName;
}

int User::getUserId() const
{
    return userId;
}

// May be a token the service has not confirmed yet, since setUserToken() and loginImm() fill it
// ahead of any check. Use isLogin() to learn whether the account is signed in.
QString User::getUserToken() const
{
    return token;
}

bool User::isLogin() const
{
    return memberType == SignedIn && !loggedOut;
}

// Uses its own manager because everything finished on userInfoManager is handled as a user
// information reply. The id travels as a property on the reply, and the signal goes out from the
// event loop, after the caller has received the returned id.
int User::performRemoteUrl(
    const QString& url, const QString& body, bool post, const QMap<QString, QString>& headers)
{
    const int callbackId = callbackCounter.fetchAndAddOrdered(1) + 1;
    if (!requestManager)
        requestManager = new QNetworkAccessManager(this);
    QNetworkReply* reply = AccountNetwork::send(requestManager, url, body, post, headers);
    reply->setProperty("callbackId", callbackId);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        const int id = reply->property("callbackId").toInt();
        const int status = AccountNetwork::statusOf(reply);
        const QString text = AccountNetwork::bodyOf(reply);
        reply->deleteLater();
        emit sPerformRemoteUrl(id, status, text);
    });
    return callbackId;
}

void User::tryLogin()
{
    if (loggedOut)
        return;
    qDebug() << "[tryLogin]";
    Config* config = Config::instance();
    // What the last run kept is not known before the store is read: nothing is concluded from it.
    if (!config->isReadable()) {
        config->whenReadable(this, [this] { tryLogin(); });
        return;
    }
    email = config->getRegisterEmail();
    if (email.isEmpty())
        email = config->getAccountEmail();
    pwdNotice = config->getRegisterPwdNotice();
    if (!email.isEmpty() && !pwdNotice.isEmpty()) {
        // A pending password notice holds the sign-in back until the user has dealt with it.
        if (pwdNotice == QLatin1String("reset")) {
            QTimer::singleShot(NoticeDelayMs, this, [this] { emit sUserChangePwd(); });
            return;
        }
        if (pwdNotice == QLatin1String("password")) {
            QTimer::singleShot(NoticeDelayMs, this, [this] { emit sUserResetPwd(); });
            return;
        }
    }

    QString storedToken = config->getAccountToken();
    if (!storedToken.isEmpty()) {
        // The stored token only decides whether a renewal is tried; the one used afterwards is
        // fresh. getToken() waits in a nested event loop, so other events, a logout() included,
        // can run during this call.
        storedToken = getToken();
        if (!storedToken.isEmpty())
            config->setAccountToken(storedToken);
    }
    if (!storedToken.isEmpty()) {
        if (loggedOut)
            return;
        qDebug() << "[use Token]";
        // Marks a start-up check, which lets endVerification() fall back on the cached user
        // information and keep the stored token when the service cannot be reached.
        tokenCheckInProgress = true;
        emit sUseUserToken(storedToken);
    } else {
        userInfo = QStringLiteral("{}");
        onUserInfo(userInfo);
    }
    QTimer::singleShot(AnnounceDelayMs, this, [this] {
        if (!loggedOut)
            emit sUserInfoUpdate(memberType, true);
    });
}

QString User::getToken()
{
    Config* config = Config::instance();
    const QString account = config->getMemberRememberLoginAccount();
    const QString password = config->getMemberRememberLoginPwd();
    if (account.isEmpty() || password.isEmpty() || config->getAccountToken().isEmpty())
        return {};

    // Taken before the wait, because a sign-out can happen inside the nested loop. The comparison
    // after it then discards a token that was requested for the ended session.
    const quint64 session = sessionId;
    QNetworkAccessManager manager;
    QNetworkReply* reply
        = AccountNetwork::send(&manager, service().login_url, AccountBodies::login(account, password), true);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Aborting makes the reply emit finished, which ends the loop. The reply is the timer's
    // context object, so deleting the reply also cancels a timer that has not fired.
    QTimer::singleShot(RenewLimitMs, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    // A reply that is already finished will not emit the signal again, and the loop would then
    // have nothing to end it.
    if (!reply->isFinished())
        loop.exec();

    const int status = AccountNetwork::statusOf(reply);
    const AccountReply parsed = AccountReply::parse(status, AccountNetwork::bodyOf(reply));
    delete reply;
    qDebug() << "[getToken]" << status << parsed.code();
    if (!isCurrentSession(session) || !parsed.isSuccess())
        return {};
    return parsed.data().value(QStringLiteral("token")).toString();
}

void User::login(const QString& email, const QString& password)
{
    loginRetryCount = 0;
    loginEmail = email;
    loginPassword = password;
    sendLogin();
}

// Serves the retries that loginRetry() emits through sLogin. Unlike login() it leaves
// loginRetryCount alone; resetting it here would make the retries endless.
void User::onLogin(const QString& email, const QString& pwd)
{
    loginEmail = email;
    loginPassword = pwd;
    sendLogin();
}

void User::sendLogin()
{
    loginCallbackId
        = performRemoteUrl(service().login_url, AccountBodies::login(loginEmail, loginPassword), true);
}

void User::onPerformRemoteUrl(int callbackId, int httperror, const QString& response)
{
    // Each sendLogin() replaces the awaited id and logout() sets it to 0, so replies to other
    // requests, superseded sign-ins and ended sessions stop here.
    if (callbackId == 0 || callbackId != loginCallbackId)
        return;
    const AccountReply reply = AccountReply::parse(httperror, response);
    qDebug() << "[Login]" << callbackId << httperror << reply.code();
    if (reply.isRefused()) {
        // Wrong credentials stay wrong: never asked again.
        loginRetryCount = 0;
        return;
    }
    const QString newToken = reply.data().value(QStringLiteral("token")).toString();
    // An answer that is not a refusal but carries no token is treated like a failed connection and
    // asked again.
    if (reply.isTransportFailure() || newToken.isEmpty()) {
        loginRetry();
        return;
    }
    loginRetryCount = 0;
    setUserToken(newToken);
    Config* config = Config::instance();
    config->setMemberRememberLoginAccount(loginEmail);
    if (config->getMemberRememberLogin())
        config->setMemberRememberLoginPwd(loginPassword);
    email = loginEmail;
    config->setAccountEmail(loginEmail);
}

// Counts before it schedules, so one login() leads to at most MaxRetries repeats after the first
// request. The session is captured now because logout() clears the credentials the delayed call
// would send.
void User::loginRetry()
{
    if (loginRetryCount >= AccountNetwork::MaxRetries) {
        loginRetryCount = 0;
        return;
    }
    ++loginRetryCount;
    const quint64 session = sessionId;
    QTimer::singleShot(LoginRetryDelayMs, this, [this, session] {
        if (isCurrentSession(session))
            emit sLogin(loginEmail, loginPassword);
    });
}

// Clears loggedOut before the signal, so that isLogin() can become true again after a logout().
// The token is stored unverified; endVerification() or signOutRefusedToken() removes it if the
// check fails.
void User::setUserToken(const QString& newToken)
{
    token = newToken;
    Config::instance()->setAccountToken(newToken);
    loggedOut = false;
    emit sUseUserToken(newToken);
}

void User::onUseUserToken(const QString& newToken)
{
    if (!retryingUserInfo)
        userInfoRetryCount = 0;
    pendingToken = newToken;
    qDebug() << "[Token User Info]" << AccountNetwork::logPath(service().token_user_info_url);
    const QMap<QString, QString> headers {
        { QStringLiteral("User-Agent"), QString::fromLatin1(UserAgent) },
        { QStringLiteral("token"), newToken },
    };
    QNetworkReply* reply
        = AccountNetwork::send(&userInfoManager, service().token_user_info_url, QString(), false, headers);
    reply->setProperty(SessionProperty, sessionId);
}

void User::onNetworkFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (!isCurrentSession(reply->property(SessionProperty).toULongLong())) {
        qDebug() << "[Token User Info] dropped a reply from before the sign-out";
        return;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No HTTP status means that no response arrived at all, as when the host cannot be reached, so
    // this says nothing about the token and is worth a retry.
    if (!status.isValid()) {
        qDebug() << "QNetworkRequest::HttpStatusCodeAttribute" << status << reply->error();
        retry();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError" << reply->error() << status.toInt();
        // Only 401 and 403 count as the service refusing the token. Other error codes either retry
        // or end the check, which can still leave a start-up sign-in standing on the cache.
        const int code = status.toInt();
        if (code == 401 || code == 403)
            signOutRefusedToken();
        else if (AccountReply::parse(code, QString()).isTransportFailure())
            retry();
        else
            endVerification();
        return;
    }
    processResponse(AccountNetwork::bodyOf(reply));
}

void User::retry()
{
    if (userInfoRetryCount < AccountNetwork::MaxRetries) {
        ++userInfoRetryCount;
        const quint64 session = sessionId;
        QTimer::singleShot(UserInfoRetryDelayMs, this, [this, session] {
            if (!isCurrentSession(session) || pendingToken.isEmpty())
                return;
            // The slot runs inside the emit and reads this flag there, so it must be set just
            // around it. Without it onUseUserToken() would reset the count on each attempt and the
            // retries would never run out.
            retryingUserInfo = true;
            emit sUseUserToken(pendingToken);
            retryingUserInfo = false;
        });
        return;
    }
    endVerification();
}

void User::endVerification()
{
    userInfoRetryCount = 0;
    token.clear();
    bool fromCache = false;
    if (tokenCheckInProgress && !pendingToken.isEmpty()) {
        // At start-up the last known user information keeps the account signed in.
        userInfo = Config::instance()->getUserInfo();
        QJsonObject cached;
        if (parseJsonObject(userInfo, cached) == 0) {
            // The cached text holds its own token, inserted by processResponse(), so this call
            // restores the token cleared above and writes it back to the store.
            updateData(cached);
            updateData2(true);
            fromCache = true;
        }
    }
    if (!fromCache) {
        // A sign-in that could not be verified leaves no token behind; a start-up check keeps
        // its token for the next start, when the service may answer again.
        if (!tokenCheckInProgress)
            Config::instance()->setAccountToken(QString());
        emit sTokenLoginSuccess(false);
    }
    pendingToken.clear();
    tokenCheckInProgress = false;
}

// Raising sessionId cancels scheduled retries and drops replies still on their way. Unlike
// logout(), it leaves loggedOut unchanged, so tryLogin() is not blocked afterwards.
void User::signOutRefusedToken()
{
    qDebug() << "[Token User Info] token refused";
    ++sessionId;
    userInfoRetryCount = 0;
    token.clear();
    pendingToken.clear();
    tokenCheckInProgress = false;
    Config* config = Config::instance();
    config->setAccountToken(QString());
    config->setUserInfo(QString());
    config->setAccountEmail(QString());
    userInfo = QStringLiteral("{}");
    if (memberType == SignedIn)
        updateUserInfo(SignedOut, QString(), QString(), true);
    emit sTokenLoginSuccess(false);
}

void User::processResponse(const QString& body)
{
    qDebug() << "[User::processResponse]";
    const AccountReply reply = AccountReply::parse(200, body);
    if (reply.isTransportFailure()) {
        retry();
        return;
    }
    if (reply.isRefused()) {
        signOutRefusedToken();
        return;
    }

    QJsonObject data = reply.data();
    token = pendingToken;
    pendingToken.clear();
    tokenCheckInProgress = false;
    userInfoRetryCount = 0;
    // updateData() reads the token back from this object and stores what it finds. Without the
    // insert it would clear both the member and the stored token, and the cache would hold none
    // for the next start.
    data.insert(QStringLiteral("token"), token);
    userInfo = jsonObjectToString(data);
    Config* config = Config::instance();
    config->setUserInfo(userInfo);
    qDebug() << "[UserInfo Detail save to JS]";
    updateData(data);

    // A notice from the service is stored with the address, so tryLogin() can raise it again at
    // the next start. With no notice, or "none", the stored one applies: a kept "reset" still
    // emits sUserChangePwd below.
    if (!pwdNotice.isEmpty() && pwdNotice != QLatin1String("none")) {
        config->setRegisterEmail(email);
        config->setRegisterPwdNotice(pwdNotice);
    } else {
        pwdNotice = config->getRegisterPwdNotice();
    }
    updateData2(false);
    if (pwdNotice == QLatin1String("reset"))
        emit sUserChangePwd();
    else if (pwdNotice == QLatin1String("password"))
        emit sUserResetPwd();
    emit sUserInfo(userInfo);
}

// Takes over fresh and cached information alike; a missing field becomes empty, or 0 for the id.
// With username "sam" and lastname "lee" the member name is "sam lee", and with no lastname it is
// "sam", without a trailing space.
void User::updateData(const QJsonObject& data)
{
    token = data.value(QStringLiteral("token")).toString();
    userId = data.value(QStringLiteral("id")).toInt(0);
    userName = data.value(QStringLiteral("username")).toString();
    lastName = data.value(QStringLiteral("lastname")).toString();
    email = data.value(QStringLiteral("email")).toString();
    pwdNotice = data.value(QStringLiteral("pwd_notice")).toString();
    memberName = lastName.isEmpty() ? userName : userName + QLatin1Char(' ') + lastName;
    Config* config = Config::instance();
    config->setAccountToken(token);
    config->setAccountEmail(email);
    if (!email.isEmpty())
        Database::instance()->saveLoginEmail(email, QString());
}

void User::updateData2(bool upgradeDlg)
{
    if (!token.isEmpty())
        updateUserInfo(SignedIn, userName, QString(), upgradeDlg);
    emit sTokenLoginSuccess(true);
}

// Sets memberType before emitting, so listeners that call isLogin() see the new state. Types other
// than the two known ones change nothing and emit nothing.
void User::updateUserInfo(int type, const QString& name, const QString& text, bool upgradeDlg)
{
    Q_UNUSED(name)
    Q_UNUSED(text)
    if (type == SignedIn) {
        memberType = SignedIn;
        emit sUserInfoUpdate(SignedIn, upgradeDlg);
        qDebug() << "login";
    } else if (type == SignedOut) {
        memberType = SignedOut;
        memberName.clear();
        email.clear();
        emit sUserInfoUpdate(SignedOut, upgradeDlg);
        emit sUserInfo(QStringLiteral("{}"));
        qDebug() << "login out";
    }
}

// Signs in from the cache without asking the service. The getters answer at once, while the
// announcement follows 50 ms later and is dropped if a sign-out comes in between.
void User::loginImm()
{
    if (!Config::instance()->isReadable()) {
        Config::instance()->whenReadable(this, [this] { loginImm(); });
        return;
    }
    userInfo = Config::instance()->getUserInfo();
    QJsonObject cached;
    if (parseJsonObject(userInfo, cached) != 0)
        return;
    updateData(cached);
    const quint64 session = sessionId;
    QTimer::singleShot(CacheAnnounceDelayMs, this, [this, session] {
        if (isCurrentSession(session))
            updateData2(false);
    });
}

// Sends nothing to the service. The remembered account and password stay in the store; it is the
// emptied account token that keeps tryLogin() and getToken() from using them at the next start.
void User::logout()
{
    qDebug() << "log out";
    ++sessionId;
    loggedOut = true;
    updateUserInfo(SignedOut, QString(), QString(), true);
    loginEmail.clear();
    loginPassword.clear();
    loginCallbackId = 0;
    loginRetryCount = 0;
    token.clear();
    pendingToken.clear();
    tokenCheckInProgress = false;
    userInfoRetryCount = 0;
    // The re-announcement for web pages must not keep repeating the signed-in information.
    userInfo = QStringLiteral("{}");
    Config* config = Config::instance();
    config->setAccountEmail(QString());
    config->setAccountToken(QString());
    config->setUserInfo(QString());
}

// Until a page is ready, the timer emits sUserInfo once a second, and each emission returns here.
// After sitePageReady() has set the flag, the next emission stops the timer.
void User::onUserInfo(const QString& info)
{
    Q_UNUSED(info)
    if (pageReady) {
        webLoginWaiting = false;
        webLoginTimer.stop();
        return;
    }
    webLoginWaiting = true;
    if (!webLoginTimer.isActive())
        webLoginTimer.start();
}

void User::onTimerWebloginTimeout()
{
    if (webLoginWaiting)
        emit sUserInfo(userInfo);
}

void User::sitePageReady()
{
    pageReady = true;
    if (!userInfo.isEmpty())
        emit sUserInfo(userInfo);
}

void User::showLoginWindow()
{
    emit sShowLoginWindow();
}

void User::setCountryCity(const QString& country, const QString& city)
{
    countryName = country;
    cityName = city;
}

QString User::emailErrorCodeMsg(const QString& code)
{
    Q_UNUSED(code)
    return {};
}
