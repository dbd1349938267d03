#pragma once

#include "common/widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class SignupWindow;
}

class LoadingWd;
class User;

// The sign-up window: e-mail, password and user name, checked locally and by the service, then
// registered and signed in with the token the service returns.
class SignupWindow final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(SignupWindow)

public:
    // Talks to the service through `account`, the host's account object, which outlives it.
    SignupWindow(User* account, QWidget* parent);
    ~SignupWindow() override;

    // Whether the user asked to go to the sign-in window instead.
    bool isToLogin() const { return toLogin; }
    // The address of a completed registration; empty otherwise.
    QString signupEmail() const { return signedUpEmail; }

signals:
    void sBeginNetworkLogin(const QString& email, const QString& name, const QString& pwd);

public slots:
    void onClose();
    void onToLoginBtnClicked();
    void onPwdEyeToggle(bool toggled);
    void onSignupBtnClicked();
    void onPerformRemoteUrl(int callbackId, int httperror, const QString& response);
    void onBeginNetworkLogin(const QString& email, const QString& name, const QString& pwd);
    void onSignupEmailEditFocusOut();
    void onSignupNameEditFocusOut();
    void onSignupPwdEditFocusOut();
    void onSignupEmailEditFocusIn();
    void onSignupNameEditFocusIn();
    void onSignupPwdEditFocusIn();
    void onSignupEmailEditEnter();
    void onSignupNameEditEnter();
    void onSignupPwdEditEnter();

protected:
    void changeEvent(QEvent* event) override;

private:
    bool checkEmail(bool remote);
    bool checkPassword();
    bool checkName();
    void retryRegister();
    void finishRegistration(const QString& token);

    std::unique_ptr<Ui::SignupWindow> m_ui;
    User* const m_account;
    bool toLogin = false;
    QString signedUpEmail;
    int registerRequestId = 0;
    int emailCheckRequestId = 0;
    QString sentEmail;
    QString sentPassword;
    QString sentName;
    int retryCount = 0;
    LoadingWd* loadingWd = nullptr;
};
