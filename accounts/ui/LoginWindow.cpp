/*
 * Runs sign-in from typed credentials to a token handed to the host's User object. A click on the
 * login button or Enter in either field checks both fields locally, then posts them through the
 * window's own networkManager; handleLoginReply() sorts the answer into retry, refusal or success,
 * and onTokenLoginSuccess() closes the window. The address check made on leaving the email field
 * travels separately, through User, and comes back by signal with an id. Config and Database
 * supply the remembered account and address list, and accepted credentials are written back to
 * Config. signInEmail and signInPwd hold the attempt in progress, so retries and saving do not
 * depend on later edits.
 */
#include "accounts/ui/LoginWindow.h"
#include "ui_LoginWindow.h"

#include "accounts/User.h"
#include "accounts/core/AccountBodies.h"
#include "accounts/core/AccountNetwork.h"
#include "accounts/core/AccountReply.h"
#include "accounts/core/AccountServiceConfig.h"
#include "accounts/core/Config.h"
#include "accounts/core/CredentialRules.h"
#include "accounts/core/Database.h"
#include "accounts/ui/AccountSeams.h"
#include "accounts/ui/AccountStyle.h"
#include "accounts/ui/LoginItemDelegate.h"
#include "common/core/Teardown.h"
#include "common/widgets/LoadingWd.h"
#include "common/widgets/StdLineedit.h"

#include <QDebug>
#include <QEvent>
#include <QListView>
#include <QNetworkReply>
#include <QSignalBlocker>
#include <QTimer>

namespace {

constexpr int SuccessToastMs = 800;

const AccountServiceConfig& service()
{
    return AccountServiceConfig::instance();
}

// Builds the style sheet of the address list. The arg() call applies to the last literal alone, so
// the long first part needs no escaping of percent signs. applyArrowRule() finds the arrow by its
// exact url(...) text, so a change to the image path here must be made there too.
QString listStyle()
{
    return QStringLiteral(
               "QComboBox { padding: 0 15px; background: #FFFFFF; border: 1px solid #E5E3E1; border-radius: "
               "4px; "
               "font-size: 14px; color: #5C5C5C; }"
               "QComboBox QAbstractItemView { font-size: 12px; }"
               "QComboBox QAbstractItemView::item { min-height: 24px; min-width: 60px; border: none; color: "
               "#5C5C5C; padding: 0 26px 0 16px; background: #FFFFFF; }"
               "QComboBox QAbstractItemView::item:hover { background: rgb(245, 245, 247); color: #9C9C9C; }"
               "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: "
               "50px; "
               "border: none; border-bottom-right-radius: 4px; }"
               "QComboBox::down-arrow { width: 20px; height: 20px; image: url(:/image/std_dropdown.png); }"
               "QComboBox::down-arrow:on { image: url(:/image/std_dropdown.png); }"
               "QScrollBar:vertical { width: 8px; background: #d0d2d4; border: none; }"
               "QScrollBar::handle:vertical { background: #A0A0A0; border-radius: 4px; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
        + QStringLiteral("QComboBox:focus { border: 1px solid %1; }").arg(service().normal_color);
}

} // namespace

// Builds the form and wires it, then fills it from the store last, because fillFromStore() needs
// the line edit, the list view and savedListStyle in place.
LoginWindow::LoginWindow(User* account, QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::LoginWindow>())
    , m_account(account)
{
    setCaptionVisible(false);
    setMovable(true);
    setCaptionHeight(70);
    m_ui->setupUi(contentFrame());
    fitToContent();
    setCaptionTitle(tr("Login"));
    setBorderRadius(16);

    // A kit line edit as the list's editor reports its focus changes and turns Enter into sEnter().
    m_emailEdit = new StdLineedit(m_ui->loginEmailComboBox);
    // The combo box becomes editable and takes ownership of this edit. Its text is from now on the
    // address the window works with.
    m_ui->loginEmailComboBox->setLineEdit(m_emailEdit);
    m_emailEdit->setPlaceholderText(tr("Email"));
    m_ui->loginEmailLabel->clear();
    m_ui->loginPwdLabel->clear();
    // The password label is hidden as well as cleared; showPasswordMessage() brings it back when
    // there is something to say.
    m_ui->loginPwdLabel->hide();
    m_ui->closeBtn->setStyleSheet(AccountStyle::closeButton());

    const AccountServiceConfig& style = service();
    // Normal and hover share one picture in each state, so the icon changes with the toggle and
    // not with the mouse: closed while the password is masked, open while it is readable.
    m_ui->loginPwdEye->setNormalPixmap(QPixmap(QStringLiteral(":/image/pwd_eyes_close.png")));
    m_ui->loginPwdEye->setHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_eyes_close.png")));
    m_ui->loginPwdEye->setCheckedPixmap(QPixmap(QStringLiteral(":/image/pwd_eyes_open.png")));
    m_ui->loginPwdEye->setCheckedHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_eyes_open.png")));
    m_ui->loginPwdEye->onToggled(m_ui->loginPwdEye->isChecked());
    // Hosts that name no check image of their own get the library's.
    const QString checkedImage
        = style.checkbox.isEmpty() ? QStringLiteral(":/image/checkbox_checked.png") : style.checkbox;
    m_ui->rememberCheck->setStyleSheet(
        QStringLiteral("QPushButton { border: none; border-image: url(:/image/checkbox_unchecked.png); }"
                       "QPushButton:checked { border-image: url(%1); }")
            .arg(checkedImage));
    // Appended rather than assigned, so the rules set in the form stay in force beside the added
    // ones.
    m_ui->widget_5->setStyleSheet(
        m_ui->widget_5->styleSheet() + AccountStyle::primaryButton(QStringLiteral("loginBtn")));
    m_ui->widget_9->setStyleSheet(m_ui->widget_9->styleSheet()
        + QStringLiteral("QLabel#loginForgetBtn { border: none; font-size: 14px; color: #9C9C9C; }"
                         "QLabel#loginForgetBtn:hover { color: %1; }")
              .arg(style.normal_color));
    m_ui->loginSignupBtn->setStyleSheet(
        QStringLiteral("QPushButton { border: none; font-size: 14px; color: #4F4F4F; }"
                       "QPushButton:hover { color: %1; }")
            .arg(style.normal_color));
    m_ui->loginPwdEdit->setStyleSheet(m_ui->loginPwdEdit->styleSheet() + AccountStyle::focusBorder());

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &LoginWindow::onClose);
    connect(m_ui->loginPwdEye, &QPushButton::toggled, this, &LoginWindow::onPwdEyeToggle);
    connect(m_ui->rememberBtn, &StdLabel::sClicked, this, &LoginWindow::onRememberBtnClicked);
    connect(m_ui->loginForgetBtn, &StdLabel::sClicked, this, &LoginWindow::onLoginForgetBtnClicked);
    connect(m_ui->loginSignupBtn, &QPushButton::clicked, this, &LoginWindow::onLoginSignupBtnClicked);
    connect(m_ui->rememberCheck, &QPushButton::toggled, this, &LoginWindow::onRememberCheckToggled);
    connect(m_ui->loginBtn, &QPushButton::clicked, this, &LoginWindow::onLoginBtnClicked);
    // Leaving the email field asks the service about the address, entering it clears the old
    // message, and each text change refills or clears the password.
    connect(m_emailEdit, &StdLineedit::sStdLineeditFocusOut, this, &LoginWindow::onLoginEmailEditFocusOut);
    connect(m_emailEdit, &QLineEdit::textChanged, this, &LoginWindow::onLoginEmailText);
    connect(m_emailEdit, &StdLineedit::sStdLineeditFocusIn, this, &LoginWindow::onLoginEmailEditFocusIn);
    // Enter in the email field shares the password field's slot, so it submits the form too.
    connect(m_emailEdit, &StdLineedit::sEnter, this, &LoginWindow::onLoginPwdEditEnter);
    connect(
        m_ui->loginPwdEdit, &StdLineedit::sStdLineeditFocusOut, this, &LoginWindow::onLoginPwdEditFocusOut);
    connect(m_ui->loginPwdEdit, &StdLineedit::sStdLineeditFocusIn, this, &LoginWindow::onLoginPwdEditFocusIn);
    connect(m_ui->loginPwdEdit, &StdLineedit::sEnter, this, &LoginWindow::onLoginPwdEditEnter);
    connect(&networkManager, &QNetworkAccessManager::finished, this, &LoginWindow::onNetworkFinished);
    // This signal also carries answers to requests made elsewhere on the same User object, so the
    // slot filters by id.
    connect(m_account, &User::sPerformRemoteUrl, this, &LoginWindow::onPerformRemoteUrl);
    // retryLogin() emits this signal when its delay is over; the first attempt calls the slot
    // directly.
    connect(this, &LoginWindow::sBeginNetworkLogin, this, &LoginWindow::onBeginNetworkLogin);
    connect(m_account, &User::sTokenLoginSuccess, this, &LoginWindow::onTokenLoginSuccess);

    loadingWd = new LoadingWd(this);
    loadingWd->hide();

    QComboBox* list = m_ui->loginEmailComboBox;
    // An explicit QListView makes the popup follow the ::item rules of the style sheet. It has to
    // be set before the delegate, because the delegate is installed on the current view.
    list->setView(new QListView(list));
    auto* delegate = new LoginItemDelegate(this);
    list->setItemDelegate(delegate);
    connect(delegate, &LoginItemDelegate::deleteItem, this, &LoginWindow::removeLoginItem);
    list->setStyleSheet(listStyle());
    // Keeps the sheet with its arrow before applyArrowRule() can strip it; that method restores
    // from this copy.
    savedListStyle = list->styleSheet();

    Config* config = Config::instance();
    fillFromStore(false);
    // Another program holds the store's file: the remembered account comes in once it is read.
    if (!config->isReadable())
        config->whenReadable(this, [this] { fillFromStore(true); });
}

// Loads the remember flag, the address list and the remembered account. It may run twice: once
// from the constructor, and again with late set when the store becomes readable.
void LoginWindow::fillFromStore(bool late)
{
    Config* config = Config::instance();
    {
        // Without the blocker, setting the check box would run onRememberCheckToggled() and write
        // the value just read straight back to Config.
        const QSignalBlocker blocker(m_ui->rememberCheck);
        m_ui->rememberCheck->setChecked(config->getMemberRememberLogin());
    }
    QComboBox* list = m_ui->loginEmailComboBox;
    const QString typed = m_emailEdit->text();
    {
        // Clearing and refilling an editable combo box changes its edit text, since the first item
        // added becomes current. The blockers keep onLoginEmailText() from wiping the password
        // meanwhile, and the typed text is put back before they end.
        const QSignalBlocker blockList(list);
        const QSignalBlocker blockEdit(m_emailEdit);
        list->clear();
        list->addItems(Database::instance()->getLoginEmails());
        m_emailEdit->setText(typed);
    }
    applyArrowRule();
    // For example, if the user has begun an address before the store opens, the list is refreshed
    // but both fields stay as they are. With an empty field, the remembered account is filled in
    // even when late.
    if (late && !typed.isEmpty())
        return;
    m_emailEdit->setText(config->getMemberRememberLoginAccount());
    // Set explicitly because the line above emits textChanged only if the text really changes;
    // when it does not, onLoginEmailText() never runs to fill the password.
    m_ui->loginPwdEdit->setText(config->getMemberRememberLoginPwd());
}

// Defined here, where Ui::LoginWindow is a complete type, as the unique_ptr needs to delete it.
// The call in the body runs while m_ui, networkManager and the other members still exist.
LoginWindow::~LoginWindow()
{
    Teardown::detach(this);
}

// Presets the address. A real change passes through onLoginEmailText(), so the password is filled
// if this is the remembered account and cleared otherwise.
void LoginWindow::setEmail(const QString& address)
{
    m_emailEdit->setText(address);
}

// Shows the drop-down arrow while the database has addresses and removes it when there are none.
// Call it after each change to the stored list, since it asks Database and not the combo box.
void LoginWindow::applyArrowRule()
{
    QComboBox* list = m_ui->loginEmailComboBox;
    if (!Database::instance()->getLoginEmails().isEmpty()) {
        list->setStyleSheet(savedListStyle);
        return;
    }
    QString sheet = list->styleSheet();
    // Replaces both uses of the image, the plain arrow and its :on state.
    sheet.replace(QStringLiteral("url(:/image/std_dropdown.png)"), QStringLiteral("none"));
    sheet.replace(QStringLiteral("url(:/image/std_dropup.png)"), QStringLiteral("none"));
    list->setStyleSheet(sheet);
}

// Forgets one address everywhere: in Database, in Config if it is the remembered account, and in
// the visible list.
void LoginWindow::removeLoginItem(const QModelIndex& index)
{
    // Read the text first: once the row is removed, the index no longer refers to this address.
    const QString address = index.data().toString();
    Database::instance()->removeLoginEmail(address);
    Config* config = Config::instance();
    // Cleared before the row goes, because removing the current row can change the edit text and
    // run onLoginEmailText(), which would otherwise still find the old account and its password.
    if (address == config->getMemberRememberLoginAccount()) {
        config->setMemberRememberLoginAccount(QString());
        config->setMemberRememberLoginPwd(QString());
    }
    m_ui->loginEmailComboBox->removeItem(index.row());
    applyArrowRule();
}

// Keeps the password tied to the address. An exact match with the remembered account fills in the
// stored password, and any other text empties the field: deleting one letter of the remembered
// address clears it, typing the letter again restores it.
void LoginWindow::onLoginEmailText(const QString& text)
{
    m_ui->loginEmailComboBox->hidePopup();
    Config* config = Config::instance();
    if (text == config->getMemberRememberLoginAccount())
        m_ui->loginPwdEdit->setText(config->getMemberRememberLoginPwd());
    else
        m_ui->loginPwdEdit->clear();
}

void LoginWindow::onPwdEyeToggle(bool toggled)
{
    m_ui->loginPwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

// The text beside the check box acts as part of it. toggle() emits toggled, so the setting is
// saved by onRememberCheckToggled() just as for a click on the box itself.
void LoginWindow::onRememberBtnClicked()
{
    m_ui->rememberCheck->toggle();
}

void LoginWindow::onRememberCheckToggled(bool bToggled)
{
    Config::instance()->setMemberRememberLogin(bToggled);
}

void LoginWindow::onClose()
{
    reject();
}

// The flag is set before reject(), so that it is in place when the closed window is examined.
void LoginWindow::onLoginForgetBtnClicked()
{
    forgetPwdRequested = true;
    reject();
}

void LoginWindow::onLoginSignupBtnClicked()
{
    signupRequested = true;
    reject();
}

// Checks the address locally and, if remote is set, also asks the service. The return value covers
// the local rules alone; a refusal by the service arrives later in onPerformRemoteUrl().
bool LoginWindow::checkEmail(bool remote)
{
    // simplified() trims the ends, so a field of blanks counts as empty and gets the first
    // message.
    const QString address = m_emailEdit->text().simplified();
    if (address.isEmpty()) {
        m_ui->loginEmailLabel->setText(QStringLiteral("Please enter your email."));
        return false;
    }
    // What is plainly no address is not worth a question to the service.
    if (!CredentialRules::isEmailValid(CredentialRules::cleanEmail(address))) {
        m_ui->loginEmailLabel->setText(QStringLiteral("Please enter a valid email address."));
        return false;
    }
    m_ui->loginEmailLabel->clear();
    if (!remote)
        return true;
    // A newer check overwrites the id, so a late answer about an earlier address is ignored.
    emailCheckId = m_account->performRemoteUrl(
        service().check_email_url, AccountBodies::checkEmail(address, QStringLiteral("reset")), true);
    return true;
}

// Shared by the local password check, a refused login and the final network error, which all
// report in the same label.
void LoginWindow::showPasswordMessage(const QString& message)
{
    m_ui->loginPwdLabel->setText(message);
    m_ui->loginPwdLabel->show();
}

// Hides the previous message before testing, so an old login error does not outlive a password
// that passes. An empty string from passwordMessage() means the password is accepted.
bool LoginWindow::checkPassword()
{
    m_ui->loginPwdLabel->clear();
    m_ui->loginPwdLabel->hide();
    const QString message = CredentialRules::passwordMessage(m_ui->loginPwdEdit->text());
    if (message.isEmpty())
        return true;
    showPasswordMessage(message);
    return false;
}

void LoginWindow::onLoginEmailEditFocusOut()
{
    checkEmail(true);
}

void LoginWindow::onLoginEmailEditFocusIn()
{
    m_ui->loginEmailLabel->clear();
}

void LoginWindow::onLoginPwdEditFocusOut()
{
    checkPassword();
}

void LoginWindow::onLoginPwdEditFocusIn()
{
    m_ui->loginPwdLabel->clear();
    m_ui->loginPwdLabel->hide();
}

void LoginWindow::onLoginPwdEditEnter()
{
    onLoginBtnClicked();
}

// Receives the answer to the email check started by checkEmail(true).
void LoginWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString& response)
{
    qDebug() << "[CallbackId]" << callbackId << " [httpRetcode]" << httperror;
    // Zero means that no check is waiting. Resetting the id below makes each check count once.
    if (emailCheckId == 0 || callbackId != emailCheckId)
        return;
    emailCheckId = 0;
    // A check that fails at HTTP level stays silent, since it is only a hint: it does not stop the
    // user from signing in.
    if (httperror != 200)
        return;
    const AccountReply reply = AccountReply::parse(httperror, response);
    qDebug() << "[Check Email]" << reply.code();
    if (!reply.isRefused())
        return;
    // The message User has for the code is preferred; the service's own text is used when there is
    // none.
    QString message = User::emailErrorCodeMsg(reply.code());
    if (message.isEmpty())
        message = reply.message();
    m_ui->loginEmailLabel->setText(message);
}

// Starts a fresh attempt. The email check comes first and ends the attempt on failure, so the
// password is not examined until the address passes.
void LoginWindow::onLoginBtnClicked()
{
    if (!checkEmail(false) || !checkPassword())
        return;
    const QString address = CredentialRules::cleanEmail(m_emailEdit->text());
    // The password goes exactly as typed: spaces and quotes are part of it.
    const QString password = m_ui->loginPwdEdit->text();
    // Each attempt gets the full number of retries, whatever an earlier one used up.
    retryCount = 0;
    // The overlay is sized at each login to cover the content frame as it is now, and raised above
    // the form's widgets.
    loadingWd->setGeometry(contentFrame()->geometry());
    loadingWd->show();
    loadingWd->raise();
    onBeginNetworkLogin(address, password);
}

// Sends one login request and keeps its credentials for a possible retry and for saving after
// success.
void LoginWindow::onBeginNetworkLogin(const QString& email, const QString& pwd)
{
    signInEmail = email;
    signInPwd = pwd;
    qDebug() << "[URL] login_url: [ARG]" << AccountNetwork::logPath(service().login_url);
    AccountNetwork::send(&networkManager, service().login_url, AccountBodies::login(email, pwd), true);
}

// Separates a request that got no HTTP answer from one that did. This manager carries login
// requests alone, so no id is needed.
void LoginWindow::onNetworkFinished(QNetworkReply* reply)
{
    // The reply must be released here, but not deleted outright, as its own finished signal is
    // still being handled.
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status code means that no HTTP response arrived, as with a failed connection, so trying
    // again makes sense.
    if (!status.isValid()) {
        qDebug() << "QNetworkRequest::HttpStatusCodeAttribute" << status << reply->error();
        retryLogin();
        return;
    }
    // An HTTP error such as 401 still has a body that may explain the refusal, so it is parsed
    // with its real status.
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError" << reply->error();
        handleLoginReply(status.toInt(), AccountNetwork::bodyOf(reply));
        return;
    }
    qDebug() << "[Login] http return header" << reply->rawHeaderList();
    // Any reply without an error is passed on as 200; a 201, for example, is treated the same way.
    handleLoginReply(200, AccountNetwork::bodyOf(reply));
}

// Decides what follows an answer: a transport failure or a missing token is retried, a refusal
// ends the attempt at once with a message, and a token completes it.
void LoginWindow::handleLoginReply(int httpStatus, const QString& body)
{
    const AccountReply reply = AccountReply::parse(httpStatus, body);
    qDebug() << "[Login]" << httpStatus << reply.code();
    if (reply.isTransportFailure()) {
        if (httpStatus == 200)
            qDebug() << "[login] parse json error retry";
        retryLogin();
        return;
    }
    if (reply.isRefused()) {
        retryCount = 0;
        loadingWd->hide();
        showPasswordMessage(reply.message().isEmpty() ? tr("Failed to login.") : reply.message());
        return;
    }
    const QString token = reply.data().value(QStringLiteral("token")).toString();
    if (token.isEmpty()) {
        retryLogin();
        return;
    }
    // The overlay is left showing here; onTokenLoginSuccess() takes it down.
    m_account->setUserToken(token);
    Config* config = Config::instance();
    const bool remember = m_ui->rememberCheck->isChecked();
    // The address is saved in either case. With the box unchecked an empty password is stored,
    // which also erases one remembered earlier. Saved values come from the request sent, not from
    // the fields.
    config->setMemberRememberLoginAccount(signInEmail);
    config->setMemberRememberLogin(remember);
    config->setMemberRememberLoginPwd(remember ? signInPwd : QString());
}

// Repeats the last request after a delay until the retries are used up. If MaxRetries were 2, the
// count would go from 0 to 1 to 2, giving three requests in all before the error is shown.
void LoginWindow::retryLogin()
{
    if (retryCount < AccountNetwork::MaxRetries) {
        ++retryCount;
        // With this as the context object, the timer's call is dropped if the window is destroyed
        // during the delay.
        QTimer::singleShot(
            AccountNetwork::RetryDelayMs, this, [this] { emit sBeginNetworkLogin(signInEmail, signInPwd); });
        return;
    }
    retryCount = 0;
    loadingWd->hide();
    showPasswordMessage(QStringLiteral("Network error. Please try again."));
}

// Ends the attempt once User reports on the token. On failure the window stays open for another
// try.
void LoginWindow::onTokenLoginSuccess(bool bSuccess)
{
    loadingWd->hide();
    if (!bSuccess) {
        AccountSeams::showFailure(tr("Failed to login."), geometry(), this);
        return;
    }
    // User can report while this window is not on screen; the message is then skipped, but the
    // window is closed all the same.
    if (isVisible())
        AccountSeams::showSuccess(tr("Logged in successfully"), geometry(), this, SuccessToastMs);
    close();
}

// Sets the translated texts again when the application's language changes; every other event goes
// to BaseDialog. A text added to the form needs a line here to follow the language.
void LoginWindow::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        BaseDialog::changeEvent(event);
        return;
    }
    m_ui->parseTipsLabel->setText(tr("Login"));
    m_emailEdit->setPlaceholderText(tr("Email"));
    m_ui->loginPwdEdit->setPlaceholderText(tr("Password"));
    m_ui->loginPwdLabel->setText(QStringLiteral("Password must be 6-18 characters."));
    m_ui->rememberBtn->setText(tr("Remember password"));
    m_ui->loginForgetBtn->setText(tr("Forgot password >"));
    m_ui->loginBtn->setText(tr("Login"));
    m_ui->loginSignupBtn->setText(tr("New here? Sign up  >"));
}
