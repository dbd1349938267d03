/*
 * Drives each account window through one data row: windows_data supplies a factory, the expected
 * accent result and the form size, and windows() builds the window, shows it, saves its picture
 * and checks the pixels. initTestCase has to come first, since it creates the output directory and
 * fills the shared Config, Database and UserManager singletons the windows are built on. The row
 * name does double duty as the picture name and, by its ending, as the switch for the busy state.
 */
#include "accounts/UserManager.h"
#include "accounts/core/AccountServiceConfig.h"
#include "accounts/core/Config.h"
#include "accounts/core/Database.h"
#include "accounts/ui/ChangeDefaultPasswordWindow.h"
#include "accounts/ui/ChangePasswordWindow.h"
#include "accounts/ui/ForgetpwdWindow.h"
#include "accounts/ui/LoginWindow.h"
#include "accounts/ui/SignupWindow.h"
#include "accounts/ui/UcPro.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

// Renders every account window to PNG files under <build>/render/accounts for visual review, and
// checks that each picture shows the window's content in the host's accent colour.
class TestRenderAccountWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windows_data();
    void windows();

private:
    QImage render(QWidget* window, const QString& name);
    QDir m_dir;
};

using WindowFactory = std::function<QWidget*()>;
// Lets QVariant carry the factory, which addColumn and QFETCH need for a type of their own.
Q_DECLARE_METATYPE(WindowFactory)

namespace {

// Must stay equal to normal_color in initTestCase, or the accent checks look for a colour the
// windows were never given.
const QColor Accent(116, 25, 227);

// Each channel may differ by up to 5, which absorbs small rendering differences: for a red of 116,
// 111 to 121 match and 110 does not. One matching pixel is enough, and alpha is not compared.
bool hasColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) < 6 && qAbs(pixel.green() - colour.green()) < 6
                && qAbs(pixel.blue() - colour.blue()) < 6)
                return true;
        }
    }
    return false;
}

template <typename T> T* child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

void TestRenderAccountWindows::initTestCase()
{
    m_dir.setPath(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/../render/accounts"));
    // Making "." creates the directory m_dir itself with any missing parents, and succeeds when it
    // is already there.
    QVERIFY(m_dir.mkpath(QStringLiteral(".")));
    UserManager* account = UserManager::Instance();
    account->setConfig(QStringLiteral("{}"),
        QStringLiteral(
            "{\"normal_color\": \"rgb(116, 25, 227)\", \"hover_color\": \"rgba(116, 25, 227, 0.8)\"}"));
    Database::instance()->saveLoginEmail(QStringLiteral("grace@example.com"), QString());
    Database::instance()->saveLoginEmail(QStringLiteral("ada.lovelace@example.com"), QString());
    Config::instance()->setMemberRememberLogin(true);
    // The remembered account is one of the two addresses saved above.
    Config::instance()->setMemberRememberLoginAccount(QStringLiteral("ada.lovelace@example.com"));
    Config::instance()->setMemberRememberLoginPwd(QStringLiteral("analytical"));
    account->updateData(QJsonObject { { QStringLiteral("username"), QStringLiteral("Ada") },
        { QStringLiteral("lastname"), QStringLiteral("Lovelace") },
        { QStringLiteral("email"), QStringLiteral("ada.lovelace@example.com") },
        { QStringLiteral("token"), QStringLiteral("render") } });
}

QImage TestRenderAccountWindows::render(QWidget* window, const QString& name)
{
    return WidgetTestSupport::saveRender(window, m_dir, name);
}

void TestRenderAccountWindows::windows_data()
{
    QTest::addColumn<WindowFactory>("factory");
    // False is a demand too: windows() compares for equality, so the accent must then be absent
    // from the picture.
    QTest::addColumn<bool>("accent");
    QTest::addColumn<QSize>("content");

    // The factory is only stored here and runs inside windows(), so a window exists just for the
    // duration of its own row.
    QTest::newRow("login") << WindowFactory([] { return new LoginWindow(UserManager::Instance(), nullptr); })
                           << true << QSize(425, 386);
    QTest::newRow("login_messages") << WindowFactory([] {
        auto* window = new LoginWindow(UserManager::Instance(), nullptr);
        child<QLabel>(window, "loginEmailLabel")->setText(QStringLiteral("Email is not registered."));
        QLabel* pwd = child<QLabel>(window, "loginPwdLabel");
        pwd->setText(QStringLiteral("Password must be 6-18 characters."));
        // Setting a text does not change a label's visibility, so this one is shown explicitly.
        pwd->show();
        child<QPushButton>(window, "loginPwdEye")->setChecked(true);
        return window;
    }) << true << QSize(425, 386);
    // Under the veil the accent shows in the spinner's dots.
    QTest::newRow("login_busy") << WindowFactory([] {
        // The same window as in the "login" row; the "_busy" ending of the row name is what makes
        // windows() raise the veil.
        return new LoginWindow(UserManager::Instance(), nullptr);
    }) << true << QSize(425, 386);
    QTest::newRow("signup") << WindowFactory([] {
        auto* window = new SignupWindow(UserManager::Instance(), nullptr);
        child<QLineEdit>(window, "signupEmailEdit")->setText(QStringLiteral("john.doe@example.com"));
        child<QLabel>(window, "signupNameLabel")->setText(QStringLiteral("Please enter your name."));
        return window;
    }) << true << QSize(416, 476);
    QTest::newRow("forget_password") << WindowFactory([] { return new ForgetpwdWindow(nullptr); }) << true
                                     << QSize(416, 324);
    QTest::newRow("change_password") << WindowFactory([] {
        auto* window = new ChangePasswordWindow(UserManager::Instance(), nullptr);
        child<QLineEdit>(window, "changePwdEdit")->setText(QStringLiteral("current1"));
        child<QLabel>(window, "changeNewPwd2Label")
            ->setText(QStringLiteral("The password does not match the previous one."));
        return window;
    }) << true << QSize(416, 430);
    QTest::newRow("default_password")
        << WindowFactory([] { return new ChangeDefaultPasswordWindow(UserManager::Instance(), nullptr); })
        << true << QSize(650, 409);
    QTest::newRow("user_centre") << WindowFactory([] { return new UcPro(UserManager::Instance(), nullptr); })
                                 << false << QSize(261, 244);
}

void TestRenderAccountWindows::windows()
{
    QFETCH(WindowFactory, factory);
    QFETCH(bool, accent);
    QFETCH(QSize, content);
    std::unique_ptr<QWidget> window(factory());
    // The unique_ptr owns the window. If closing deleted it as well, it would be destroyed twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* dialog = qobject_cast<BaseDialog*>(window.get());
    QVERIFY(dialog);
    const bool busy = QByteArray(QTest::currentDataTag()).endsWith("_busy");
    if (busy) {
        // As a running request shows it: the veil over the whole form.
        const QList<QWidget*> overlays = window->findChildren<QWidget*>();
        for (QWidget* overlay : overlays) {
            // The veil is found by its class name, so the test does not need the LoadingWd type.
            // Raising it puts it above its sibling widgets, which would otherwise be painted over
            // it.
            if (overlay->inherits("LoadingWd")) {
                overlay->setGeometry(dialog->contentFrame()->geometry());
                overlay->show();
                overlay->raise();
            }
        }
    }
    // Runs the event loop for a moment so that pending layout and paint events are handled before
    // the picture is taken.
    QTest::qWait(150);
    const QImage image = render(window.get(), QString::fromLatin1(QTest::currentDataTag()));

    // The content frame keeps its form size inside the 20 px shadow band.
    QVERIFY(qAbs(dialog->contentFrame()->width() - content.width()) <= 2);
    // The width is bounded on both sides but the height only from below, so a form may grow
    // taller. For 425 x 386, widths 423 to 427 and heights from 384 pass.
    QVERIFY(dialog->contentFrame()->height() >= content.height() - 2);
    QCOMPARE(hasColour(image, Accent), accent);
    // Without the veil the form must show white; under it no white may remain. With the tolerance
    // of hasColour, a pixel counts as white when all three channels are at least 250.
    QCOMPARE(hasColour(image, Qt::white), !busy);
    window->hide();
}

HARLUNE_TEST_MAIN(TestRenderAccountWindows)
#include "tst_render_accountwindows.moc"
