#pragma once

#include "accounts/User.h"

#include <QPointer>
#include <QString>
#include <QTranslator>

class QWidget;
class StoreNotice;

// The host's way into the accounts library (wendle); the process's one account object. It takes the
// service and style configuration, parents every account window to the host window, runs the
// sign-in, sign-up and password windows modally (returning when the chain of windows has ended),
// opens the account panel, switches the library's language, and reports through showMask when one
// of its windows blocks the host window.
class WENDLE_EXPORT UserManager : public User
{
    Q_OBJECT
    Q_DISABLE_COPY(UserManager)

public:
    // Created on the first call, on the GUI thread after the application object exists.
    static UserManager* Instance();

    void setConfig(const QString& serviceJson, const QString& styleJson);
    void setParentDlg(QWidget* parent);
    void showLoginDlg(const QString& email);
    void showUserDetailsDlg();
    void changeLanguage(const QString& code);
    // The code last given to changeLanguage.
    QString language() const { return languageCode; }

signals:
    void showMask(bool show);

public slots:
    void onShowChangePwdDlg();
    void onChangeDefaultPwdDlg();

    // The password-reset and sign-up windows, each leading back to sign-in when the user asks.
    void showForgetPwdDialog();
    void showSignupDialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UserManager();
    ~UserManager() override;

    // Said once the store cannot keep what the sign-in sets, beside the host window.
    void showStoreNotice(int code, const QString& path);

    QPointer<QWidget> parentDlg;
    QPointer<StoreNotice> storeNotice;
    QTranslator translator;
    QString languageCode;
};
