#pragma once

#include "common/widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class ChangeDefaultPasswordWindow;
}

class LoadingWd;
class User;

// Asks a user who signed in with the account's default password to choose an own one. Closing it
// clears the pending notice; a confirmed change also remembers the new password and signs in again.
class ChangeDefaultPasswordWindow final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ChangeDefaultPasswordWindow)

public:
    // Talks to the service through `account`, the host's account object, which outlives it.
    ChangeDefaultPasswordWindow(User* account, QWidget* parent);
    ~ChangeDefaultPasswordWindow() override;

signals:
    void sBeginNetworkLogin(const QString& email, const QString& pwd);

public slots:
    void onClose();
    void onPwdEyeToggle(bool toggled);
    void onPwd2EyeToggle(bool toggled);
    void onSubmitBtnClicked();
    void onPerformRemoteUrl(int callbackId, int httperror, const QString& response);
    void onBeginNetworkLogin(const QString& email, const QString& pwd);
    void onChangePwdEditFocusOut();
    void onChangePwdEditFocusIn();
    void onChangePwd2EditFocusOut();
    void onChangePwd2EditFocusIn();
    void onChangePwdEditEnter();
    void onChangePwd2EditEnter();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retryStep();

    std::unique_ptr<Ui::ChangeDefaultPasswordWindow> m_ui;
    User* const m_account;
    QString email;
    QString pwd;
    int callbackId = 0;
    int retryCount = 0;
    LoadingWd* loadingWd = nullptr;
};
