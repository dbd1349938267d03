/*
 * Asks for a new email address and the password, checks them locally and posts the change to the
 * account service. Leaving the address field also sends a separate check, whose answer can only
 * put a message under that field. The change itself runs under a loading overlay that stays up
 * through its retries and also blocks a second submit. Each attempt goes through
 * onBeginNetworkLogin(), which stores the address and token that a retry uses again. Missing,
 * failed or unreadable answers are retried, while a refusal by the service is shown at once.
 */
#include "downloader/views/settings/ChangeEmailWindow.h"

#include "accounts/UserManager.h"
#include "common/core/JsonText.h"
#include "common/core/ReplySizeLimit.h"
#include "common/core/ServiceAddress.h"
#include "common/core/Teardown.h"
#include "common/widgets/AutoCloseMessageBox.h"
#include "common/widgets/LoadingWd.h"
#include "downloader/app/AppUrl.h"
#include "downloader/storage/Config.h"
#include "ui_ChangeEmailWindow.h"

#include <QDebug>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// Compared as text: a number 0 in the reply would not match, since toString() gives an empty
// string for it.
const QString kSuccess = QStringLiteral("00000");

// Returns the reply's inner "code" object, empty if it is missing. isObject tells that case from a
// text that is no JSON object: {} sets it to true, [] to false, and both return an empty object.
QJsonObject replyCode(const QString& text, bool* isObject = nullptr)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (isObject)
        *isObject = error.error == QJsonParseError::NoError && document.isObject();
    return document.object().value(QStringLiteral("code")).toObject();
}

} // namespace

ChangeEmailWindow::ChangeEmailWindow(QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::ChangeEmailWindow>())
{
    setWindowFlags(windowFlags() | Qt::Popup);
    setKeyCloseEnabled(true);
    setCaptionVisible(false);
    setMovable(true);
    setCaptionHeight(70);
    m_ui->setupUi(contentFrame());
    fitToContent();
    setCaptionTitle(tr("Login"));
    setBorderRadius(16);
    // Clears whatever text the form gave the three message labels.
    clearMessages();

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ChangeEmailWindow::onClose);
    connect(m_ui->changeNewEmailEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &ChangeEmailWindow::onChangeNewEmailEditFocusOut);
    connect(m_ui->changePwdEdit, &StdLineedit::sStdLineeditFocusOut, this, &ChangeEmailWindow::onChangePwdEditFocusOut);
    connect(m_ui->changeNewEmailEdit, &StdLineedit::sStdLineeditFocusIn, this,
            &ChangeEmailWindow::onChangeNewEmailEditFocusIn);
    connect(m_ui->changePwdEdit, &StdLineedit::sStdLineeditFocusIn, this, &ChangeEmailWindow::onChangePwdEditFocusIn);
    connect(m_ui->changeNewEmailEdit, &StdLineedit::sEnter, this, &ChangeEmailWindow::onChangeNewEmailEditEnter);
    connect(m_ui->changePwdEdit, &StdLineedit::sEnter, this, &ChangeEmailWindow::onChangePwdEditEnter);
    connect(m_ui->loginPwdEye, &QPushButton::toggled, this, &ChangeEmailWindow::onPwdEyeToggle);
    connect(m_ui->submitBtn, &QPushButton::clicked, this, &ChangeEmailWindow::onSubmitBtnClicked);
    // The signal carries only address and password; the token comes from m_token, which the first
    // attempt stored.
    connect(this, &ChangeEmailWindow::sBeginNetworkLogin, this,
            [this](const QString& email, const QString& password) { onBeginNetworkLogin(email, password, m_token); });
    // One manager for each kind of request, so the finished signal alone tells which answer has
    // come.
    connect(&m_checkManager, &QNetworkAccessManager::finished, this, &ChangeEmailWindow::onNetworkFinishedEmailCheck);
    connect(&m_changeManager, &QNetworkAccessManager::finished, this, &ChangeEmailWindow::onNetworkFinishedEmailChange);

    m_ui->loginPwdEye->setNormalPixmap(QPixmap(QStringLiteral(":/image/pwd_normal@2x.png")));
    m_ui->loginPwdEye->setHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_normal_active@2x.png")));
    m_ui->loginPwdEye->setCheckedPixmap(QPixmap(QStringLiteral(":/image/pwd_open@2x.png")));
    m_ui->loginPwdEye->setCheckedHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_open_active@2x.png")));
    m_ui->loginPwdEye->hide();

    // The account's own state first; the settings store keeps what the last sign-in left.
    User* user = UserManager::Instance();
    // Holds the present address only until a submit; from then on m_email is the new one.
    m_email = user->isLogin() ? user->getUserEmail() : Config::instance()->getAccountEmail();
    m_ui->changeEmailEdit->setText(m_email);

    m_ui->submitBtn->setStyleSheet(
        QStringLiteral("QPushButton { border: 0; background: %1;border-radius: 4px; font-size: 16px; color: white; "
                       "}QPushButton:hover { background: %2 }")
            .arg(QStringLiteral("rgba(185, 125, 255, 1)"), QStringLiteral("rgba(185, 125, 255, 0.7)")));
    // The casts give the braced list one common pointer type. The focus rule is appended, so the
    // style from the form stays.
    for (QLineEdit* edit : {m_ui->changeEmailEdit, static_cast<QLineEdit*>(m_ui->changeNewEmailEdit),
                            static_cast<QLineEdit*>(m_ui->changePwdEdit)})
        edit->setStyleSheet(edit->styleSheet()
                            + QStringLiteral("QLineEdit:focus { border: 1px solid %1; }")
                                  .arg(QStringLiteral("rgba(185, 125, 255, 1)")));
    m_loading = new LoadingWd(this);
    m_loading->hide();
}

ChangeEmailWindow::~ChangeEmailWindow()
{
    Teardown::detach(this);
}

bool ChangeEmailWindow::isLoading() const
{
    return m_loading->isVisible();
}

QString ChangeEmailWindow::normalised(const QString& text)
{
    // Outer blanks go, inner runs shrink to one blank, and then the quotes are dropped: '  a   "b"
    // ' becomes 'a b'.
    QString result = text.simplified();
    result.remove(QLatin1Char('"'));
    return result;
}

void ChangeEmailWindow::clearMessages()
{
    m_ui->changeEmailLabel->clear();
    m_ui->changeNewEmailLabel->clear();
    m_ui->changePwdLabel->clear();
}

void ChangeEmailWindow::onClose()
{
    reject();
}

void ChangeEmailWindow::onToLoginBtnClicked()
{
    // Set before reject(), so that code reacting to the closing can already read it.
    m_toLogin = true;
    reject();
}

void ChangeEmailWindow::onPwdEyeToggle(bool toggled)
{
    m_ui->changePwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

// False means that nothing was sent and no finished signal will follow, so the caller has to clean
// up itself. True means only that the request is on its way; later failures reach the manager's
// finished handler.
bool ChangeEmailWindow::post(QNetworkAccessManager& manager, const QString& address, const QByteArray& body)
{
    // In strict mode a malformed address gives an invalid URL instead of a repaired one.
    const QUrl url(address, QUrl::StrictMode);
    if (!ServiceAddress::isTrusted(url)) {
        // Account data go only to an https service (or one on this machine).
        qDebug().noquote() << "[Change email] refused: the service address is not an https address";
        return false;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // A request that stalls this long is aborted and ends in the finished handler as an error.
    request.setTransferTimeout(RequestTimeoutMs);
    // Redirects are followed, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // An answer far past any account reply is cut off and fails like a network error.
    ReplySizeLimit::apply(manager.post(request, body));
    return true;
}

// Only an empty field fails here. With sendCheck the text is also sent to the service, but the
// result does not wait for the answer, which arrives in processResponseEmailCheck().
bool ChangeEmailWindow::checkNewEmail(bool sendCheck)
{
    const QString email = m_ui->changeNewEmailEdit->text();
    if (email.isEmpty()) {
        m_ui->changeNewEmailLabel->setText(QStringLiteral("Please enter your email."));
        return false;
    }
    if (sendCheck) {
        const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("action"), QStringLiteral("store")},
                                                  {QStringLiteral("email"), email},
                                                  {QStringLiteral("site"), AppUrl::instance()->argSite()}})
                                    .toJson();
        const QString address = AppUrl::instance()->checkEmail();
        // The query is left out of the log.
        qDebug().noquote() << "[Check email]" << QUrl(address).toString(QUrl::RemoveQuery);
        // The result is not needed: no overlay is up, and the check does not hold back a submit.
        post(m_checkManager, address, body);
    }
    return true;
}

bool ChangeEmailWindow::checkPassword()
{
    const int length = m_ui->changePwdEdit->text().size();
    if (length == 0) {
        m_ui->changePwdLabel->setText(QStringLiteral("Please enter your password."));
        return false;
    }
    // Both ends are allowed: 6 and 18 characters pass, 5 and 19 do not.
    if (length < 6 || length > 18) {
        m_ui->changePwdLabel->setText(QStringLiteral("Password must be 6-18 characters."));
        return false;
    }
    return true;
}

void ChangeEmailWindow::onSubmitBtnClicked()
{
    // The overlay also stays up between retries, so neither the button nor Enter can start a
    // second change meanwhile.
    if (m_loading->isVisible())
        return;
    clearMessages();
    // The password goes as typed: the service compares it with what the user set.
    const QString password = m_ui->changePwdEdit->text();
    const QString email = normalised(m_ui->changeNewEmailEdit->text());
    // Only the local check, without a request. It returns before the password check, so one
    // message appears at a time.
    if (!checkNewEmail(false))
        return;
    if (!checkPassword())
        return;
    // Kept because a retry sends it again; cleared once the change has succeeded.
    m_password = password;
    User* user = UserManager::Instance();
    const QString token = user->isLogin() ? user->getUserToken() : Config::instance()->getAccountToken();
    // Every submit starts with the full number of retries.
    m_retryCount = 0;
    onBeginNetworkLogin(email, password, token);
}

// Runs for the first attempt and for each retry. The arguments are copies, so a retry can pass in
// the very members that are assigned here.
void ChangeEmailWindow::onBeginNetworkLogin(QString email, QString pwd, QString token)
{
    m_email = email;
    m_token = token;
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("email"), email},
                                              {QStringLiteral("password"), pwd}, {QStringLiteral("token"), token}})
                                .toJson();
    // Measured at each attempt, so the overlay fits the present size of the content.
    m_loading->setGeometry(contentFrame()->geometry());
    m_loading->show();
    m_loading->raise();
    const QString address = AppUrl::instance()->changeEmail();
    qDebug().noquote() << "[Change email]" << QUrl(address).toString(QUrl::RemoveQuery);
    // A refused address brings no finished signal and would be refused again, so the overlay is
    // removed here and no retry is made.
    if (!post(m_changeManager, address, body)) {
        m_loading->hide();
        m_ui->changePwdLabel->setText(QStringLiteral("Network error. Please try again."));
    }
}

void ChangeEmailWindow::onChangeEmailEditFocusOut()
{
}

void ChangeEmailWindow::onChangeNewEmailEditFocusOut()
{
    // Each time the focus leaves a filled field, a new check goes out.
    checkNewEmail(true);
}

void ChangeEmailWindow::onChangePwdEditFocusOut()
{
    checkPassword();
}

void ChangeEmailWindow::onChangeNewEmailEditFocusIn()
{
    m_ui->changeNewEmailLabel->clear();
}

void ChangeEmailWindow::onChangePwdEditFocusIn()
{
    m_ui->changePwdLabel->clear();
}

void ChangeEmailWindow::onChangeNewEmailEditEnter()
{
    onSubmitBtnClicked();
}

void ChangeEmailWindow::onChangePwdEditEnter()
{
    onSubmitBtnClicked();
}

void ChangeEmailWindow::onNetworkFinishedEmailCheck(QNetworkReply* reply)
{
    // The receiver has to delete the reply; deleteLater() leaves it usable for the rest of this
    // handler.
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status no HTTP answer came, as with a lost connection. A failed check is only
    // logged, since the submit gets its own answer.
    if (!status.isValid()) {
        qDebug() << "QNetworkRequest::HttpStatusCodeAttribute" << status;
        return;
    }
    // Qt reports 4xx and 5xx answers as errors too, so their bodies are not read.
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError" << reply->error();
        return;
    }
    processResponseEmailCheck(QString::fromUtf8(ReplySizeLimit::body(reply)));
}

void ChangeEmailWindow::processResponseEmailCheck(const QString& text)
{
    qDebug().noquote() << "processResponseEmailCheck" << text;
    bool isObject = false;
    const QJsonObject code = replyCode(text, &isObject);
    // An answer that is no JSON object says nothing about the address; the change is not retried
    // for it, since nobody asked for one.
    if (!isObject)
        return;
    const QString error = code.value(QStringLiteral("error")).toString();
    if (error == kSuccess)
        return;
    // The text for a known error code comes first; the service's own msg fills in when there is
    // none.
    QString message = User::emailErrorCodeMsg(error);
    if (message.isEmpty())
        message = code.value(QStringLiteral("msg")).toString();
    m_ui->changeNewEmailLabel->setText(message);
}

void ChangeEmailWindow::onNetworkFinishedEmailChange(QNetworkReply* reply)
{
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The same tests as for the check, but here each failure leads to a retry, because the user is
    // waiting under the overlay.
    if (!status.isValid()) {
        qDebug() << "QNetworkRequest::HttpStatusCodeAttribute" << status;
        retryEmailChange();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError" << reply->error();
        retryEmailChange();
        return;
    }
    processResponseEmailChange(QString::fromUtf8(ReplySizeLimit::body(reply)));
}

void ChangeEmailWindow::processResponseEmailChange(const QString& text)
{
    qDebug().noquote() << "processResponseEmailChange" << text;
    bool isObject = false;
    const QJsonObject code = replyCode(text, &isObject);
    // An answer that cannot be read does not tell whether the change was made, so it counts as a
    // failed attempt.
    if (!isObject) {
        retryEmailChange();
        return;
    }
    // The service has given its decision, so asking again would not help: its message is shown and
    // the user may submit anew.
    if (code.value(QStringLiteral("error")).toString() != kSuccess) {
        m_retryCount = 0;
        m_loading->hide();
        m_ui->changePwdLabel->setText(code.value(QStringLiteral("msg")).toString());
        return;
    }
    m_password.clear();
    UserManager::Instance()->tryLogin();
    m_loading->hide();
    // m_email is the new address by now, stored when the attempt began.
    Config::instance()->setMemberRememberLoginAccount(m_email);
    AutoCloseMessageBox::showMessage(tr("Your email has been changed."), geometry(), this, 0, 0, false, true);
    close();
}

// Either ends the attempts with a message or plans the next one. The overlay is removed only in
// the first case.
void ChangeEmailWindow::retryEmailChange()
{
    if (m_retryCount > MaxRetries) {
        m_retryCount = 0;
        m_loading->hide();
        m_ui->changePwdLabel->setText(QStringLiteral("Network error. Please try again."));
        return;
    }
    ++m_retryCount;
    // The timer is bound to this window and is dropped if the window is destroyed first. Address
    // and password are read when it fires.
    QTimer::singleShot(RetryDelayMs, this, [this] { emit sBeginNetworkLogin(m_email, m_password); });
}

void ChangeEmailWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Sets the form's texts anew, after which the messages are cleared and both checks run
        // again. For a filled address field that sends another request.
        m_ui->retranslateUi(contentFrame());
        clearMessages();
        checkPassword();
        checkNewEmail(true);
        return;
    }
    BaseDialog::changeEvent(event);
}

void ChangeEmailWindow::resizeEvent(QResizeEvent* event)
{
    BaseDialog::resizeEvent(event);
    // Keeps the button's right edge 55 pixels from the window's: a width of 600 and a 24 pixel
    // button give x = 521.
    if (m_ui)
        m_ui->closeBtn->move(width() - m_ui->closeBtn->width() - 55, 20);
}
