#pragma once

#include "common/widgets/BaseDialog.h"

#include <QModelIndex>
#include <QNetworkAccessManager>

#include <memory>

namespace Ui {
class LoginWindow;
}

class LoadingWd;
class QNetworkReply;
class StdLineedit;
class User;

// The sign-in window: a remembered-address list, the password with its eye, "Remember password",
// and the ways on to the forgotten-password and sign-up windows (recorded in flags for the
// facade, which opens them once this window has closed).
class LoginWindow final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(LoginWindow)

public:
    // Talks to the service through `account`, the host's account object, which outlives it.
    LoginWindow(User* account, QWidget* parent);
    ~LoginWindow() override;

    void setEmail(const QString& address);

    bool forgetPwdRequested = false;
    bool signupRequested = false;

signals:
    void sBeginNetworkLogin(const QString& email, const QString& pwd);

public slots:
    void onClose();
    void onPwdEyeToggle(bool toggled);
    void onRememberBtnClicked();
    void onLoginForgetBtnClicked();
    void onLoginSignupBtnClicked();
    void onLoginBtnClicked();
    void onPerformRemoteUrl(int callbackId, int httperror, const QString& response);
    void onBeginNetworkLogin(const QString& email, const QString& pwd);
    void onTokenLoginSuccess(bool bSuccess);
    void onRememberCheckToggled(bool bToggled);
    void onLoginEmailEditFocusOut();
    void onLoginPwdEditFocusOut();
    void onLoginEmailEditFocusIn();
    void onLoginPwdEditFocusIn();
    void onLoginPwdEditEnter();
    void onLoginEmailText(const QString& text);

private slots:
    void onNetworkFinished(QNetworkReply* reply);
    void removeLoginItem(const QModelIndex& index);

protected:
    void changeEvent(QEvent* event) override;

private:
    bool checkEmail(bool remote);
    bool checkPassword();
    void retryLogin();
    void handleLoginReply(int httpStatus, const QString& body);
    void applyArrowRule();
    // The remembered addresses and account; `late` once the store could be read after the window
    // opened, which keeps what the user has typed meanwhile.
    void fillFromStore(bool late);
    void showPasswordMessage(const QString& message);

    std::unique_ptr<Ui::LoginWindow> m_ui;
    User* const m_account;
    StdLineedit* m_emailEdit = nullptr;
    int emailCheckId = 0;
    QNetworkAccessManager networkManager;
    QString savedListStyle;
    QString signInEmail;
    QString signInPwd;
    int retryCount = 0;
    LoadingWd* loadingWd = nullptr;
};
