#pragma once

#include "downloader/app/LanguageNotify.h"

#include <QFrame>

#include <memory>

namespace Ui {
class SettingAccountPage;
}

// The Account page: the signed-in account's e-mail and a masked password, each with a button that
// opens the window to change it. It follows the account state; signed out it shows nothing of the
// account that was there before.
class SettingAccountPage final : public QFrame, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(SettingAccountPage)

public:
    explicit SettingAccountPage(QWidget* parent = nullptr);
    ~SettingAccountPage() override;

    void updateAccountInfo();
    void onLanguageChangedNotify() override;
    QString shownEmail() const;
    QString shownPassword() const;

public slots:
    void onChangeEmailBtnClicked();
    void onChangePwdBtnClicked();
    void onUserLogin(int memberType);

private:
    void retranslate();
    void centre(QWidget* window);

    std::unique_ptr<Ui::SettingAccountPage> m_ui;
};
