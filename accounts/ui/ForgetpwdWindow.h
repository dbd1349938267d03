#pragma once

#include "common/widgets/BaseDialog.h"

#include <QNetworkAccessManager>

#include <memory>

namespace Ui {
class ForgetpwdWindow;
}
class AccountReply;
class LoadingWd;
class QNetworkReply;

// The forgotten-password window: asks the service to mail a reset link to a registered address.
// It sends its own requests, one network manager for the address checks and one for the resets.
class ForgetpwdWindow final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ForgetpwdWindow)

public:
    explicit ForgetpwdWindow(QWidget* parent);
    ~ForgetpwdWindow() override;

    // Whether the user asked to go back to the sign-in window.
    bool isToLogin() const { return toLogin; }

signals:
    void sBeginNetworkLogin(const QString& email);

private slots:
    void onNetworkFinishedEmailCheck(QNetworkReply* reply);
    void onNetworkFinishedEmailForget(QNetworkReply* reply);

public slots:
    void onClose();
    void onToLoginBtn();
    void onSendMailBtnClicked();
    void onBeginNetworkLogin(const QString& email);
    void onLoginEmailEditFocusOut();
    void onLoginEmailEditEnter();

protected:
    void changeEvent(QEvent* event) override;

private:
    bool checkEmail(bool remote);
    void parseEmailCheckReply(const QString& text);
    void parseResetMailReply(const QString& text);
    void applyResetReply(const AccountReply& reply);
    void retryResetMail();

    std::unique_ptr<Ui::ForgetpwdWindow> m_ui;
    bool toLogin = false;
    QString sentEmail;
    int retryCount = 0;
    QNetworkAccessManager checkManager;
    QNetworkAccessManager resetManager;
    LoadingWd* loadingWd = nullptr;
};
