/*
 * Runs a dialog that takes the current password and a new one twice, and asks the service to
 * replace the first with the second. Control goes from onSubmitBtnClicked through
 * onBeginNetworkLogin to the account object, and the answer comes back to onPerformRemoteUrl,
 * which picks out its own reply by request id. Transport failures pass to retryStep, which emits
 * the window's own signal to send the stored values again. A refusal is shown under the last field
 * and keeps the window open; success updates the remembered login, signs in with the new password
 * and closes the window.
 */
#include "accounts/ui/ChangePasswordWindow.h"
#include "ui_ChangePasswordWindow.h"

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

ChangePasswordWindow::ChangePasswordWindow(User* account, QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::ChangePasswordWindow>())
    , m_account(account)
{
    // With the inherited Qt::Dialog bits, Qt::Popup makes the window type Qt::Tool.
    setWindowFlags(windowFlags() | Qt::Popup);
    setKeyCloseEnabled(true);
    setCaptionVisible(false);
    setMovable(true);
    setCaptionHeight(70);
    // Creates the widgets that m_ui points to, so the styling and the connections below depend on
    // it.
    m_ui->setupUi(contentFrame());
    fitToContent();
    setCaptionTitle(tr("Login"));
    setBorderRadius(16);

    m_ui->changePwdLabel->clear();
    m_ui->changeNewPwdLabel->clear();
    m_ui->changeNewPwd2Label->clear();
    // Replaces the button's own sheet completely, whereas the fields further down have their rule
    // appended to what the form gave them.
    m_ui->submitBtn->setStyleSheet(AccountStyle::primaryButton(QStringLiteral("submitBtn")));

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ChangePasswordWindow::onClose);
    AccountStyle::setPasswordEyeImages(m_ui->loginPwdEye);
    connect(m_ui->loginPwdEye, &QPushButton::toggled, this, &ChangePasswordWindow::onPwdEyeToggle);

    connect(m_ui->changePwdEdit, &StdLineedit::sStdLineeditFocusOut, this,
        &ChangePasswordWindow::onChangePwdEditFocusOut);
    connect(m_ui->changePwdEdit, &StdLineedit::sStdLineeditFocusIn, this,
        &ChangePasswordWindow::onChangePwdEditFocusIn);
    connect(m_ui->changePwdEdit, &StdLineedit::sEnter, this, &ChangePasswordWindow::onChangePwdEditEnter);
    connect(m_ui->changeNewPwdEdit, &StdLineedit::sStdLineeditFocusOut, this,
        &ChangePasswordWindow::onChangeNewPwdEditFocusOut);
    connect(m_ui->changeNewPwdEdit, &StdLineedit::sStdLineeditFocusIn, this,
        &ChangePasswordWindow::onChangeNewPwdEditFocusIn);
    connect(
        m_ui->changeNewPwdEdit, &StdLineedit::sEnter, this, &ChangePasswordWindow::onChangeNewPwdEditEnter);
    connect(m_ui->changeNewPwd2Edit, &StdLineedit::sStdLineeditFocusOut, this,
        &ChangePasswordWindow::onChangeNewPwd2EditFocusOut);
    connect(m_ui->changeNewPwd2Edit, &StdLineedit::sStdLineeditFocusIn, this,
        &ChangePasswordWindow::onChangeNewPwd2EditFocusIn);
    connect(
        m_ui->changeNewPwd2Edit, &StdLineedit::sEnter, this, &ChangePasswordWindow::onChangeNewPwd2EditEnter);

    // Every field keeps its dots: the eye stays in place but out of reach.
    m_ui->loginPwdEye->hide();
    for (StdLineedit* field : { m_ui->changePwdEdit, m_ui->changeNewPwdEdit, m_ui->changeNewPwd2Edit })
        field->setStyleSheet(field->styleSheet() + AccountStyle::focusBorder());

    connect(m_ui->submitBtn, &QPushButton::clicked, this, &ChangePasswordWindow::onSubmitBtnClicked);
    // Serves the retries only; a submission calls the slot without going through the signal.
    connect(
        this, &ChangePasswordWindow::sBeginNetworkLogin, this, &ChangePasswordWindow::onBeginNetworkLogin);
    // The handler is called for whatever the account object reports through this signal, so it has
    // to filter by id.
    connect(m_account, &User::sPerformRemoteUrl, this, &ChangePasswordWindow::onPerformRemoteUrl);

    // Owned by this window through Qt's parent link, and hidden until a submission shows it.
    loadingWd = new LoadingWd(this);
    loadingWd->hide();

    // The fixed width also enters the position that resizeEvent works out, and the border image is
    // stretched over this 24 by 24 area.
    m_ui->closeBtn->setFixedSize(24, 24);
    m_ui->closeBtn->setStyleSheet(AccountStyle::closeButton());
}

ChangePasswordWindow::~ChangePasswordWindow()
{
    // Runs before the members go, so the form object is still there during the call.
    Teardown::detach(this);
}

void ChangePasswordWindow::onClose()
{
    reject();
}

void ChangePasswordWindow::onPwdEyeToggle(bool toggled)
{
    m_ui->changeNewPwd2Edit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void ChangePasswordWindow::onChangePwdEditFocusOut()
{
    // Called for its effect on the label alone; the returned verdict matters only in
    // onSubmitBtnClicked.
    passwordFieldOk(m_ui->changePwdEdit->text(), m_ui->changePwdLabel);
}

void ChangePasswordWindow::onChangePwdEditFocusIn()
{
    // Returning to the field takes away the message of the last check while the user corrects the
    // text.
    m_ui->changePwdLabel->clear();
}

void ChangePasswordWindow::onChangeNewPwdEditFocusOut()
{
    passwordFieldOk(m_ui->changeNewPwdEdit->text(), m_ui->changeNewPwdLabel);
}

void ChangePasswordWindow::onChangeNewPwdEditFocusIn()
{
    m_ui->changeNewPwdLabel->clear();
}

void ChangePasswordWindow::onChangeNewPwd2EditFocusOut()
{
    passwordFieldOk(m_ui->changeNewPwd2Edit->text(), m_ui->changeNewPwd2Label);
}

void ChangePasswordWindow::onChangeNewPwd2EditFocusIn()
{
    m_ui->changeNewPwd2Label->clear();
}

void ChangePasswordWindow::onChangePwdEditEnter()
{
    // Enter in any of the three fields submits the whole form, with the same checks as the button.
    onSubmitBtnClicked();
}

void ChangePasswordWindow::onChangeNewPwdEditEnter()
{
    onSubmitBtnClicked();
}

void ChangePasswordWindow::onChangeNewPwd2EditEnter()
{
    onSubmitBtnClicked();
}

void ChangePasswordWindow::onSubmitBtnClicked()
{
    // The checks below stop at the first failure, so messages left under later fields would
    // otherwise stay visible.
    m_ui->changePwdLabel->clear();
    m_ui->changeNewPwdLabel->clear();
    m_ui->changeNewPwd2Label->clear();
    // Passwords go exactly as typed: blanks and quotes are part of them.
    const QString current = m_ui->changePwdEdit->text();
    const QString fresh = m_ui->changeNewPwdEdit->text();
    const QString confirm = m_ui->changeNewPwd2Edit->text();
    // The order follows the form: if the current password fails its check, neither of the new ones
    // is looked at.
    if (!passwordFieldOk(m_ui->changePwdEdit->text(), m_ui->changePwdLabel)
        || !passwordFieldOk(m_ui->changeNewPwdEdit->text(), m_ui->changeNewPwdLabel)
        || !passwordFieldOk(m_ui->changeNewPwd2Edit->text(), m_ui->changeNewPwd2Label))
        return;
    // Only the two new entries are compared with each other; whether the current password is right
    // is left to the service.
    if (fresh != confirm) {
        m_ui->changeNewPwd2Label->setText(QStringLiteral("The password does not match the previous one."));
        return;
    }
    // Retries used up by an earlier submission must not count against this one.
    retryCount = 0;
    loadingWd->setGeometry(contentFrame()->geometry());
    loadingWd->show();
    loadingWd->raise();
    // The address comes from the configuration, as the form has no field for it.
    onBeginNetworkLogin(Config::instance()->getAccountEmail(), current, fresh);
}

void ChangePasswordWindow::onBeginNetworkLogin(
    const QString& email, const QString& pwd, const QString& newpwd)
{
    // All three values are stored because a retry has to repeat the whole request, even if the
    // fields have been edited since. A retry passes these very members back in, which QString's
    // self-assignment allows.
    this->email = email;
    this->pwd = pwd;
    this->newpwd = newpwd;
    const QMap<QString, QString> headers { { QStringLiteral("token"),
        Config::instance()->getAccountToken() } };
    // The id belongs to the latest attempt only; answers to earlier ones fail the comparison in
    // onPerformRemoteUrl.
    callbackId = m_account->performRemoteUrl(AccountServiceConfig::instance().reset_password_url,
        AccountBodies::changePassword(email, pwd, newpwd), true, headers);
}

void ChangePasswordWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString& response)
{
    // The first test keeps a reply with id 0 from matching a window that has sent nothing yet,
    // since its own id also starts at 0.
    if (callbackId == 0 || callbackId != this->callbackId)
        return;
    const AccountReply reply = AccountReply::parse(httperror, response);
    qDebug() << "[Change password]" << httperror << reply.code();
    // Leaves before the count is reset and the overlay hidden. Resetting the count first would
    // make the retries endless.
    if (reply.isTransportFailure()) {
        retryStep();
        return;
    }
    retryCount = 0;
    loadingWd->hide();
    // A refusal is final for this attempt and is not retried; the fields keep their text so the
    // user can correct it and submit again.
    if (reply.isRefused()) {
        m_ui->changeNewPwd2Label->setText(reply.message().isEmpty()
                ? QStringLiteral("Something went wrong. Please try again.")
                : reply.message());
        return;
    }
    Config* config = Config::instance();
    config->setMemberRememberLoginAccount(email);
    // From here on newpwd is the valid password; pwd holds the one just replaced.
    config->setMemberRememberLoginPwd(newpwd);
    m_account->login(email, newpwd);
    AccountSeams::showSuccess(tr("Your password has been changed."), geometry(), this, 0);
    close();
}

void ChangePasswordWindow::retryStep()
{
    // The count rises before the timer starts. With a limit of 2, for example, the first request
    // and two repeats are sent, and the third failure ends in the message below.
    if (retryCount < AccountNetwork::MaxRetries) {
        ++retryCount;
        // The lambda reads the members when it fires, and it does not run if the window has been
        // destroyed by then.
        QTimer::singleShot(
            AccountNetwork::RetryDelayMs, this, [this] { emit sBeginNetworkLogin(email, pwd, newpwd); });
        return;
    }
    // Hiding the overlay gives the form back to the user, and the cleared count leaves no trace of
    // the failed round.
    retryCount = 0;
    loadingWd->hide();
    m_ui->changeNewPwd2Label->setText(QStringLiteral("Network error. Please try again."));
}

void ChangePasswordWindow::resizeEvent(QResizeEvent* event)
{
    BaseDialog::resizeEvent(event);
    // Measured from the right edge, so the button has to be moved on each resize: a width of 600
    // gives 600 - 24 - 55 = 521.
    m_ui->closeBtn->move(width() - m_ui->closeBtn->width() - 55, 20);
}

void ChangePasswordWindow::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        BaseDialog::changeEvent(event);
        return;
    }
    // The texts are set one by one, so the message labels keep what they show, and a new text in
    // the form needs its own line here. Placeholders do not touch what the user has typed.
    m_ui->parseTipsLabel->setText(tr("Change password"));
    m_ui->signupEmailLabel_3->setText(tr("Current password"));
    m_ui->signupEmailLabel_4->setText(tr("New password"));
    m_ui->signupEmailLabel_5->setText(tr("Confirm new password"));
    m_ui->changePwdEdit->setPlaceholderText(tr("Enter your current password"));
    m_ui->changeNewPwdEdit->setPlaceholderText(tr("Use 6 or more characters"));
    m_ui->changeNewPwd2Edit->setPlaceholderText(tr("Use 6 or more characters"));
    m_ui->submitBtn->setText(tr("Submit"));
}
