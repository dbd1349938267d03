/*
 * Runs a dialog that takes a new password twice, sends it with the session token and then signs in
 * with it. Submitting checks both fields locally, after which onBeginNetworkLogin stores the
 * address, the password and the request id. The answer returns through the account object's
 * sPerformRemoteUrl signal and is matched by that id. A transport failure sends the same data
 * again after a delay, up to a fixed count, while a refusal leaves the window open with a message.
 * The retry and the final sign-in both read the stored address and password, not the fields.
 */
#include "accounts/ui/ChangeDefaultPasswordWindow.h"
#include "ui_ChangeDefaultPasswordWindow.h"

#include "accounts/User.h"
#include "accounts/core/AccountBodies.h"
#include "accounts/core/AccountNetwork.h"
#include "accounts/core/AccountReply.h"
#include "accounts/core/AccountServiceConfig.h"
#include "accounts/core/Config.h"
#include "accounts/ui/AccountSeams.h"
#include "accounts/ui/AccountStyle.h"
#include "accounts/ui/PasswordFieldCheck.h"
#include "common/core/Teardown.h"
#include "common/widgets/LoadingWd.h"

#include <QDebug>
#include <QEvent>
#include <QTimer>

namespace {

constexpr int SuccessToastMs = 800;

} // namespace

ChangeDefaultPasswordWindow::ChangeDefaultPasswordWindow(User* account, QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::ChangeDefaultPasswordWindow>())
    , m_account(account)
{
    // With the inherited Qt::Dialog bits, Qt::Popup makes the window type Qt::Tool.
    setWindowFlags(windowFlags() | Qt::Popup);
    setCaptionVisible(false);
    setMovable(true);
    setCaptionHeight(70);
    // The widgets behind m_ui exist only after this call, so every access and connect below has to
    // follow it.
    m_ui->setupUi(contentFrame());
    fitToContent();
    setCaptionTitle(tr("Login"));
    setBorderRadius(16);

    m_ui->changePwdLabel->clear();
    m_ui->changePwd2Label->clear();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ChangeDefaultPasswordWindow::onClose);

    AccountStyle::setPasswordEyeImages(m_ui->changePwdEye);
    AccountStyle::setPasswordEyeImages(m_ui->changePwd2Eye);
    connect(m_ui->changePwdEye, &QPushButton::toggled, this, &ChangeDefaultPasswordWindow::onPwdEyeToggle);

    const AccountServiceConfig& style = AccountServiceConfig::instance();
    // Both stops of each gradient get the same colour, which paints a solid area: a normal_color
    // of "#7419e3" gives stop:0 #7419e3, stop:1 #7419e3. The rules are appended so that the sheet
    // set in the form stays in force.
    m_ui->widget_3->setStyleSheet(m_ui->widget_3->styleSheet()
        + QStringLiteral(
            "QPushButton#submitBtn { border: none; background: qlineargradient(x1:0, y1:0, x2:1, "
            "y2:0, stop:0 %1, stop:1 %1); border-radius: 20px; font-size: 16px; color: white; "
            "}"
            "QPushButton#submitBtn:hover { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
            "stop:0 %2, stop:1 %2); }")
              .arg(style.normal_color, style.hover_color));
    for (StdLineedit* field : { m_ui->changePwdEdit, m_ui->changePwd2Edit })
        field->setStyleSheet(field->styleSheet() + AccountStyle::focusBorder());

    connect(m_ui->changePwd2Eye, &QPushButton::toggled, this, &ChangeDefaultPasswordWindow::onPwd2EyeToggle);
    connect(m_ui->submitBtn, &QPushButton::clicked, this, &ChangeDefaultPasswordWindow::onSubmitBtnClicked);
    connect(m_ui->changePwdEdit, &StdLineedit::sStdLineeditFocusOut, this,
        &ChangeDefaultPasswordWindow::onChangePwdEditFocusOut);
    connect(m_ui->changePwdEdit, &StdLineedit::sStdLineeditFocusIn, this,
        &ChangeDefaultPasswordWindow::onChangePwdEditFocusIn);
    connect(
        m_ui->changePwdEdit, &StdLineedit::sEnter, this, &ChangeDefaultPasswordWindow::onChangePwdEditEnter);
    connect(m_ui->changePwd2Edit, &StdLineedit::sStdLineeditFocusOut, this,
        &ChangeDefaultPasswordWindow::onChangePwd2EditFocusOut);
    connect(m_ui->changePwd2Edit, &StdLineedit::sStdLineeditFocusIn, this,
        &ChangeDefaultPasswordWindow::onChangePwd2EditFocusIn);
    connect(m_ui->changePwd2Edit, &StdLineedit::sEnter, this,
        &ChangeDefaultPasswordWindow::onChangePwd2EditEnter);
    // The window listens to its own signal: the retry timer emits it, while the first attempt
    // calls the slot directly.
    connect(this, &ChangeDefaultPasswordWindow::sBeginNetworkLogin, this,
        &ChangeDefaultPasswordWindow::onBeginNetworkLogin);
    // Replies are told apart by their request id in onPerformRemoteUrl, not by this connection.
    connect(m_account, &User::sPerformRemoteUrl, this, &ChangeDefaultPasswordWindow::onPerformRemoteUrl);

    // As a child of this window the overlay is deleted with it by Qt.
    loadingWd = new LoadingWd(this);
    loadingWd->hide();
}

ChangeDefaultPasswordWindow::~ChangeDefaultPasswordWindow()
{
    // Members are destroyed after this body, so m_ui still exists while detach runs.
    Teardown::detach(this);
}

void ChangeDefaultPasswordWindow::onClose()
{
    // Empties the same notice that a successful change empties.
    Config::instance()->setRegisterPwdNotice(QString());
    reject();
}

void ChangeDefaultPasswordWindow::onPwdEyeToggle(bool toggled)
{
    m_ui->changePwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void ChangeDefaultPasswordWindow::onPwd2EyeToggle(bool toggled)
{
    m_ui->changePwd2Edit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void ChangeDefaultPasswordWindow::onChangePwdEditFocusOut()
{
    // The result is ignored here; onSubmitBtnClicked runs the same check again and lets it decide.
    passwordFieldOk(m_ui->changePwdEdit->text(), m_ui->changePwdLabel);
}

void ChangeDefaultPasswordWindow::onChangePwdEditFocusIn()
{
    m_ui->changePwdLabel->clear();
}

void ChangeDefaultPasswordWindow::onChangePwd2EditFocusOut()
{
    passwordFieldOk(m_ui->changePwd2Edit->text(), m_ui->changePwd2Label);
}

void ChangeDefaultPasswordWindow::onChangePwd2EditFocusIn()
{
    m_ui->changePwd2Label->clear();
}

void ChangeDefaultPasswordWindow::onChangePwdEditEnter()
{
    onSubmitBtnClicked();
}

void ChangeDefaultPasswordWindow::onChangePwd2EditEnter()
{
    onSubmitBtnClicked();
}

void ChangeDefaultPasswordWindow::onSubmitBtnClicked()
{
    // Both labels are emptied first because the check below stops at the first bad field and would
    // leave an old message under the second.
    m_ui->changePwdLabel->clear();
    m_ui->changePwd2Label->clear();
    // Passwords go exactly as typed: blanks and quotes are part of them.
    const QString confirm = m_ui->changePwd2Edit->text();
    const QString fresh = m_ui->changePwdEdit->text();
    if (!passwordFieldOk(m_ui->changePwdEdit->text(), m_ui->changePwdLabel)
        || !passwordFieldOk(m_ui->changePwd2Edit->text(), m_ui->changePwd2Label))
        return;
    // The comparison is exact, so "abc123" and "abc123 " count as different.
    if (confirm != fresh) {
        m_ui->changePwd2Label->setText(QStringLiteral("The password does not match the previous one."));
        return;
    }
    // Each submission starts with the full number of retries.
    retryCount = 0;
    // The frame is measured at each submission so that the overlay fits the window's present size.
    loadingWd->setGeometry(contentFrame()->geometry());
    loadingWd->show();
    loadingWd->raise();
    onBeginNetworkLogin(Config::instance()->getRegisterEmail(), fresh);
}

void ChangeDefaultPasswordWindow::onBeginNetworkLogin(const QString& email, const QString& pwd)
{
    // Kept for retryStep and for the sign-in after success. On a retry the arguments refer to
    // these same members, and assigning a QString to itself does no harm.
    this->email = email;
    this->pwd = pwd;
    // The session token proves the change comes from the signed-in account itself.
    const QMap<QString, QString> headers { { QStringLiteral("token"),
        Config::instance()->getAccountToken() } };
    // Each attempt replaces the id, so a late answer to an earlier attempt no longer matches.
    callbackId = m_account->performRemoteUrl(AccountServiceConfig::instance().default_set_password_url,
        AccountBodies::setDefaultPassword(email, pwd), true, headers);
}

void ChangeDefaultPasswordWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString& response)
{
    // Zero is the id held before the first request and must not match. With request 8 pending, an
    // answer carrying 7 is ignored.
    if (callbackId == 0 || callbackId != this->callbackId)
        return;
    const AccountReply reply = AccountReply::parse(httperror, response);
    qDebug() << "[Change Default Pwd]" << httperror << reply.code();
    // Tested before anything is reset: retryStep needs the current count, and the overlay stays up
    // between attempts.
    if (reply.isTransportFailure()) {
        retryStep();
        return;
    }
    retryCount = 0;
    loadingWd->hide();
    if (reply.isRefused()) {
        m_ui->changePwd2Label->setText(reply.message().isEmpty()
                ? QStringLiteral("Something went wrong. Please try again.")
                : reply.message());
        return;
    }
    // Reached only when the reply is neither a transport failure nor a refusal. The stored values
    // are used because they are what the service accepted.
    Config* config = Config::instance();
    config->setRegisterPwdNotice(QString());
    config->setMemberRememberLoginAccount(email);
    config->setMemberRememberLoginPwd(pwd);
    config->setMemberRememberLogin(true);
    m_account->login(email, pwd);
    AccountSeams::showSuccess(tr("Changed successfully."), geometry(), this, SuccessToastMs);
    close();
}

void ChangeDefaultPasswordWindow::retryStep()
{
    // With a limit of 3, for example, the count goes 1, 2, 3 and the fourth failure gives up,
    // which makes four requests in all.
    if (retryCount < AccountNetwork::MaxRetries) {
        ++retryCount;
        // With this window as its context, the timer's call is dropped if the window is destroyed
        // first.
        QTimer::singleShot(
            AccountNetwork::RetryDelayMs, this, [this] { emit sBeginNetworkLogin(email, pwd); });
        return;
    }
    retryCount = 0;
    loadingWd->hide();
    m_ui->changePwd2Label->setText(QStringLiteral("Network error. Please try again."));
}

void ChangeDefaultPasswordWindow::resizeEvent(QResizeEvent* event)
{
    BaseDialog::resizeEvent(event);
    // Keeps 55 pixels free to the right of the button: at a width of 500 and a button of 24, x is
    // 421.
    m_ui->closeBtn->move(width() - m_ui->closeBtn->width() - 55, 20);
}

void ChangeDefaultPasswordWindow::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        BaseDialog::changeEvent(event);
        return;
    }
    // Rewrites the form's translatable texts, so the two checks run afterwards to bring the
    // message labels in line with the fields.
    m_ui->retranslateUi(contentFrame());
    passwordFieldOk(m_ui->changePwdEdit->text(), m_ui->changePwdLabel);
    passwordFieldOk(m_ui->changePwd2Edit->text(), m_ui->changePwd2Label);
}
