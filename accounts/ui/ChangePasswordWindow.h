#pragma once

#include "common/widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class ChangePasswordWindow;
}

class LoadingWd;
class User;

// The change-password window of a signed-in account: current, new and repeated password, sent with
// the session token; on success the new password is remembered and used to sign in again.
class ChangePasswordWindow final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ChangePasswordWindow)

public:
    // Talks to the service through `account`, the host's account object, which outlives it.
    ChangePasswordWindow(User* account, QWidget* parent);
    ~ChangePasswordWindow() override;

signals:
    void sBeginNetworkLogin(const QString& email, const QString& pwd, const QString& newpwd);

public slots:
    void onClose();
    void onPwdEyeToggle(bool toggled);
    void onSubmitBtnClicked();
    void onBeginNetworkLogin(const QString& email, const QString& pwd, const QString& newpwd);
    void onPerformRemoteUrl(int callbackId, int httperror, const QString& response);
    void onChangePwdEditFocusOut();
    void onChangePwdEditFocusIn();
    void onChangeNewPwdEditFocusOut();
    void onChangeNewPwdEditFocusIn();
    void onChangeNewPwd2EditFocusOut();
    void onChangeNewPwd2EditFocusIn();
    void onChangePwdEditEnter();
    void onChangeNewPwdEditEnter();
    void onChangeNewPwd2EditEnter();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retryStep();

    std::unique_ptr<Ui::ChangePasswordWindow> m_ui;
    User* const m_account;
    QString email;
    QString pwd;
    QString newpwd;
    int callbackId = 0;
    int retryCount = 0;
    LoadingWd* loadingWd = nullptr;
};
