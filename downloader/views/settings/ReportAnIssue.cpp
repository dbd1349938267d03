/*
 * Collects the details of a failed download in a dialog and posts them as a form. The setters fill
 * in the error, address, format and quality and redraw the summary. A submit checks the e-mail,
 * sendReport() posts what formBody() builds, and onNetworkFinished() shows the outcome and makes
 * the dialog usable again. The country and city are shared by all dialogs and guarded by a mutex,
 * since the lookup that sets them may finish on another thread.
 */
#include "downloader/views/settings/ReportAnIssue.h"

#include "accounts/UserManager.h"
#include "common/core/Teardown.h"
#include "common/widgets/AutoCloseMessageBox.h"
#include "common/widgets/KitServices.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/AppState.h"
#include "downloader/app/AppTheme.h"
#include "downloader/app/AppUrl.h"
#include "downloader/app/UrlTools.h"
#include "downloader/app/services/CountryCity.h"
#include "downloader/storage/LibraryItem.h"
#include "downloader/views/downloading/DownloadingOperateWd.h"
#include "ui_ReportAnIssue.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrl>
#include <QUrlQuery>

namespace {

// One mutex covers both strings, so a reader cannot get the country of one lookup with the city of
// another.
struct LocationPair
{
    QMutex mutex;
    QString country;
    QString city;
};

// Created on first use, which C++ makes safe between threads, and kept until the program ends.
LocationPair& locationPair()
{
    static LocationPair pair;
    return pair;
}

// Indented JSON puts spaces between its parts, and simplified() then folds each run of white
// space, line breaks included, into one space: a single member a of 1 becomes { "a": 1 }.
QString oneLine(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)).simplified();
}

} // namespace

ReportAnIssue::ReportAnIssue(QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::ReportAnIssue>())
{
    setKeyCloseEnabled(true);
    setCaptionVisible(false);
    setMovable(true);
    setCaptionHeight(60);
    m_ui->setupUi(contentFrame());
    fitToContent();
    setBorderRadius(16);

    m_quality = 0;
    m_format.clear();
    refreshInfo();
    m_ui->reportAnIssure_errorLabel->clear();
    m_ui->spinner->hide();
    // Started once while hidden. After that a submit only shows it, and the end of the sending
    // hides it.
    m_ui->spinner->start();
    // Filled before textChanged is connected, so onSearchEditChanged() does not run for it; the
    // button's first state is set at the end of the constructor.
    m_ui->emailLineEdit->setText(AppState::instance().email);
    setSubmitLook(false);

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ReportAnIssue::onCloseBtnClicked);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &ReportAnIssue::onCloseBtnClicked);
    connect(m_ui->submitBtn, &QPushButton::clicked, this, &ReportAnIssue::onSubmitBtnClicked);
    connect(m_ui->emailLineEdit, &QLineEdit::textChanged, this, &ReportAnIssue::onSearchEditChanged);
    // The manager belongs to this dialog and posts nothing but reports, so each finished reply is
    // the answer to a report and sendReport() need not keep it.
    connect(&m_manager, &QNetworkAccessManager::finished, this, &ReportAnIssue::onNetworkFinished);

    if (UserManager::Instance()->getUserEmail().isEmpty()) {
        m_ui->submitBtn->setEnabled(false);
    } else {
        setSubmitLook(true);
        m_ui->submitBtn->setEnabled(true);
    }
}

ReportAnIssue::~ReportAnIssue()
{
    Teardown::detach(this);
}

QPair<QString, QString> ReportAnIssue::location()
{
    LocationPair& pair = locationPair();
    QMutexLocker lock(&pair.mutex);
    // The copies are made before the lock is released, so the caller can use them without it.
    return {pair.country, pair.city};
}

void ReportAnIssue::setLocation(const QString& country, const QString& city)
{
    LocationPair& pair = locationPair();
    QMutexLocker lock(&pair.mutex);
    pair.country = country;
    pair.city = city;
}

void ReportAnIssue::startLocationLookup()
{
    runLocationLookup([](const QString& country, const QString& city) {
        // The pair has its own lock and can be set from whichever thread this runs on. The account
        // client has none here to rely on, so its call is queued with copies of both strings.
        setLocation(country, city);
        // The account client lives on the GUI thread; it learns the place there.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [country, city] { UserManager::Instance()->setCountryCity(country, city); }, Qt::QueuedConnection);
    });
}

void ReportAnIssue::installAsReportHook()
{
    // The hook captures nothing and makes a new dialog for each report. Without an item the format
    // stays empty and the quality 0.
    DownloadingOperateWd::setReportHook([](int code, const QString& link, const LibraryItemPtr& item) {
        ReportAnIssue dialog(nullptr);
        dialog.setErrorInfo(code, link);
        if (item) {
            dialog.setFormatText(item->format);
            dialog.setQuality(item->quality);
        }
        if (QWidget* main = KitServices::mainWindow()) {
            const QRect area = main->geometry();
            // Centred on the main window but 34 pixels higher. For a window at 100, 100 of 1000 by
            // 700 and a dialog of 500 by 400, the centre is 599, 449 and the dialog goes to 349,
            // 215.
            dialog.move(area.center().x() - dialog.width() / 2, area.center().y() - 34 - dialog.height() / 2);
        }
        // Blocks until the dialog is closed, which lets it live on the stack.
        dialog.exec();
    });
}

QString ReportAnIssue::productLine() const
{
    const AppState& state = AppState::instance();
    // Started by hand, nobody told the product and version: the downloader's own stand in, and
    // what is still unknown is left out rather than shown as an empty field.
    QStringList parts{state.product.isEmpty() ? AppInfo::instance()->appName() : state.product,
        AppUrl::instance()->argPlatformNameWin(),
        state.version.isEmpty() ? AppInfo::instance()->version() : state.version};
    // A null string equals an empty one in Qt, so this drops both kinds. Without it an empty
    // middle part would leave two spaces in the line.
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

QString ReportAnIssue::infoText() const
{
    QStringList lines{QStringLiteral("Product: ") + productLine(),
        QStringLiteral("Os Version: ") + QSysInfo::prettyProductName(),
        QStringLiteral("ErrorCode: ") + QString::number(m_errorCode), QStringLiteral("Url: ") + m_url,
        QStringLiteral("Format: ") + m_format, QStringLiteral("Quality: ") + QString::number(m_quality)};
    const QPair<QString, QString> place = location();
    // The place is shown only when both halves are known; a country without a city adds neither
    // line. formBody() sends both fields in any case, empty if need be.
    if (!place.first.isEmpty() && !place.second.isEmpty()) {
        lines.append(QStringLiteral("Country: ") + place.first);
        lines.append(QStringLiteral("City: ") + place.second);
    }
    return lines.join(QLatin1Char('\n'));
}

// The whole text is built anew from the members, so the setters can be called in any order.
void ReportAnIssue::refreshInfo()
{
    m_ui->label->setText(infoText());
}

void ReportAnIssue::setErrorInfo(int errorCode, const QString& url)
{
    m_errorCode = errorCode;
    m_url = url;
    refreshInfo();
}

void ReportAnIssue::setFormatText(const QString& format)
{
    m_format = format;
    refreshInfo();
}

void ReportAnIssue::setQuality(int quality)
{
    m_quality = quality;
    refreshInfo();
}

// Changes the look only; callers enable or disable the button themselves. In the accent sheet the
// first argument is the background and the second the text colour, though %2 stands first.
void ReportAnIssue::setSubmitLook(bool accent)
{
    if (accent)
        m_ui->submitBtn->setStyleSheet(
            QStringLiteral("font-size: 14px;  color: %2; background: %1; border-radius: 8px; ")
                .arg(QStringLiteral("rgba(185, 125, 255, 1)"), AppTheme::instance()->appButtonText()));
    else
        m_ui->submitBtn->setStyleSheet(
            QStringLiteral("font-size: 14px;  color: %1; border-radius: 8px;border: 1px solid #C5C5C5; ")
                .arg(QStringLiteral("#9C9C9C")));
}

// The pattern is anchored at both ends, so spaces around the address fail. Two dots in a row
// before the "@" fail too, as does a domain without a dot. It is compiled once, on the first call.
bool ReportAnIssue::isValidEmail(const QString& email)
{
    // Letters, digits and CJK ideographs before the "@", with dots, plus signs, hyphens and
    // underscores between them; after it a label and at least one more, each after a dot.
    static const QRegularExpression pattern(QStringLiteral(
        "^[A-Za-z0-9\\x{4e00}-\\x{9fa5}_+\\-]+(\\.[A-Za-z0-9\\x{4e00}-\\x{9fa5}_+\\-]+)*@[A-Za-z0-9_\\-]+(\\.[A-Za-z0-9_\\-]+)+$"));
    return pattern.match(email).hasMatch();
}

QByteArray ReportAnIssue::formBody() const
{
    const QJsonObject system{{QStringLiteral("Product"), productLine()},
        {QStringLiteral("Os Version"), QSysInfo::prettyProductName()}, {QStringLiteral("ErrorCode"), m_errorCode},
        {QStringLiteral("Url"), m_url}};
    const QPair<QString, QString> place = location();
    // The description and e-mail are read from the widgets at the time of the call, the rest from
    // the members and the shared location.
    const QList<QPair<QString, QString>> fields{{QStringLiteral("system_info"), oneLine(system)},
        {QStringLiteral("description"), m_ui->questionTextEdit->toPlainText()},
        {QStringLiteral("email"), m_ui->emailLineEdit->text()}, {QStringLiteral("format"), m_format},
        {QStringLiteral("quality"), QString::number(m_quality)}, {QStringLiteral("Country"), place.first},
        {QStringLiteral("City"), place.second}};
    // Every value is percent-encoded whole, so "&", "=", "+" and "%" in an address or a
    // description reach the service as they were typed.
    QUrlQuery query;
    // The encoding comes first because QUrlQuery leaves some of these signs as they are. A value
    // a+b&c goes in as a%2Bb%26c and stays so in the fully encoded result, which is plain ASCII.
    for (const auto& field : fields)
        query.addQueryItem(field.first, QString::fromLatin1(QUrl::toPercentEncoding(field.second)));
    return query.toString(QUrl::FullyEncoded).toLatin1();
}

void ReportAnIssue::onCloseBtnClicked()
{
    close();
}

void ReportAnIssue::onSubmitBtnClicked()
{
    m_ui->reportAnIssure_errorLabel->clear();
    const QString email = m_ui->emailLineEdit->text();
    if (email.isEmpty()) {
        m_ui->reportAnIssure_errorLabel->setText(tr("Email can't be empty."));
        return;
    }
    if (!isValidEmail(email)) {
        m_ui->reportAnIssure_errorLabel->setText(tr("Please enter a valid email address."));
        return;
    }
    // Enabled again by onNetworkFinished(), or by sendReport() when there is no address to post
    // to.
    m_ui->submitBtn->setEnabled(false);
    m_ui->spinner->show();
    m_ui->spinner->raise();
    sendReport();
}

void ReportAnIssue::sendReport()
{
    const QString address = AppUrl::instance()->addFeedback();
    // Strict parsing makes a malformed address invalid instead of repairing it, so the check below
    // can catch it.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || !isUrl(address)) {
        // Nothing can be sent; the dialog is usable again rather than left waiting for ever.
        qDebug() << "[ReportAnIssue] no feedback address";
        m_ui->spinner->hide();
        m_ui->submitBtn->setEnabled(true);
        m_ui->reportAnIssure_errorLabel->setText(tr("Network error. Please try again."));
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A transfer that stalls for 30 seconds is aborted and ends as an error in
    // onNetworkFinished(), so the spinner does not turn for ever.
    request.setTransferTimeout(30000);
    m_manager.post(request, formBody());
}

void ReportAnIssue::onNetworkFinished(QNetworkReply* reply)
{
    // The deletion waits for the event loop, so the reply can still be read below, and every path
    // through the method frees it.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        m_ui->reportAnIssure_errorLabel->setText(tr("Network error. Please try again."));
    } else {
        const QString text = QString::fromUtf8(reply->readAll()).trimmed();
        qDebug().noquote() << "[Json]:" << text;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
        if (text.isEmpty() || error.error != QJsonParseError::NoError || !document.isObject()) {
            // An answer that says nothing leaves the report undecided; the user may send it again.
            m_ui->reportAnIssure_errorLabel->setText(tr("Network error. Please try again."));
        } else {
            // The answer holds an object "code" with the texts "error" and "msg". A missing member
            // reads as an empty string, which does not count as success.
            const QJsonObject code = document.object().value(QStringLiteral("code")).toObject();
            const QString result = code.value(QStringLiteral("error")).toString();
            if (result == QLatin1String("00000")) {
                m_ui->spinner->hide();
                AutoCloseMessageBox::showMessage(tr("Success"), geometry(), this, 0, 0, false, true);
            } else {
                // The service's reason, shown as text.
                m_ui->reportAnIssure_errorLabel->setText(code.value(QStringLiteral("msg")).toString());
            }
        }
    }
    // All outcomes end here, so a failed report can be sent again with the fields as they are.
    m_ui->spinner->hide();
    m_ui->submitBtn->setEnabled(true);
}

// The first character typed into an empty field enables and accents the button, and deleting the
// last one undoes both. The form of the address is checked only on submit.
void ReportAnIssue::onSearchEditChanged(QString text)
{
    if (!m_ui->submitBtn->isEnabled()) {
        m_ui->submitBtn->setEnabled(true);
        setSubmitLook(true);
    }
    if (text.isEmpty()) {
        setSubmitLook(false);
        m_ui->submitBtn->setEnabled(false);
    }
}

void ReportAnIssue::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() resets both labels to the form's texts, so their contents are carried
        // across. The error stays in the language it was set in until the next submit.
        const QString info = m_ui->label->text();
        const QString error = m_ui->reportAnIssure_errorLabel->text();
        m_ui->retranslateUi(contentFrame());
        m_ui->label->setText(info);
        m_ui->reportAnIssure_errorLabel->setText(error);
        return;
    }
    BaseDialog::changeEvent(event);
}
