/*
 * Registers a new account and hands the returned token to the host's User object. Submitting
 * checks all three fields, then sends the registration through User::performRemoteUrl(); the
 * answer comes back in onPerformRemoteUrl(), which retries, shows a refusal or calls
 * finishRegistration(). The email check uses the same signal, so each kind of request keeps its
 * own id. The sent values are held in members, from which retries are made and the account is
 * saved. After closing, isToLogin() and signupEmail() tell the caller how the window ended.
 */
#include "accounts/ui/SignupWindow.h"
#include "ui_SignupWindow.h"

#include "accounts/User.h"
#include "accounts/core/AccountBodies.h"
#include "accounts/core/AccountNetwork.h"
#include "accounts/core/AccountReply.h"
#include "accounts/core/AccountServiceConfig.h"
#include "accounts/core/Config.h"
#include "accounts/core/CredentialRules.h"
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

const AccountServiceConfig& service()
{
    return AccountServiceConfig::instance();
}

} // namespace

// Builds and styles the form, connects it, and leaves activation and focus to a timer.
SignupWindow::SignupWindow(User* account, QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::SignupWindow>())
    , m_account(account)
{
    // With the inherited Qt::Dialog bits, Qt::Popup makes the window type Qt::Tool.
    setWindowFlags(windowFlags() | Qt::Popup);
    setCaptionVisible(false);
    setMovable(true);
    setCaptionHeight(70);
    m_ui->setupUi(contentFrame());
    fitToContent();
    setCaptionTitle(tr("Login"));
    setBorderRadius(16);

    m_ui->signupEmailLabel->clear();
    m_ui->signupPwdLabel->clear();
    m_ui->signupNameLabel->clear();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &SignupWindow::onClose);
    for (QLineEdit* field : { static_cast<QLineEdit*>(m_ui->signupEmailEdit),
             static_cast<QLineEdit*>(m_ui->signupPwdEdit), static_cast<QLineEdit*>(m_ui->signupNameEdit) })
        field->setAttribute(Qt::WA_MacShowFocusRect, false);

    AccountStyle::setPasswordEyeImages(m_ui->loginPwdEye);

    m_ui->widget_5->setStyleSheet(
        m_ui->widget_5->styleSheet() + AccountStyle::primaryButton(QStringLiteral("signupBtn")));
    m_ui->signupToLoginBtn->setStyleSheet(m_ui->signupToLoginBtn->styleSheet()
        + QStringLiteral("QPushButton:hover { color: %1; }").arg(service().normal_color));
    // Adds the focus border to each field's own sheet, keeping the rules it already has.
    for (QLineEdit* field : { static_cast<QLineEdit*>(m_ui->signupEmailEdit),
             static_cast<QLineEdit*>(m_ui->signupPwdEdit), static_cast<QLineEdit*>(m_ui->signupNameEdit) })
        field->setStyleSheet(field->styleSheet() + AccountStyle::focusBorder());
    m_ui->closeBtn->setStyleSheet(AccountStyle::closeButton());

    connect(m_ui->signupToLoginBtn, &QPushButton::clicked, this, &SignupWindow::onToLoginBtnClicked);
    connect(m_ui->loginPwdEye, &QPushButton::toggled, this, &SignupWindow::onPwdEyeToggle);
    connect(m_ui->signupBtn, &QPushButton::clicked, this, &SignupWindow::onSignupBtnClicked);
    connect(m_ui->signupEmailEdit, &StdLineedit::sStdLineeditFocusOut, this,
        &SignupWindow::onSignupEmailEditFocusOut);
    connect(m_ui->signupNameEdit, &StdLineedit::sStdLineeditFocusOut, this,
        &SignupWindow::onSignupNameEditFocusOut);
    connect(m_ui->signupPwdEdit, &StdLineedit::sStdLineeditFocusOut, this,
        &SignupWindow::onSignupPwdEditFocusOut);
    connect(m_ui->signupEmailEdit, &StdLineedit::sStdLineeditFocusIn, this,
        &SignupWindow::onSignupEmailEditFocusIn);
    connect(m_ui->signupNameEdit, &StdLineedit::sStdLineeditFocusIn, this,
        &SignupWindow::onSignupNameEditFocusIn);
    connect(
        m_ui->signupPwdEdit, &StdLineedit::sStdLineeditFocusIn, this, &SignupWindow::onSignupPwdEditFocusIn);
    connect(m_ui->signupEmailEdit, &StdLineedit::sEnter, this, &SignupWindow::onSignupEmailEditEnter);
    connect(m_ui->signupNameEdit, &StdLineedit::sEnter, this, &SignupWindow::onSignupNameEditEnter);
    connect(m_ui->signupPwdEdit, &StdLineedit::sEnter, this, &SignupWindow::onSignupPwdEditEnter);
    // One signal brings the answers to both the email check and the registration, as well as to
    // other requests made on the same User object.
    connect(m_account, &User::sPerformRemoteUrl, this, &SignupWindow::onPerformRemoteUrl);
    connect(this, &SignupWindow::sBeginNetworkLogin, this, &SignupWindow::onBeginNetworkLogin);

    loadingWd = new LoadingWd(this);
    loadingWd->hide();

    // A zero timer runs once control is back in the event loop, after the constructor has finished
    // and its caller has had the chance to show the window. Activating and focusing at this point
    // would come too early.
    QTimer::singleShot(0, this, [this] {
        activateWindow();
        raise();
        m_ui->signupEmailEdit->setFocus();
    });
}

// Defined here because deleting m_ui needs the complete Ui::SignupWindow type. The call in the
// body runs before any member is destroyed.
SignupWindow::~SignupWindow()
{
    Teardown::detach(this);
}

void SignupWindow::onClose()
{
    reject();
}

// The flag is set before reject(), so isToLogin() is already right when the window closes.
void SignupWindow::onToLoginBtnClicked()
{
    toLogin = true;
    reject();
}

void SignupWindow::onPwdEyeToggle(bool toggled)
{
    m_ui->signupPwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

// Checks the address locally and, if remote is set, asks the service as well. The result does not
// wait for the service, whose refusal appears later through onPerformRemoteUrl(). A pass leaves
// the label alone; entering the field or submitting clears it.
bool SignupWindow::checkEmail(bool remote)
{
    const QString address = m_ui->signupEmailEdit->text();
    if (address.isEmpty()) {
        m_ui->signupEmailLabel->setText(QStringLiteral("Please enter your email."));
        return false;
    }
    if (!CredentialRules::isEmailValid(address)) {
        m_ui->signupEmailLabel->setText(QStringLiteral("Please enter a valid email address."));
        return false;
    }
    if (remote) {
        // Keeping the latest id alone means that an answer about a previously typed address is
        // ignored.
        emailCheckRequestId = m_account->performRemoteUrl(
            service().check_email_url, AccountBodies::checkEmail(address, QStringLiteral("store")), true);
    }
    return true;
}

// Writes a message on failure but does not clear an old one, so callers that need a clean label
// empty it first.
bool SignupWindow::checkPassword()
{
    return passwordFieldOk(m_ui->signupPwdEdit->text(), m_ui->signupPwdLabel);
}

bool SignupWindow::checkName()
{
    // A name of blanks would be registered as no name at all.
    if (!m_ui->signupNameEdit->text().simplified().isEmpty())
        return true;
    m_ui->signupNameLabel->setText(QStringLiteral("Please enter your name."));
    return false;
}

void SignupWindow::onSignupEmailEditFocusOut()
{
    checkEmail(true);
}

void SignupWindow::onSignupNameEditFocusOut()
{
    checkName();
}

void SignupWindow::onSignupPwdEditFocusOut()
{
    checkPassword();
}

void SignupWindow::onSignupEmailEditFocusIn()
{
    m_ui->signupEmailLabel->clear();
}

void SignupWindow::onSignupNameEditFocusIn()
{
    m_ui->signupNameLabel->clear();
}

void SignupWindow::onSignupPwdEditFocusIn()
{
    m_ui->signupPwdLabel->clear();
}

void SignupWindow::onSignupEmailEditEnter()
{
    onSignupBtnClicked();
}

void SignupWindow::onSignupNameEditEnter()
{
    onSignupBtnClicked();
}

void SignupWindow::onSignupPwdEditEnter()
{
    onSignupBtnClicked();
}

// Submits the form: clears old messages, checks every field and starts the registration if all
// pass.
void SignupWindow::onSignupBtnClicked()
{
    m_ui->signupEmailLabel->clear();
    m_ui->signupPwdLabel->clear();
    m_ui->signupNameLabel->clear();
    const QString email = CredentialRules::cleanEmail(m_ui->signupEmailEdit->text());
    // The password is registered exactly as typed; the name is tidied like the address.
    const QString password = m_ui->signupPwdEdit->text();
    // Blanks are trimmed and collapsed and double quotes dropped: two spaces, Ann, three spaces
    // and "Lee" in quotes become Ann Lee.
    const QString name = m_ui->signupNameEdit->text().simplified().remove(QLatin1Char('"'));
    // This also sends the service's email check, but registration goes ahead without waiting for
    // its answer.
    bool acceptable = checkEmail(true);
    // The check stands to the left of && so that it runs even after an earlier failure. With a bad
    // address and an empty name, both messages appear at once; the other order would stop at the
    // first.
    acceptable = checkPassword() && acceptable;
    acceptable = checkName() && acceptable;
    if (!acceptable)
        return;
    // A new submission starts with all its retries available.
    retryCount = 0;
    loadingWd->setGeometry(contentFrame()->geometry());
    loadingWd->show();
    loadingWd->raise();
    onBeginNetworkLogin(email, name, password);
}

// Sends one registration and records its values for retries and for finishRegistration(). The new
// id replaces the old, so only the latest attempt's answer is acted on.
void SignupWindow::onBeginNetworkLogin(const QString& email, const QString& name, const QString& pwd)
{
    sentEmail = email;
    sentName = name;
    sentPassword = pwd;
    registerRequestId = m_account->performRemoteUrl(
        service().register_url, AccountBodies::registerUser(email, name, pwd), true);
}

// Sorts the answers arriving from User by request id; those matching neither id are ignored.
void SignupWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString& response)
{
    // Both stored ids are 0 until a request is made, so without this test an answer with id 0
    // would be taken for a registration.
    if (callbackId == 0)
        return;
    if (callbackId == registerRequestId) {
        const AccountReply reply = AccountReply::parse(httperror, response);
        qDebug() << "[Register]" << httperror << reply.code();
        if (reply.isTransportFailure()) {
            retryRegister();
            return;
        }
        // A refusal is a real answer, so it is not retried. The text goes under the name field,
        // which also shows the network error.
        if (reply.isRefused()) {
            retryCount = 0;
            loadingWd->hide();
            m_ui->signupNameLabel->setText(reply.message().isEmpty()
                    ? QStringLiteral("Something went wrong. Please try again.")
                    : reply.message());
            return;
        }
        finishRegistration(reply.data().value(QStringLiteral("token")).toString());
        return;
    }
    // Other HTTP results of the email check are passed over silently, leaving the form usable.
    if (callbackId == emailCheckRequestId && httperror == 200) {
        const AccountReply reply = AccountReply::parse(httperror, response);
        qDebug() << "[Check Email]" << reply.code();
        if (reply.isRefused())
            m_ui->signupEmailLabel->setText(reply.message());
    }
}

// Completes a registration the service accepted. An empty token does not undo it: User then gets
// no token, but the account is saved and success is shown.
void SignupWindow::finishRegistration(const QString& token)
{
    retryCount = 0;
    if (!token.isEmpty())
        m_account->setUserToken(token);
    Config* config = Config::instance();
    // LoginWindow fills its fields from these two values. They come from the request, so edits
    // made while waiting do not matter.
    config->setMemberRememberLoginAccount(sentEmail);
    config->setMemberRememberLoginPwd(sentPassword);
    loadingWd->hide();
    AccountSeams::showSuccess(tr("Sign up successfully."), geometry(), this, SuccessToastMs);
    // Set here alone and before close(), so signupEmail() stays empty when the user cancels or the
    // registration fails.
    signedUpEmail = sentEmail;
    close();
}

// Resends the recorded values after a delay, up to MaxRetries times. With a limit of 2, the first
// request and two repeats are made, then the error is shown and the form is free again.
void SignupWindow::retryRegister()
{
    if (retryCount < AccountNetwork::MaxRetries) {
        ++retryCount;
        // The call is dropped if the window is destroyed before the delay ends.
        QTimer::singleShot(AccountNetwork::RetryDelayMs, this,
            [this] { emit sBeginNetworkLogin(sentEmail, sentName, sentPassword); });
        return;
    }
    retryCount = 0;
    loadingWd->hide();
    m_ui->signupNameLabel->setText(QStringLiteral("Network error. Please try again."));
}

// Renews the form's texts on a language change and leaves all other events to BaseDialog.
void SignupWindow::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        BaseDialog::changeEvent(event);
        return;
    }
    m_ui->parseTipsLabel->setText(tr("Sign Up"));
    m_ui->signupEmailEdit->setPlaceholderText(tr("Email"));
    m_ui->signupPwdEdit->setPlaceholderText(tr("Password"));
    m_ui->signupNameEdit->setPlaceholderText(tr("User Name"));
    m_ui->signupBtn->setText(tr("Sign up for Free"));
    m_ui->signupToLoginBtn->setText(tr("Already have an account? Log in >"));
    m_ui->loginEmailLabel_3->setText(tr("By signing up, you agree to our Term of Use."));
}
