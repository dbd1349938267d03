/*
 * Signs in through LoginWindow's own widgets and then compares three places: what the window
 * shows, what the fake service received, and what Config and Database keep. UserManager, Config
 * and Database are shared by the whole process, so init() resets the account state before each
 * test, while the window is created anew by openWindow() and destroyed in cleanup(). State that
 * the window has to show from the start must be stored before openWindow(). The free functions at
 * the top serve the last test, which compares the store's file with the values held in memory.
 */
#include "accounts/UserManager.h"
#include "accounts/core/AccountServiceConfig.h"
#include "accounts/core/Config.h"
#include "accounts/core/Database.h"
#include "accounts/ui/LoginItemDelegate.h"
#include "accounts/ui/LoginWindow.h"
#include "tests/accounts/AccountTestSupport.h"
#include "tests/fakes/FakeAccountService.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

// A message handler is a plain function without an object of its own, so the text it gathers has
// to be reachable through a function like this one.
QString& capturedLog()
{
    static QString log;
    return log;
}

// Holds the handler that was installed before capture(). It is null until the last test fills it
// with what qInstallMessageHandler() returns.
QtMessageHandler& passedOn()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Each message is passed on after it is recorded, so the previous handler still sees it. The added
// newline keeps neighbouring messages from running together when the log is searched or printed.
void capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    capturedLog() += message + QLatin1Char('\n');
    passedOn()(type, context, message);
}

// The value of a key as the file holds it, read by a connection of its own.
QString storedValue(const QString& path, const QString& key)
{
    // Declared outside the block so that it outlives the connection. It stays empty when the file
    // can't be opened, when the query fails and when the key has no row, so callers can't tell
    // these cases apart.
    QString value;
    {
        // The database handle and the query must both be gone before removeDatabase(), or Qt warns
        // that the connection is still in use; the inner block sees to that. Being a separate
        // connection, it sees only what has been committed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("SELECT value FROM config WHERE param = '%1'").arg(key))
            && query.next())
            value = query.value(0).toString();
    }
    // Frees the name for the next call, which matters when QTRY_COMPARE_WITH_TIMEOUT calls this
    // function again and again.
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return value;
}

} // namespace

// The sign-in window offscreen against a loopback account service.
class TestLoginWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void localChecksSendNothing_data();
    void localChecksSendNothing();
    void signIn_data();
    void signIn();
    void wrongPasswordShowsTheServiceMessage();
    void serviceDownEndsWithNetworkError();
    void hugeAnswersFailLikeBrokenOnes_data();
    void hugeAnswersFailLikeBrokenOnes();
    void refusedServiceAddressFailsAtOnce();
    void leavingTheAddressAsksTheService();
    void rememberedAddresses();
    void keysAndSmallControls();
    void waysOnRecordTheirChoice_data();
    void waysOnRecordTheirChoice();
    void languageChangeRetranslates();
    void aStoreLockedByAnotherProgramHoldsUpNoSignIn();

private:
    QLineEdit* emailField() const
    {
        // QComboBox has a line edit only while it is editable; otherwise lineEdit() returns null.
        return m_window->findChild<QComboBox*>(QStringLiteral("loginEmailComboBox"))->lineEdit();
    }
    QLineEdit* passwordField() const
    {
        return m_window->findChild<QLineEdit*>(QStringLiteral("loginPwdEdit"));
    }
    QLabel* label(const char* name) const { return m_window->findChild<QLabel*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) const
    {
        return m_window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QWidget* overlay() const { return AccountTestSupport::overlay(m_window.get()); }
    void openWindow();

    FakeAccountService m_service;
    std::unique_ptr<LoginWindow> m_window;
};

void TestLoginWindow::initTestCase()
{
    QVERIFY(m_service.start());
    // The password has 12 characters, within the limit of 6 to 18: two leading blanks, a quote, a
    // backslash and a trailing blank among them. Trimming it or dropping quotes, as is done with
    // the address, would make the sign-in fail.
    m_service.addAccount(QStringLiteral("ada@example.com"), QStringLiteral("  s3cr\"et \\ "));
    AccountTestSupport::configure(m_service);
    AccountTestSupport::recordToasts();
}

void TestLoginWindow::init()
{
    AccountTestSupport::resetAccountState();
    m_service.setDown(false);
    // signIn() switches the shape of the answers for one of its rows, and the service is shared,
    // so the usual shape is set again for each test.
    m_service.setShape(FakeAccountService::Shape::CodeObject);
    m_service.http().clearRequests();
}

void TestLoginWindow::cleanup()
{
    m_window.reset();
}

void TestLoginWindow::openWindow()
{
    m_window = std::make_unique<LoginWindow>(UserManager::Instance(), nullptr);
    m_window->show();
    // On failure this leaves openWindow() but not the test that called it.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestLoginWindow::localChecksSendNothing_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("emailMessage");
    QTest::addColumn<QString>("passwordMessage");
    const QString length = QStringLiteral("Password must be 6-18 characters.");
    // Three blanks count as no address at all, so the message asks for one instead of calling it
    // invalid.
    QTest::newRow("no address") << "   "
                                << "abcdef"
                                << "Please enter your email."
                                << "";
    QTest::newRow("no password") << "ada@example.com"
                                 << ""
                                 << ""
                                 << "Please enter your password.";
    // 5 and 19 are the lengths just outside the allowed 6 to 18. An empty password gets a message
    // of its own, not the one about length.
    QTest::newRow("5 characters") << "ada@example.com"
                                  << "12345"
                                  << "" << length;
    QTest::newRow("19 characters") << "ada@example.com" << QString(19, QLatin1Char('x')) << "" << length;
    QTest::newRow("nothing after the at sign") << "bad@"
                                               << "abcdef"
                                               << "Please enter a valid email address."
                                               << "";
    QTest::newRow("no at sign") << "ada example.com"
                                << "abcdef"
                                << "Please enter a valid email address."
                                << "";
}

void TestLoginWindow::localChecksSendNothing()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, emailMessage);
    QFETCH(QString, passwordMessage);
    openWindow();
    emailField()->setText(email);
    passwordField()->setText(password);
    QTest::mouseClick(button("loginBtn"), Qt::LeftButton);
    QCOMPARE(label("loginEmailLabel")->text(), emailMessage);
    QCOMPARE(label("loginPwdLabel")->text(), passwordMessage);
    // The label takes part in the layout only while it has something to say: without a message it
    // must be hidden, not merely empty.
    QCOMPARE(label("loginPwdLabel")->isVisible(), !passwordMessage.isEmpty());
    QVERIFY(overlay()->isHidden());
    // Gives a request sent by mistake time to reach the service before the count is taken.
    QTest::qWait(100);
    QCOMPARE(m_service.count(FakeAccountService::loginPath()), 0);
}

void TestLoginWindow::signIn_data()
{
    QTest::addColumn<bool>("remember");
    QTest::addColumn<int>("shape");
    // The shape travels through the table as an int and is cast back in signIn().
    QTest::newRow("remembered, code object") << true << int(FakeAccountService::Shape::CodeObject);
    QTest::newRow("not remembered, code number") << false << int(FakeAccountService::Shape::CodeNumber);
}

void TestLoginWindow::signIn()
{
    QFETCH(bool, remember);
    QFETCH(int, shape);
    m_service.setShape(FakeAccountService::Shape(shape));
    openWindow();
    const QString password = QStringLiteral("  s3cr\"et \\ ");
    emailField()->setText(QStringLiteral("  ada@exa\"mple.com "));
    passwordField()->setText(password);
    button("rememberCheck")->setChecked(remember);
    QTest::mouseClick(button("loginBtn"), Qt::LeftButton);
    // Checked without waiting: the overlay must be up by the time the click has been handled.
    QVERIFY(overlay()->isVisible());
    // The window hides itself once the sign-in has succeeded, so this wait marks the end of the
    // whole exchange.
    QTRY_VERIFY(!m_window->isVisible());

    QCOMPARE(AccountTestSupport::toasts(), QStringList { QStringLiteral("success: Logged in successfully") });
    const QJsonObject body = m_service.lastBody(FakeAccountService::loginPath());
    QCOMPARE(body.value(QStringLiteral("email")).toString(), QStringLiteral("ada@example.com"));
    // The address is sent tidied, but the password must arrive character for character, blanks,
    // quote and backslash included.
    QCOMPARE(body.value(QStringLiteral("password")).toString(), password);
    QCOMPARE(m_service.count(FakeAccountService::loginPath()), 1);
    QVERIFY(UserManager::Instance()->isLogin());
    Config* config = Config::instance();
    // The address is remembered in both rows; the choice made with rememberCheck decides only
    // whether the password is kept too.
    QCOMPARE(config->getMemberRememberLoginAccount(), QStringLiteral("ada@example.com"));
    QCOMPARE(config->getMemberRememberLogin(), remember);
    QCOMPARE(config->getMemberRememberLoginPwd(), remember ? password : QString());
}

void TestLoginWindow::wrongPasswordShowsTheServiceMessage()
{
    openWindow();
    emailField()->setText(QStringLiteral("ada@example.com"));
    passwordField()->setText(QStringLiteral("not-the-one"));
    QTest::mouseClick(button("loginBtn"), Qt::LeftButton);
    QTRY_COMPARE(label("loginPwdLabel")->text(), QStringLiteral("Incorrect email or password."));
    QVERIFY(overlay()->isHidden());
    // Leaves time for a repeat. A refused password is a final answer, so the count must still be 1
    // afterwards, unlike the seven requests made when the service is down.
    QTest::qWait(1300);
    QCOMPARE(m_service.count(FakeAccountService::loginPath()), 1);
    QVERIFY(m_window->isVisible());
    QVERIFY(AccountTestSupport::toasts().isEmpty());
    // An address is remembered only after a successful sign-in, so a refused one leaves the stored
    // value empty.
    QCOMPARE(Config::instance()->getMemberRememberLoginAccount(), QString());
}

void TestLoginWindow::serviceDownEndsWithNetworkError()
{
    m_service.setDown(true);
    openWindow();
    emailField()->setText(QStringLiteral("ada@example.com"));
    passwordField()->setText(QStringLiteral("  s3cr\"et \\ "));
    QTest::mouseClick(button("loginBtn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(
        label("loginPwdLabel")->text(), QStringLiteral("Network error. Please try again."), 10000);
    // One click leads to seven requests, the first attempt and six repeats, before the error is
    // shown; hence the 10 second limit above.
    QCOMPARE(m_service.count(FakeAccountService::loginPath()), 7);
    QVERIFY(overlay()->isHidden());
    QVERIFY(!UserManager::Instance()->isLogin());
}

void TestLoginWindow::hugeAnswersFailLikeBrokenOnes_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("toasts");
    // The two rows break different steps. An oversized sign-in answer ends with the message in the
    // label. With oversized account details the sign-in itself was answered, so the label stays
    // empty and a toast reports the failure.
    QTest::newRow("sign-in answer with its length")
        << FakeAccountService::loginPath() << true << "Network error. Please try again." << QStringList();
    QTest::newRow("account details without a length")
        << FakeAccountService::userInfoPath() << false << ""
        << QStringList { QStringLiteral("failure: Failed to login.") };
}

void TestLoginWindow::hugeAnswersFailLikeBrokenOnes()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, announced);
    QFETCH(QString, message);
    QFETCH(QStringList, toasts);
    // Valid answers in every other respect: only their size is wrong.
    m_service.setPadding(path, 8 * 1024 * 1024, announced);
    openWindow();
    emailField()->setText(QStringLiteral("ada@example.com"));
    passwordField()->setText(QStringLiteral("  s3cr\"et \\ "));
    QTest::mouseClick(button("loginBtn"), Qt::LeftButton);
    // The overlay is up from the click on, so its hiding marks the end of the attempt, whichever
    // step failed.
    QTRY_VERIFY_WITH_TIMEOUT(overlay()->isHidden(), 15000);
    // The padding is kept by the shared service and init() does not clear it. It is removed before
    // the comparisons because a failing one returns from the test.
    m_service.setPadding(path, 0);
    QCOMPARE(label("loginPwdLabel")->text(), message);
    QCOMPARE(AccountTestSupport::toasts(), toasts);
    QVERIFY(m_window->isVisible());
    QVERIFY(!UserManager::Instance()->isLogin());
    // Nothing of the answers was kept.
    const QString store = Database::instance()->filePath();
    // With write-ahead logging SQLite keeps recent writes in the "-wal" file, so both sizes are
    // added. The padded answer has 8 MiB, so a sum below 1 MiB shows it was not stored; a missing
    // file counts as 0.
    QVERIFY(QFileInfo(store).size() + QFileInfo(store + QStringLiteral("-wal")).size() < 1024 * 1024);
    QVERIFY(!Config::instance()->getUserInfo().contains(QStringLiteral("xxxx")));
}

void TestLoginWindow::refusedServiceAddressFailsAtOnce()
{
    AccountServiceConfig& service = AccountServiceConfig::instance();
    // A copy, not a reference, since login_url itself is overwritten on the next line.
    const QString configured = service.login_url;
    service.login_url = QStringLiteral("http://192.0.2.1/account/login");
    openWindow();
    emailField()->setText(QStringLiteral("ada@example.com"));
    passwordField()->setText(QStringLiteral("  s3cr\"et \\ "));
    // Must be set up before the click. It also makes the test fail if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused to contact a service address")));
    QTest::mouseClick(button("loginBtn"), Qt::LeftButton);
    // One second is enough because nothing is contacted; the text differs from the network error
    // that follows repeated attempts.
    QTRY_COMPARE_WITH_TIMEOUT(label("loginPwdLabel")->text(), QStringLiteral("Failed to login."), 1000);
    QVERIFY(overlay()->isHidden());
    // Once: no retry follows.
    QTest::qWait(1500);
    QCOMPARE(label("loginPwdLabel")->text(), QStringLiteral("Failed to login."));
    // The configuration is shared by the process and set up only once, in initTestCase(), so later
    // tests need the address back.
    service.login_url = configured;
    QCOMPARE(m_service.count(FakeAccountService::loginPath()), 0);
}

void TestLoginWindow::leavingTheAddressAsksTheService()
{
    openWindow();
    // Focus moves only within an active window, and the address check depends on the field losing
    // focus.
    QApplication::setActiveWindow(m_window.get());
    emailField()->setFocus();
    QTRY_VERIFY(emailField()->hasFocus());
    emailField()->setText(QStringLiteral(" nobody@example.com "));
    passwordField()->setFocus();
    QTRY_COMPARE(label("loginEmailLabel")->text(), QStringLiteral("Email is not registered."));
    const QJsonObject body = m_service.lastBody(FakeAccountService::checkEmailPath());
    // The blanks on both sides are dropped before the address is checked.
    QCOMPARE(body.value(QStringLiteral("email")).toString(), QStringLiteral("nobody@example.com"));
    QCOMPARE(body.value(QStringLiteral("action")).toString(), QStringLiteral("reset"));
    QCOMPARE(body.value(QStringLiteral("site")).toInt(), FakeAccountService::Site);

    // Entering the field again clears the message; a registered address leaves none.
    emailField()->setFocus();
    QTRY_COMPARE(label("loginEmailLabel")->text(), QString());
    emailField()->setText(QStringLiteral("ada@example.com"));
    passwordField()->setFocus();
    QTRY_COMPARE(m_service.count(FakeAccountService::checkEmailPath()), 2);
    // The label is empty before the answer as well as after it. Waiting on after the second
    // request gives a wrong message time to appear.
    QTest::qWait(100);
    QCOMPARE(label("loginEmailLabel")->text(), QString());
}

void TestLoginWindow::rememberedAddresses()
{
    Database* database = Database::instance();
    Config* config = Config::instance();
    // The list shows the address saved last first: grace is saved before ada, so ada is at row 0
    // and grace at row 1.
    database->saveLoginEmail(QStringLiteral("grace@example.com"), QString());
    database->saveLoginEmail(QStringLiteral("ada@example.com"), QString());
    config->setMemberRememberLoginAccount(QStringLiteral("ada@example.com"));
    config->setMemberRememberLoginPwd(QStringLiteral("remembered"));
    openWindow();

    auto* list = m_window->findChild<QComboBox*>(QStringLiteral("loginEmailComboBox"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral("ada@example.com"));
    QCOMPARE(emailField()->text(), QStringLiteral("ada@example.com"));
    QCOMPARE(passwordField()->text(), QStringLiteral("remembered"));
    // The remembered password belongs to one address. Switching to another empties the password
    // field, and entering the remembered address brings it back.
    m_window->setEmail(QStringLiteral("grace@example.com"));
    QCOMPARE(passwordField()->text(), QString());
    emailField()->setText(QStringLiteral("ada@example.com"));
    QCOMPARE(passwordField()->text(), QStringLiteral("remembered"));
    // The arrow is drawn only while the list has entries; the same style sheet is checked again
    // below, once the last row is gone.
    QVERIFY(list->styleSheet().contains(QStringLiteral("url(:/image/std_dropdown.png)")));

    // Emitting the delegate's signal stands in for a click on a row's delete icon, so the popup
    // need not be opened.
    auto* delegate = qobject_cast<LoginItemDelegate*>(list->itemDelegate());
    QVERIFY(delegate);
    // Another address's row leaves the remembered account alone; its own row forgets it.
    emit delegate->deleteItem(list->model()->index(1, 0));
    QCOMPARE(config->getMemberRememberLoginAccount(), QStringLiteral("ada@example.com"));
    // After grace's row is gone, ada is the only one left. Deleting it clears the remembered
    // address and password as well as the list entry.
    emit delegate->deleteItem(list->model()->index(0, 0));
    QCOMPARE(config->getMemberRememberLoginAccount(), QString());
    QCOMPARE(config->getMemberRememberLoginPwd(), QString());
    QCOMPARE(database->getLoginEmails(), QStringList());
    QCOMPARE(list->count(), 0);
    QVERIFY(!list->styleSheet().contains(QStringLiteral("std_dropdown")));

    // The delete icon's hit square sits a little below the drawn icon.
    const QRect row(0, 0, 300, 24);
    // In a row of 300 by 24 the 12 pixel icon starts at x 270, leaving 18 pixels to its right, and
    // at y (24 - 12) / 2 = 6. The hit square starts at y 7, so it covers 7 to 18 where the icon
    // covers 6 to 17.
    QCOMPARE(LoginItemDelegate::iconRect(row), QRect(270, 6, 12, 12));
    QCOMPARE(LoginItemDelegate::hitRect(row), QRect(270, 7, 12, 12));
}

void TestLoginWindow::keysAndSmallControls()
{
    openWindow();
    auto* eye = button("loginPwdEye");
    eye->click();
    QCOMPARE(passwordField()->echoMode(), QLineEdit::Normal);
    eye->click();
    QCOMPARE(passwordField()->echoMode(), QLineEdit::Password);

    QTest::mouseClick(m_window->findChild<QLabel*>(QStringLiteral("rememberBtn")), Qt::LeftButton);
    QVERIFY(button("rememberCheck")->isChecked());
    // The choice is stored as soon as it is made, without waiting for a sign-in.
    QVERIFY(Config::instance()->getMemberRememberLogin());

    QApplication::setActiveWindow(m_window.get());
    // A QDialog closes on Escape by default; this window must stay open.
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QVERIFY(m_window->isVisible());

    // Enter in either field signs in.
    emailField()->setText(QStringLiteral("ada@example.com"));
    passwordField()->setText(QStringLiteral("  s3cr\"et \\ "));
    passwordField()->setFocus();
    QTest::keyClick(passwordField(), Qt::Key_Return);
    QTRY_COMPARE(m_service.count(FakeAccountService::loginPath()), 1);
    QTRY_VERIFY(!m_window->isVisible());
}

void TestLoginWindow::waysOnRecordTheirChoice_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("forget");
    QTest::addColumn<bool>("signup");
    QTest::newRow("close") << "closeBtn" << false << false;
    QTest::newRow("forgot password") << "loginForgetBtn" << true << false;
    QTest::newRow("sign up") << "loginSignupBtn" << false << true;
}

void TestLoginWindow::waysOnRecordTheirChoice()
{
    QFETCH(QString, control);
    QFETCH(bool, forget);
    QFETCH(bool, signup);
    openWindow();
    // Looked up as a plain QWidget, so a row may name a control of any widget class.
    QTest::mouseClick(m_window->findChild<QWidget*>(control), Qt::LeftButton);
    QVERIFY(!m_window->isVisible());
    // All three ways end with the same result code, so a caller can tell them apart only by the
    // two request flags, which must still be readable after closing.
    QCOMPARE(m_window->result(), int(QDialog::Rejected));
    QCOMPARE(m_window->forgetPwdRequested, forget);
    QCOMPARE(m_window->signupRequested, signup);
}

void TestLoginWindow::languageChangeRetranslates()
{
    openWindow();
    // Built, the heading reads "Log in"; every retranslation gives "Login" in the chosen language.
    QCOMPARE(label("parseTipsLabel")->text(), QStringLiteral("Log in"));
    UserManager::Instance()->changeLanguage(QStringLiteral("de"));
    // Only the heading is waited for. The texts compared next must have changed in the same pass.
    QTRY_COMPARE(label("parseTipsLabel")->text(), QStringLiteral("Anmelden"));
    QCOMPARE(button("loginSignupBtn")->text(), QStringLiteral("Neu hier? Registrieren  >"));
    QCOMPARE(emailField()->placeholderText(), QStringLiteral("E-Mail"));
    // The fixed field messages stay English.
    QCOMPARE(label("loginPwdLabel")->text(), QStringLiteral("Password must be 6-18 characters."));
    UserManager::Instance()->changeLanguage(QStringLiteral("fr"));
    QTRY_COMPARE(label("parseTipsLabel")->text(), QStringLiteral("Se connecter"));
    UserManager::Instance()->changeLanguage(QString());
    QTRY_COMPARE(label("parseTipsLabel")->text(), QStringLiteral("Login"));
    QCOMPARE(emailField()->placeholderText(), QStringLiteral("Email"));
}

// Another program holds the store's write lock through the whole sign-in: the window signs in
// without waiting the lock out, and what the sign-in wrote reaches the file once the lock ends.
void TestLoginWindow::aStoreLockedByAnotherProgramHoldsUpNoSignIn()
{
    const QString path = Database::instance()->filePath();
    // The lock is held by a separate sqlite3 process, fed with statements through its standard
    // input.
    QProcess holder;
    holder.start(QStringLiteral("sqlite3"), { path });
    QVERIFY2(holder.waitForStarted(), "sqlite3 is not installed");
    // Runs however the test ends. Closing the input lets sqlite3 exit, which drops an open
    // transaction and its lock, so a failed check can't leave the store locked for later tests.
    const auto endHolder = qScopeGuard([&holder] {
        holder.closeWriteChannel();
        holder.waitForFinished(10000);
    });
    // BEGIN IMMEDIATE asks for the write lock at once, not at the first write, and still lets
    // other connections read, which storedValue() depends on. The last statement prints a word the
    // test can wait for.
    holder.write("BEGIN IMMEDIATE;\nINSERT INTO config(param, value) VALUES('elsewhere', '1');\nSELECT 'held';\n");
    QByteArray said;
    // The output may arrive in pieces, so each poll adds to what was read before.
    QTRY_VERIFY((said += holder.readAllStandardOutput()).contains("held"));

    capturedLog().clear();
    passedOn() = qInstallMessageHandler(capture);
    // Guards run in reverse order of declaration, so the message handler is restored before the
    // sqlite3 process is ended.
    const auto restore = qScopeGuard([] { qInstallMessageHandler(passedOn()); });
    openWindow();
    emailField()->setText(QStringLiteral("ada@example.com"));
    passwordField()->setText(QStringLiteral("  s3cr\"et \\ "));
    QTest::mouseClick(button("loginBtn"), Qt::LeftButton);
    QTRY_VERIFY(!m_window->isVisible());
    QTRY_VERIFY(UserManager::Instance()->isLogin());
    // This is SQLite's own wording for a lock that could not be had; on failure the whole log is
    // printed.
    QVERIFY2(!capturedLog().contains(QStringLiteral("database is locked")), qPrintable(capturedLog()));
    // The value can already be read through Config while the file still lacks it: the write is
    // held back, and the sign-in goes on regardless.
    QCOMPARE(Config::instance()->getAccountEmail(), QStringLiteral("ada@example.com"));
    QCOMPARE(storedValue(path, QStringLiteral("account_email")), QString());

    // Rolling back releases the lock and discards the row inserted above, so the other program
    // leaves nothing in the store.
    holder.write("ROLLBACK;\n");
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    // The held writes are made some time after the lock ends, hence the polling with a generous
    // limit.
    QTRY_COMPARE_WITH_TIMEOUT(
        storedValue(path, QStringLiteral("account_email")), QStringLiteral("ada@example.com"), 15000);
    // Compared without waiting: once account_email is in the file, this value must be there too
    // and nothing may still be held.
    QCOMPARE(storedValue(path, QStringLiteral("member_remember_login_account")), QStringLiteral("ada@example.com"));
    QCOMPARE(Database::instance()->heldCount(), 0);
}

HARLUNE_TEST_MAIN(TestLoginWindow)
#include "tst_loginwindow.moc"
