/*
 * Checks an email address and asks the service to send a reset mail to it. Leaving the field
 * starts a check in the background, while the button or Enter starts the reset request. Each kind
 * of request has its own network manager, so the manager that finishes decides which handler gets
 * the reply. Only the reset request shows the overlay and is retried; a failed check is just
 * logged. Reset replies meet in applyResetReply, except those without an HTTP status, which go
 * straight to the retry.
 */
#include "accounts/ui/ForgetpwdWindow.h"
#include "ui_ForgetpwdWindow.h"

#include "accounts/core/AccountBodies.h"
#include "accounts/core/AccountNetwork.h"
#include "accounts/core/AccountReply.h"
#include "accounts/core/AccountServiceConfig.h"
#include "accounts/core/CredentialRules.h"
#include "accounts/ui/AccountSeams.h"
#include "accounts/ui/AccountStyle.h"
#include "common/core/Teardown.h"
#include "common/widgets/LoadingWd.h"

#include <QDebug>
#include <QEvent>
#include <QNetworkReply>
#include <QTimer>

namespace {

// Shorthand for the shared configuration; it is asked at each use, so no copy of the addresses is
// kept here.
const AccountServiceConfig& service()
{
    return AccountServiceConfig::instance();
}

} // namespace

ForgetpwdWindow::ForgetpwdWindow(QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::ForgetpwdWindow>())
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

    m_ui->forgetEmailLabel->clear();
    // Turns off the native macOS focus ring, as the focus border comes from the style sheet below.
    m_ui->forgetEmailEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_ui->widget_5->setStyleSheet(
        m_ui->widget_5->styleSheet() + AccountStyle::primaryButton(QStringLiteral("sendMailBtn")));
    m_ui->forgetEmailEdit->setStyleSheet(m_ui->forgetEmailEdit->styleSheet() + AccountStyle::focusBorder());

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onClose);
    connect(m_ui->signupToLoginBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onToLoginBtn);
    connect(m_ui->sendMailBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onSendMailBtnClicked);
    connect(m_ui->forgetEmailEdit, &StdLineedit::sStdLineeditFocusOut, this,
        &ForgetpwdWindow::onLoginEmailEditFocusOut);
    connect(m_ui->forgetEmailEdit, &StdLineedit::sEnter, this, &ForgetpwdWindow::onLoginEmailEditEnter);
    connect(this, &ForgetpwdWindow::sBeginNetworkLogin, this, &ForgetpwdWindow::onBeginNetworkLogin);

    loadingWd = new LoadingWd(this);
    loadingWd->hide();

    // A reply is recognised by its manager, so a request sent through the wrong one would reach
    // the wrong handler.
    connect(
        &checkManager, &QNetworkAccessManager::finished, this, &ForgetpwdWindow::onNetworkFinishedEmailCheck);
    connect(&resetManager, &QNetworkAccessManager::finished, this,
        &ForgetpwdWindow::onNetworkFinishedEmailForget);

    m_ui->closeBtn->setFixedSize(24, 24);
    m_ui->closeBtn->setStyleSheet(AccountStyle::closeButton());

    // A zero delay runs this once control is back in the event loop, after the constructor has
    // finished. Activating and focusing here directly would come before the window is shown.
    QTimer::singleShot(0, this, [this] {
        activateWindow();
        raise();
        m_ui->forgetEmailEdit->setFocus();
    });
}

ForgetpwdWindow::~ForgetpwdWindow()
{
    Teardown::detach(this);
}

void ForgetpwdWindow::onClose()
{
    reject();
}

void ForgetpwdWindow::onToLoginBtn()
{
    // Set before reject(), because both ways out give the same dialog result and isToLogin() is
    // what tells them apart.
    toLogin = true;
    reject();
}

bool ForgetpwdWindow::checkEmail(bool remote)
{
    const QString address = m_ui->forgetEmailEdit->text();
    if (address.isEmpty()) {
        m_ui->forgetEmailLabel->setText(QStringLiteral("Please enter your email."));
        return false;
    }
    // What is plainly no address is not worth a question to the service.
    if (!CredentialRules::isEmailValid(CredentialRules::cleanEmail(address))) {
        m_ui->forgetEmailLabel->setText(QStringLiteral("Please enter a valid email address."));
        return false;
    }
    // True means only that the local tests passed. The service's answer comes later, to
    // onNetworkFinishedEmailCheck.
    if (remote) {
        const QString url = service().check_email_url;
        // The log gets a fixed text in place of the address.
        qDebug() << "[Forget Password]" << AccountNetwork::logPath(url) << "[Args] email check";
        AccountNetwork::send(
            &checkManager, url, AccountBodies::checkEmail(address, QStringLiteral("reset")), true);
    }
    return true;
}

void ForgetpwdWindow::onLoginEmailEditFocusOut()
{
    // The result is not needed, as any message has already been put in the label.
    checkEmail(true);
}

void ForgetpwdWindow::onLoginEmailEditEnter()
{
    onSendMailBtnClicked();
}

void ForgetpwdWindow::onSendMailBtnClicked()
{
    // A passing check does not clear the label itself, so an old message has to go first.
    m_ui->forgetEmailLabel->clear();
    const QString email = CredentialRules::cleanEmail(m_ui->forgetEmailEdit->text());
    // Local tests only: the reset request that follows brings the service's own verdict on the
    // address.
    if (!checkEmail(false))
        return;
    retryCount = 0;
    loadingWd->setGeometry(contentFrame()->geometry());
    loadingWd->show();
    loadingWd->raise();
    onBeginNetworkLogin(email);
}

void ForgetpwdWindow::onBeginNetworkLogin(const QString& email)
{
    // Retries use this copy, so editing the field meanwhile does not change the address being
    // asked for.
    sentEmail = email;
    const QString url = service().forget_password_email_url;
    qDebug() << "[Forget Password]" << AccountNetwork::logPath(url) << "[Args] reset mail";
    AccountNetwork::send(&resetManager, url, AccountBodies::forgetPassword(email), true);
}

void ForgetpwdWindow::onNetworkFinishedEmailCheck(QNetworkReply* reply)
{
    // The receiver has to release the reply. Deletion waits for the event loop, so the reads below
    // are still valid.
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means that no HTTP response arrived. The check is only a convenience, so it ends
    // here without a message or a retry.
    if (!status.isValid()) {
        qDebug() << "QNetworkRequest::HttpStatusCodeAttribute" << status;
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError" << reply->error();
        return;
    }
    parseEmailCheckReply(AccountNetwork::bodyOf(reply));
}

void ForgetpwdWindow::parseEmailCheckReply(const QString& text)
{
    // Only replies without a network error get this far, so 200 stands in for the real status.
    const AccountReply reply = AccountReply::parse(200, text);
    if (reply.isRefused())
        m_ui->forgetEmailLabel->setText(reply.message());
}

void ForgetpwdWindow::onNetworkFinishedEmailForget(QNetworkReply* reply)
{
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a response there is no body to parse, so the retry is called directly.
    if (!status.isValid()) {
        qDebug() << "QNetworkRequest::HttpStatusCodeAttribute" << status << reply->error();
        retryResetMail();
        return;
    }
    // Qt also reports HTTP statuses such as 404 or 500 as errors. Their body can still hold an
    // answer, so it is parsed with the real status and applyResetReply decides what follows.
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError" << reply->error();
        applyResetReply(AccountReply::parse(status.toInt(), AccountNetwork::bodyOf(reply)));
        return;
    }
    parseResetMailReply(AccountNetwork::bodyOf(reply));
}

void ForgetpwdWindow::parseResetMailReply(const QString& text)
{
    applyResetReply(AccountReply::parse(200, text));
}

void ForgetpwdWindow::applyResetReply(const AccountReply& reply)
{
    qDebug() << "[Forget Password] reply" << reply.code();
    // Comes before the reset of the count, which retryResetMail still needs to know when to stop.
    if (reply.isTransportFailure()) {
        retryResetMail();
        return;
    }
    retryCount = 0;
    loadingWd->hide();
    if (reply.isRefused()) {
        m_ui->forgetEmailLabel->setText(reply.message().isEmpty()
                ? QStringLiteral("Something went wrong. Please try again.")
                : reply.message());
        return;
    }
    // The window stays open after success, so the user can send again or return to the sign-in
    // window.
    AccountSeams::showSuccess(tr("Please check your inbox/spam to reset password."), geometry(), this, 0);
}

void ForgetpwdWindow::retryResetMail()
{
    // With a limit of 3, for example, three repeats follow the first request before the message
    // below appears.
    if (retryCount < AccountNetwork::MaxRetries) {
        ++retryCount;
        // Goes through the signal to onBeginNetworkLogin, which stores sentEmail again unchanged;
        // a destroyed window cancels the call.
        QTimer::singleShot(
            AccountNetwork::RetryDelayMs, this, [this] { emit sBeginNetworkLogin(sentEmail); });
        return;
    }
    retryCount = 0;
    loadingWd->hide();
    m_ui->forgetEmailLabel->setText(QStringLiteral("Network error. Please try again."));
}

void ForgetpwdWindow::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        BaseDialog::changeEvent(event);
        return;
    }
    // Only fixed texts are renewed; the address typed and the message label stay as they are.
    m_ui->parseTipsLabel->setText(tr("Forget Password"));
    m_ui->forgetEmailEdit->setPlaceholderText(tr(" Please enter your registered Email"));
    m_ui->sendMailBtn->setText(tr("Send Email"));
    m_ui->signupToLoginBtn->setText(tr(" Return to Login"));
    m_ui->loginEmailLabel_3->setText(
        tr("Don't worry. We will send an email to help\nyou reset your password."));
}
