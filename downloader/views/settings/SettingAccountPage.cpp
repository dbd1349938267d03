/*
 * Fills a small form with the account's e-mail and a fixed password mask, and keeps both current.
 * The constructor builds the form, then calls retranslate() for the labels and mask and
 * updateAccountInfo() for the e-mail; later a language change reruns the first and sUserInfoUpdate
 * the second. The shared state is the User object from UserManager::Instance(), which is read
 * again on each update, so no account data is cached beyond the text in the e-mail field.
 */
#include "downloader/views/settings/SettingAccountPage.h"

#include "accounts/UserManager.h"
#include "common/core/Teardown.h"
#include "common/widgets/ModalRunner.h"
#include "downloader/views/settings/ChangeEmailWindow.h"
#include "ui_SettingAccountPage.h"

SettingAccountPage::SettingAccountPage(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::SettingAccountPage>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SettingAccountPage"));
    m_ui->setupUi(this);
    // Both calls write into widgets that setupUi() creates, so they cannot come before it.
    retranslate();
    updateAccountInfo();
    m_ui->emailEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_ui->lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(m_ui->changeEmailBtn, &QPushButton::clicked, this, &SettingAccountPage::onChangeEmailBtnClicked);
    connect(m_ui->changePwdBtn, &QPushButton::clicked, this, &SettingAccountPage::onChangePwdBtnClicked);
    connect(UserManager::Instance(), &User::sUserInfoUpdate, this, &SettingAccountPage::onUserLogin);

    const QString edit = QStringLiteral("QLineEdit{border-radius:4px;padding-left:12px;padding-right:12px;font-size:14px;"
                                        "font-weight:460;line-height:20px;color:#101417;border:1px solid #DEE3EF;}");
    m_ui->emailEdit->setStyleSheet(edit);
    m_ui->lineEdit->setStyleSheet(edit);
    // The marker stands only in the hover rule, which becomes
    // :/image/setting/harlune_dl/edit_hover.png; the normal image is the same for each edition
    // folder.
    const QString button = QStringLiteral("QPushButton{border:none;image:url(:/image/setting/edit.png);}"
                                          "QPushButton:hover{image:url(:/image/setting/%1/edit_hover.png);}")
                               .arg(QStringLiteral("harlune_dl"));
    m_ui->changeEmailBtn->setStyleSheet(button);
    m_ui->changePwdBtn->setStyleSheet(button);
}

SettingAccountPage::~SettingAccountPage()
{
    Teardown::detach(this);
}

QString SettingAccountPage::shownEmail() const
{
    return m_ui->emailEdit->text();
}

QString SettingAccountPage::shownPassword() const
{
    return m_ui->lineEdit->text();
}

void SettingAccountPage::updateAccountInfo()
{
    User* user = UserManager::Instance();
    // Signed out, the field is emptied: a page never shows an account that has gone.
    m_ui->emailEdit->setText(user->isLogin() ? user->getUserEmail() : QString());
}

void SettingAccountPage::retranslate()
{
    m_ui->account_label->setText(tr("Account"));
    m_ui->email_label->setText(tr("Email"));
    m_ui->pwd_label->setText(tr("Password"));
    // Six mask characters whatever the real password is; the password itself is never here.
    m_ui->lineEdit->setText(tr("123456"));
}

void SettingAccountPage::onLanguageChangedNotify()
{
    retranslate();
}

void SettingAccountPage::centre(QWidget* window)
{
    // The offset is worked out in page coordinates and then mapped to the screen: a 400x200 window
    // over a 600x500 page goes to (100, 150) from the page's corner. A window larger than the page
    // gets a negative offset and overlaps it evenly.
    window->move(mapToGlobal(QPoint((width() - window->width()) / 2, (height() - window->height()) / 2)));
}

void SettingAccountPage::onChangeEmailBtnClicked()
{
    // The window lives on the stack, so it is destroyed as soon as exec() returns and this slot
    // ends.
    ChangeEmailWindow window(this);
    centre(&window);
    ModalRunner::exec(&window);
}

void SettingAccountPage::onChangePwdBtnClicked()
{
    UserManager::Instance()->onShowChangePwdDlg();
}

void SettingAccountPage::onUserLogin(int memberType)
{
    Q_UNUSED(memberType)
    updateAccountInfo();
}
