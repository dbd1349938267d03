#pragma once

#include <QJsonObject>
#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>

#if defined(WENDLE_LIBRARY)
#define WENDLE_EXPORT Q_DECL_EXPORT
#else
#define WENDLE_EXPORT Q_DECL_IMPORT
#endif

class QNetworkReply;

// The account client: signs in by token or by e-mail and password, keeps the account state and
// tells listeners of every change. One per process, reached through UserManager::Instance(). Every
// request of the library goes through performRemoteUrl; its reply reaches every receiver through
// sPerformRemoteUrl, and each caller acts only on the callback id of its own latest request.
class WENDLE_EXPORT User : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(User)

public:
    explicit User(QObject* parent = nullptr);
    ~User() override;

    // Never filled by the library; the account object belongs to UserManager::Instance().
    static User* _user;
    static void DeleteInstance();
    void init();

    QString getUserEmail() const;
    QString getUserMemberEmail() const;
    QString getUserMemberName() const;
    int getUserId() const;
    QString getUserToken() const;
    bool isLogin() const;

    // Sends a JSON request (POST with the body, or GET without) and returns its callback id.
    int performRemoteUrl(
        const QString& url, const QString& body, bool post, const QMap<QString, QString>& headers = {});

    // Start-up sign-in with the stored token or the remembered account.
    void tryLogin();
    void login(const QString& email, const QString& password);
    // Signs in again with the remembered account and waits (at most five seconds) for the token.
    QString getToken();
    void setUserToken(const QString& token);
    void logout();
    void updateUserInfo(int type, const QString& name, const QString& text, bool upgradeDlg);
    void sitePageReady();
    void showLoginWindow();
    static QString emailErrorCodeMsg(const QString& code);
    // Where the machine is, as the host's location lookup found it; kept for later requests.
    void setCountryCity(const QString& country, const QString& city);
    QString getCountry() const { return countryName; }
    QString getCity() const { return cityName; }

    void loginImm();
    void loginRetry();
    void updateData(const QJsonObject& data);
    void updateData2(bool upgradeDlg);
    void processResponse(const QString& body);

signals:
    // 2 signed in, 0 signed out.
    void sUserInfoUpdate(int type, bool upgradeDlg = true);
    void sUserInfo(const QString& userInfo);
    void sUseUserToken(const QString& token);
    void sTokenLoginSuccess(bool bSuccess);
    void sUserResetPwd();
    void sUserChangePwd();
    void sShowLoginWindow();
    void sLogin(const QString& email, const QString& pwd);
    void sPerformRemoteUrl(int callbackId, int httperror, const QString& response);

public slots:
    void onUseUserToken(const QString& token);
    void onPerformRemoteUrl(int callbackId, int httperror, const QString& response);
    void onUserInfo(const QString& userInfo);
    void onTimerWebloginTimeout();
    void onLogin(const QString& email, const QString& pwd);
    void retry();
    void onNetworkFinished(QNetworkReply* reply);

private:
    void sendLogin();
    void signOutRefusedToken();
    // The verification failed for good: the cache keeps a start-up sign-in, otherwise it is a failure.
    void endVerification();
    bool isCurrentSession(quint64 session) const { return session == sessionId; }

    int memberType = 0;
    QString memberName;
    int userId = 0;
    QString userName;
    QString lastName;
    QString email;
    QString token;
    QString pendingToken;
    QString pwdNotice;
    QString userInfo;
    QString loginEmail;
    QString countryName;
    QString cityName;
    QString loginPassword;
    int loginCallbackId = 0;
    int loginRetryCount = 0;
    int userInfoRetryCount = 0;
    bool pageReady = false;
    bool webLoginWaiting = false;
    bool tokenCheckInProgress = false;
    bool loggedOut = false;
    // A verification that retry() starts continues its count; any other starts a fresh one.
    bool retryingUserInfo = false;
    // Grows with every sign-out; replies of requests sent before it are dropped.
    quint64 sessionId = 0;
    QTimer webLoginTimer;
    QNetworkAccessManager userInfoManager;
    QNetworkAccessManager* requestManager = nullptr;
};
