#pragma once

#include "common/widgets/BaseDialog.h"

#include <QNetworkAccessManager>
#include <QString>

#include <memory>

namespace Ui {
class ChangeEmailWindow;
}

class LoadingWd;
class QNetworkReply;

// The window in which a signed-in user changes the account's e-mail address: the new address is
// checked with the account service when its field is left, the change is sent with the current
// password, a failed send is tried again, and on success the account signs in anew.
class ChangeEmailWindow final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ChangeEmailWindow)

public:
    static constexpr int RequestTimeoutMs = 10000;
    static constexpr int RetryDelayMs = 1000;
    static constexpr int MaxRetries = 5;

    explicit ChangeEmailWindow(QWidget* parent);
    ~ChangeEmailWindow() override;

    bool toLogin() const { return m_toLogin; }
    bool isLoading() const;
    // Whitespace trimmed and runs made one space, double quotes removed.
    static QString normalised(const QString& text);

signals:
    void sBeginNetworkLogin(QString email, QString token);

public slots:
    void onClose();
    void onToLoginBtnClicked();
    void onPwdEyeToggle(bool toggled);
    void onSubmitBtnClicked();
    void onBeginNetworkLogin(QString email, QString pwd, QString token);
    void onChangeEmailEditFocusOut();
    void onChangeNewEmailEditFocusOut();
    void onChangePwdEditFocusOut();
    void onChangeNewEmailEditFocusIn();
    void onChangePwdEditFocusIn();
    void onChangeNewEmailEditEnter();
    void onChangePwdEditEnter();
    void onNetworkFinishedEmailCheck(QNetworkReply* reply);
    void onNetworkFinishedEmailChange(QNetworkReply* reply);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool checkNewEmail(bool sendCheck);
    bool checkPassword();
    void processResponseEmailCheck(const QString& text);
    void processResponseEmailChange(const QString& text);
    void retryEmailChange();
    void clearMessages();
    // Posts the JSON body when the service address may carry account data.
    bool post(QNetworkAccessManager& manager, const QString& address, const QByteArray& body);

    bool m_toLogin = false;
    std::unique_ptr<Ui::ChangeEmailWindow> m_ui;
    QString m_email;
    QString m_token;
    QString m_password;
    int m_retryCount = 0;
    LoadingWd* m_loading = nullptr;
    QNetworkAccessManager m_checkManager;
    QNetworkAccessManager m_changeManager;
};
