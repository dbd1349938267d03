// The issue report against a loopback feedback service: the information shown, the e-mail rule,
// the exact form fields, and the dialog after an accepted, a refused and an unanswered report.

#include "accounts/UserManager.h"
#include "common/core/DeploymentSettings.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/AppState.h"
#include "downloader/app/AppUrl.h"
#include "downloader/app/EditionResources.h"
#include "downloader/storage/Config.h"
#include "downloader/views/settings/ReportAnIssue.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QUrlQuery>
#include <QtTest>

namespace {

// Builds the feedback service's reply, an object "code" holding "error" and "msg". With "00000"
// the report counts as accepted; with another value the "msg" text is what the dialog has to show.
QByteArray answer(const QString& error, const QString& message = QString())
{
    return QJsonDocument(QJsonObject{{QStringLiteral("code"),
                             QJsonObject{{QStringLiteral("error"), error}, {QStringLiteral("msg"), message}}}})
        .toJson();
}

// The posted form, name by name, decoded.
QList<QPair<QString, QString>> fieldsOf(const QByteArray& body)
{
    // A list of pairs keeps the order of the fields and would keep a repeated name. The
    // exact-fields test compares both, which a map could not do.
    QList<QPair<QString, QString>> fields;
    // Splitting comes before decoding, so an "&" or "=" inside a value, still encoded at this
    // point, does not cut it in two.
    for (const QByteArray& pair : body.split('&')) {
        // The first "=" ends the name: in "quality=1080" it is at 7, so the name is the first 7
        // characters and the value starts at 8.
        const int eq = pair.indexOf('=');
        // fromPercentEncoding leaves "+" alone. A space sent as "+" would come back as a plus sign
        // and fail the compare, so spaces have to be sent as %20.
        fields.append({QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(eq))),
            QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(eq + 1)))});
    }
    return fields;
}

} // namespace

// The tests share more than the server: AppState, UserManager and the place kept by ReportAnIssue
// are state of the whole process. init resets the place, and a test that changes one of the
// others, or the backend, restores it itself.
class TestReportAnIssue : public QObject
{
    Q_OBJECT

private:
    FakeHttpServer m_server;

    // Writes the deployment file, names it in the environment and reloads, in that order. The
    // place lookup stays on the fake server whichever base is given, so a dead feedback service
    // does not also change where the lookup goes.
    void useBackend(const QString& base)
    {
        const QString path = QDir::home().filePath(QStringLiteral("deployment.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("downloaderBackend"), base},
                                     {QStringLiteral("geoIpService"), QString(m_server.baseUrl().toString() + QStringLiteral("/geo"))}})
                       .toJson());
        file.close();
        qputenv("HARLUNE_DEPLOYMENT_FILE", QFile::encodeName(path));
        DeploymentSettings::reload();
    }

    // Finds a widget of the dialog by type and object name. The result is null if either differs,
    // so the names used in the tests have to follow those in the dialog.
    template <typename T>
    static T* child(ReportAnIssue& dialog, const char* name)
    {
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }

    static QString error(ReportAnIssue& dialog) { return child<QLabel>(dialog, "reportAnIssure_errorLabel")->text(); }
    static QPushButton* submit(ReportAnIssue& dialog) { return child<QPushButton>(dialog, "submitBtn"); }

    // The path is the one initTestCase stores under addFeedback. Place lookups also reach this
    // server and are left out here.
    QList<FakeHttpServer::Request> reports() const
    {
        QList<FakeHttpServer::Request> found;
        for (const FakeHttpServer::Request& request : m_server.requests())
            if (request.path == "/api/feedback/add")
                found.append(request);
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        // Needs the server to be listening already, because both addresses in the deployment file
        // are built from its base address.
        useBackend(m_server.baseUrl().toString());
        // The platform word sits between product and version, which gives "Harlune Linux 1.2.3"
        // with the values set below.
        urlJson() = QJsonObject{{QStringLiteral("addFeedback"), QStringLiteral("/api/feedback/add")},
            {QStringLiteral("argPlatformNameWin"), QStringLiteral("Linux")}};
        AppState::instance().product = QStringLiteral("Harlune");
        AppState::instance().version = QStringLiteral("1.2.3");
        AppState::instance().email = QStringLiteral("me@example.test");
        // The account and AppState hold the same address, the one a new dialog is expected to have
        // in its e-mail field.
        UserManager::Instance()->updateData(QJsonObject{{QStringLiteral("token"), QStringLiteral("t")},
            {QStringLiteral("email"), QStringLiteral("me@example.test")}, {QStringLiteral("id"), 7}});
        UserManager::Instance()->updateData2(false);
    }

    void init()
    {
        m_server.clearRequests();
        // The place is static and outlives the dialogs. Without this reset, a test that sets one
        // would add Country and City lines to the text of the next.
        ReportAnIssue::setLocation(QString(), QString());
    }

    void theInformationShowsWhatIsSent()
    {
        ReportAnIssue dialog;
        const QString os = QSysInfo::prettyProductName();
        // The text of a dialog that was told nothing: the numbers show as 0, the url and format
        // lines stay with empty values, and the place lines are left out altogether.
        QCOMPARE(child<QLabel>(dialog, "label")->text(),
                 QStringLiteral("Product: Harlune Linux 1.2.3\nOs Version: %1\nErrorCode: 0\nUrl: \nFormat: \nQuality: 0").arg(os));
        dialog.setErrorInfo(10086, QStringLiteral("https://v.example.test/watch?v=1&t=2"));
        dialog.setFormatText(QStringLiteral("mp4"));
        dialog.setQuality(1080);
        // Only a whole place is shown.
        ReportAnIssue::setLocation(QStringLiteral("Norway"), QString());
        // setLocation is static and is not called on this dialog, so a setter of the dialog
        // follows it before the text is read. The quality stays at 1080, which leaves the place as
        // the one thing that differs.
        dialog.setQuality(1080);
        QVERIFY(!dialog.infoText().contains(QStringLiteral("Country")));
        ReportAnIssue::setLocation(QStringLiteral("Norway"), QStringLiteral("Bergen"));
        dialog.setQuality(720);
        // The place adds two lines at the end, once both parts are known. The "&" of the address
        // has to appear as it is, neither doubled nor dropped.
        QCOMPARE(dialog.infoText(),
                 QStringLiteral("Product: Harlune Linux 1.2.3\nOs Version: %1\nErrorCode: 10086\n"
                                "Url: https://v.example.test/watch?v=1&t=2\nFormat: mp4\nQuality: 720\n"
                                "Country: Norway\nCity: Bergen")
                     .arg(os));
        QCOMPARE(child<QLineEdit>(dialog, "emailLineEdit")->text(), QStringLiteral("me@example.test"));
    }

    // Started by hand the downloader is told no product or version; the line still has no gaps.
    void theProductLineHasNoEmptyFields_data()
    {
        // The rows take away one source after another. With product and version empty, the
        // application's name and version step in; with no name at all, the line starts at "Linux"
        // with no space left in front of it.
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QString>("line");
        QTest::newRow("told by the converter") << "Harlune" << "1.2.3" << "Harlune Download" << "Harlune Linux 1.2.3";
        QTest::newRow("started by hand") << "" << "" << "Harlune Download"
                                         << "Harlune Download Linux " + AppInfo::instance()->version();
        QTest::newRow("no name known either") << "" << "" << "" << "Linux " + AppInfo::instance()->version();
    }

    void theProductLineHasNoEmptyFields()
    {
        QFETCH(QString, product);
        QFETCH(QString, version);
        QFETCH(QString, appName);
        QFETCH(QString, line);
        // With an empty version the fallback rows would expect a line that ends in a space, which
        // is the very gap this test rules out.
        QVERIFY(!AppInfo::instance()->version().isEmpty());
        AppState& state = AppState::instance();
        // Both globals are copied before they are changed. They are put back before the compare,
        // since a failing QCOMPARE returns from the test at once and would leave the changed
        // values to the tests that follow.
        const AppState kept = state;
        const QJsonObject info = infoJson();
        state.product = product;
        state.version = version;
        infoJson().insert(QStringLiteral("appName"), appName);
        // Made after the globals are changed, so that the dialog builds its text from this row's
        // values.
        ReportAnIssue dialog;
        const QString text = dialog.infoText();
        state = kept;
        infoJson() = info;
        // Section 0 to 0 is the first line alone, so the operating system and the other lines do
        // not matter here.
        QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Product: ") + line);
    }

    // What the rule takes and what it turns down: letters outside ASCII are allowed before the @,
    // while the part after it needs at least two labels. Outer spaces make an address invalid;
    // they are not trimmed away.
    void theEmailRule_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "jane99@mail.example" << true;
        QTest::newRow("dots and plus") << "jane.doe+dl@mail.example.test" << true;
        QTest::newRow("cjk") << QString::fromUtf8("\u738b\u5c0f\u660e@mail.example") << true;
        QTest::newRow("one label after @") << "jane@localhost" << false;
        QTest::newRow("leading space") << " jane@mail.example" << false;
        QTest::newRow("trailing space") << "jane@mail.example " << false;
        QTest::newRow("no @") << "jane.mail.example" << false;
        QTest::newRow("leading dot") << ".jane@mail.example" << false;
    }

    // Checks the static rule and the dialog against the same row, so the two cannot drift apart. A
    // valid address is not submitted here, as that would start a request this test has no use for.
    void theEmailRule()
    {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        QCOMPARE(ReportAnIssue::isValidEmail(email), valid);
        ReportAnIssue dialog;
        child<QLineEdit>(dialog, "emailLineEdit")->setText(email);
        if (!valid) {
            dialog.onSubmitBtnClicked();
            QCOMPARE(error(dialog), QStringLiteral("Please enter a valid email address."));
            // The button has to stay enabled after the message, or the user could not try again
            // with a corrected address.
            QVERIFY(submit(dialog)->isEnabled());
        }
    }

    void submitFollowsTheEmailField()
    {
        ReportAnIssue dialog;
        auto* email = child<QLineEdit>(dialog, "emailLineEdit");
        // A new dialog already holds the account's address, so the field has to be emptied before
        // the disabled state can be seen.
        email->clear();
        QVERIFY(!submit(dialog)->isEnabled());
        // One letter is enough to enable the button. Whether the address is valid is decided at
        // submit and not while typing.
        QTest::keyClick(email, Qt::Key_A);
        QVERIFY(submit(dialog)->isEnabled());
        QVERIFY(submit(dialog)->styleSheet().contains(QStringLiteral("rgba(185, 125, 255, 1)")));
        email->clear();
        // The button is disabled at this point, so the slot is called directly. It has to check
        // for an empty address by itself and not rely on the button.
        dialog.onSubmitBtnClicked();
        QCOMPARE(error(dialog), QStringLiteral("Email can't be empty."));
        QVERIFY(reports().isEmpty());
    }

    void anAcceptedReportCarriesTheExactFields()
    {
        m_server.route("POST", "/api/feedback/add", FakeHttpServer::Response{200, answer(QStringLiteral("00000")), {}, 0});
        // A letter outside ASCII and an apostrophe show whether the place is encoded as UTF-8 and
        // decodes back to the same text.
        ReportAnIssue::setLocation(QStringLiteral("C\u00f4te d'Ivoire"), QStringLiteral("Abidjan"));
        ReportAnIssue dialog;
        dialog.show();
        // The "+" and the "%20" belong to the address and have to survive. Once encoded for the
        // form, "%20" travels as "%2520", and the single decoding in fieldsOf gives "%20" back;
        // sent unencoded, it would turn into a space.
        dialog.setErrorInfo(10086, QStringLiteral("https://v.example.test/watch?v=1&t=2+3%20"));
        dialog.setFormatText(QStringLiteral("mp4"));
        dialog.setQuality(1080);
        // 1211 characters in all: 1200 of filler, then 11 holding an "&" and an "=". The long text
        // must not be cut, and its end must not turn into a field of its own named "more".
        const QString description = QString(1200, QLatin1Char('x')) + QStringLiteral(" & more=yes");
        child<QPlainTextEdit>(dialog, "questionTextEdit")->setPlainText(description);
        child<QLineEdit>(dialog, "emailLineEdit")->setText(QStringLiteral("jane.doe+dl@mail.example.test"));
        dialog.onSubmitBtnClicked();
        // The button is disabled before the call returns, so a second click cannot send the same
        // report twice while the first is under way.
        QVERIFY(!submit(dialog)->isEnabled());
        // The button coming back is the sign that the answer has been handled. The checks below
        // depend on this wait.
        QTRY_VERIFY_WITH_TIMEOUT(submit(dialog)->isEnabled(), 20000);
        QVERIFY(dialog.isVisible());
        QVERIFY(error(dialog).isEmpty());
        QCOMPARE(reports().size(), 1);
        const FakeHttpServer::Request request = reports().first();
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        // The text is compared character by character, spacing and key order included. arg()
        // replaces the lowest-numbered marker, here %1, so the "%20" in the address is left alone
        // although it looks like a marker too.
        const QString system = QStringLiteral(
            "{ \"ErrorCode\": 10086, \"Os Version\": \"%1\", \"Product\": \"Harlune Linux 1.2.3\", \"Url\": "
            "\"https://v.example.test/watch?v=1&t=2+3%20\" }")
                                   .arg(QSysInfo::prettyProductName());
        // Seven fields in this order. Quality goes out as text, and Country and City keep their
        // capital letters.
        const QList<QPair<QString, QString>> expected{{QStringLiteral("system_info"), system},
            {QStringLiteral("description"), description},
            {QStringLiteral("email"), QStringLiteral("jane.doe+dl@mail.example.test")},
            {QStringLiteral("format"), QStringLiteral("mp4")}, {QStringLiteral("quality"), QStringLiteral("1080")},
            {QStringLiteral("Country"), QStringLiteral("C\u00f4te d'Ivoire")}, {QStringLiteral("City"), QStringLiteral("Abidjan")}};
        QCOMPARE(fieldsOf(request.body), expected);
        // A second report goes out as well: the dialog never closes itself.
        dialog.onSubmitBtnClicked();
        QTRY_COMPARE_WITH_TIMEOUT(reports().size(), 2, 20000);
        // Lets the second answer arrive before the dialog is destroyed at the end of the test.
        QTRY_VERIFY_WITH_TIMEOUT(submit(dialog)->isEnabled(), 20000);
    }

    // A refusal shows the service's text. An error status, a blank body and JSON that is not an
    // object all count as a network error, the last two in spite of their status of 200.
    void aFailedSendLeavesTheDialogUsable_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << 200 << answer(QStringLiteral("10001"), QStringLiteral("<b>Too many</b>"))
                                 << "<b>Too many</b>";
        QTest::newRow("server error") << 500 << QByteArray("oops") << "Network error. Please try again.";
        QTest::newRow("empty answer") << 200 << QByteArray("  ") << "Network error. Please try again.";
        QTest::newRow("not an object") << 200 << QByteArray("[]") << "Network error. Please try again.";
    }

    void aFailedSendLeavesTheDialogUsable()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_server.route("POST", "/api/feedback/add", FakeHttpServer::Response{status, body, {}, 0});
        ReportAnIssue dialog;
        child<QLineEdit>(dialog, "emailLineEdit")->setText(QStringLiteral("jane@mail.example"));
        dialog.onSubmitBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(submit(dialog)->isEnabled(), 20000);
        QCOMPARE(error(dialog), message);
        // With plain text the tags in a service's message show as characters. An automatic format
        // would render "<b>Too many</b>" in bold and hide them.
        QCOMPARE(child<QLabel>(dialog, "reportAnIssure_errorLabel")->textFormat(), Qt::PlainText);
        // This dialog is not shown, so isVisible would be false for the spinner in either state.
        // isHidden tells whether the spinner itself was hidden.
        QVERIFY(child<QWidget>(dialog, "spinner")->isHidden());
    }

    void theLookupFillsThePlaceForReportsAndTheAccount()
    {
        // The path matches the geoIpService entry that useBackend writes.
        m_server.route("GET", "/geo",
            FakeHttpServer::Response{200, QByteArray("{\"country\":\"Norway\",\"city\":\"Bergen\"}"), {}, 0});
        ReportAnIssue::startLocationLookup();
        // The lookup is static and needs no open dialog. The test waits for the country alone, so
        // the city and the place for reports, compared next without a wait, have to be filled by
        // the time the country is.
        QTRY_COMPARE_WITH_TIMEOUT(UserManager::Instance()->getCountry(), QStringLiteral("Norway"), 20000);
        QCOMPARE(UserManager::Instance()->getCity(), QStringLiteral("Bergen"));
        QCOMPARE(ReportAnIssue::location(), qMakePair(QStringLiteral("Norway"), QStringLiteral("Bergen")));
        // A dialog opened after the lookup shows the place with no further call.
        ReportAnIssue dialog;
        QVERIFY(dialog.infoText().endsWith(QStringLiteral("\nCountry: Norway\nCity: Bergen")));
    }

    void noServiceLeavesTheDialogUsable()
    {
        // Nothing is expected to listen on this port, so the send fails on the connection and not
        // on an answer.
        useBackend(QStringLiteral("http://127.0.0.1:1"));
        ReportAnIssue dialog;
        child<QLineEdit>(dialog, "emailLineEdit")->setText(QStringLiteral("jane@mail.example"));
        dialog.onSubmitBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(submit(dialog)->isEnabled(), 20000);
        QCOMPARE(error(dialog), QStringLiteral("Network error. Please try again."));
        useBackend(QString());
        // With an empty base the outcome is compared straight after the call. The button is
        // enabled again by then, so nothing may be left waiting for the event loop.
        dialog.onSubmitBtnClicked();
        QVERIFY(submit(dialog)->isEnabled());
        QCOMPARE(error(dialog), QStringLiteral("Network error. Please try again."));
        // init in this class does not set the backend, so the test puts the fake server back
        // itself.
        useBackend(m_server.baseUrl().toString());
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the .moc include below has to stay and to
// follow the name of this file.
HARLUNE_TEST_MAIN(TestReportAnIssue)
#include "tst_dl_reportanissue.moc"
