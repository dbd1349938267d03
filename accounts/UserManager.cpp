#include "accounts/UserManager.h"

#include "accounts/core/AccountServiceConfig.h"
#include "accounts/core/Config.h"
#include "accounts/ui/AccountSeams.h"
#include "accounts/ui/AccountStyle.h"
#include "accounts/ui/ChangeDefaultPasswordWindow.h"
#include "accounts/ui/ChangePasswordWindow.h"
#include "accounts/ui/ForgetpwdWindow.h"
#include "accounts/ui/LoginWindow.h"
#include "accounts/ui/SignupWindow.h"
#include "accounts/ui/StoreNotice.h"
#include "accounts/ui/UcPro.h"
#include "common/widgets/KitServices.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QFileDialog>
#include <QScreen>
#include <QTimer>

namespace {

// True exactly while the default-password window is open.
bool defaultPasswordDialogOpen = false;

const char* const NeedMask = "needMask";

// The position that centres the dialog over its parent, or over the first screen without one.
QPoint centerPoint(QWidget* parent, QWidget* dialog)
{
    if (parent) {
        return parent->mapToGlobal(
            QPoint((parent->width() - dialog->width()) / 2, (parent->height() - dialog->height()) / 2));
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return QPoint(0, 0);
    const QRect screen = screens.first()->geometry();
    return QPoint(screen.x() + (screen.width() - dialog->width()) / 2,
        screen.y() + (screen.height() - dialog->height()) / 2);
}

// Runs an account window modally, centred over the host. A masked window has the host told (through
// showMask) while it blocks the host.
void runCentred(QDialog* dialog, QWidget* host, bool masked)
{
    if (masked)
        dialog->setProperty(NeedMask, QStringLiteral("true"));
    dialog->move(centerPoint(host, dialog));
    AccountSeams::exec(dialog);
}

} // namespace

UserManager* UserManager::Instance()
{
    // Never destroyed: the account object and its network managers must outlive every host object,
    // and tearing them down after the application object is gone is not safe.
    static UserManager* manager = new UserManager;
    return manager;
}

UserManager::UserManager()
{
    // The kit paints its spinner with QColor, which does not read "rgb(...)" texts.
    AccountServiceConfig::setStyleListener([](const QString& normal, const QString& hover) {
        KitServices::setAccountsStyleColors(
            AccountStyle::portableColor(normal), AccountStyle::portableColor(hover));
    });
    connect(this, &User::sUserChangePwd, this, &UserManager::onChangeDefaultPwdDlg);
    // The store is opened (and on a first start created) now, while the host is starting, so its
    // file is settled before the host goes on to other work.
    // Told on the thread that met the refusal; shown on this one.
    connect(Config::instance(), &Config::storeRefused, this, &UserManager::showStoreNotice);
    connect(Config::instance(), &Config::storeDamaged, this, &UserManager::showStoreNotice);
    QTimer::singleShot(0, this, &User::loginImm);
}

UserManager::~UserManager() = default;

void UserManager::showStoreNotice(int code, const QString& path)
{
    qInfo() << "[UserManager] the sign-in cannot be remembered; code" << code;
    if (!storeNotice) {
        storeNotice = new StoreNotice(parentDlg);
        storeNotice->setAttribute(Qt::WA_DeleteOnClose);
    }
    storeNotice->addReason(code, path);
    storeNotice->show();
    storeNotice->raise();
}

void UserManager::setConfig(const QString& serviceJson, const QString& styleJson)
{
    AccountServiceConfig& config = AccountServiceConfig::instance();
    config.setStyle(styleJson);
    config.setServiceConfig(serviceJson);
}

void UserManager::setParentDlg(QWidget* parent)
{
    parentDlg = parent;
    if (parent)
        parent->installEventFilter(this);
}

void UserManager::changeLanguage(const QString& code)
{
    languageCode = code;
    QCoreApplication::removeTranslator(&translator);
    // A code without a catalogue leaves the translator empty: the English source texts show.
    translator.load(QStringLiteral(":/ts/ts/%1.qm").arg(code));
    QCoreApplication::installTranslator(&translator);
}

bool UserManager::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WindowBlocked && event->type() != QEvent::WindowUnblocked)
        return User::eventFilter(watched, event);
    const bool show = event->type() == QEvent::WindowBlocked;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->inherits("QFileDialog"))
            continue;
        if (window->isVisible() && window->property(NeedMask).toString() == QLatin1String("true")) {
            emit showMask(show);
            break;
        }
    }
    return true;
}

void UserManager::showLoginDlg(const QString& email)
{
    if (isLogin())
        return;
    // Held by a guard: the host window may close while the dialog runs and take it along.
    QPointer<LoginWindow> dialog = new LoginWindow(this, parentDlg);
    if (!email.isEmpty())
        dialog->setEmail(email);
    runCentred(dialog, parentDlg, true);
    if (!dialog)
        return;
    const bool forgetPwd = dialog->forgetPwdRequested;
    const bool signup = dialog->signupRequested;
    delete dialog.data();
    if (forgetPwd)
        showForgetPwdDialog();
    else if (signup)
        showSignupDialog();
}

void UserManager::showForgetPwdDialog()
{
    QPointer<ForgetpwdWindow> dialog = new ForgetpwdWindow(parentDlg);
    runCentred(dialog, parentDlg, true);
    if (!dialog)
        return;
    const bool toLogin = dialog->isToLogin();
    delete dialog.data();
    if (toLogin)
        showLoginDlg(QString());
}

void UserManager::showSignupDialog()
{
    QPointer<SignupWindow> dialog = new SignupWindow(this, parentDlg);
    runCentred(dialog, parentDlg, true);
    if (!dialog)
        return;
    const bool toLogin = dialog->isToLogin();
    const QString address = dialog->signupEmail();
    delete dialog.data();
    if (toLogin)
        showLoginDlg(address);
}

void UserManager::showUserDetailsDlg()
{
    QPoint target = QCursor::pos() + QPoint(-160, 20);
    auto* panel = new UcPro(this, parentDlg);
    // Queued: the panel closes (and goes) while its button press is still being handled, so the
    // modal window must not start inside that press.
    connect(panel, &UcPro::sChangePwd, this, &UserManager::onShowChangePwdDlg, Qt::QueuedConnection);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const int excess
            = target.x() + panel->frameGeometry().width() - 1 - screen->availableGeometry().width();
        if (excess > 0)
            target.rx() -= excess;
    }
    panel->move(target);
    panel->show();
}

void UserManager::onShowChangePwdDlg()
{
    QPointer<ChangePasswordWindow> dialog = new ChangePasswordWindow(this, parentDlg);
    runCentred(dialog, parentDlg, true);
    delete dialog.data();
}

void UserManager::onChangeDefaultPwdDlg()
{
    if (defaultPasswordDialogOpen)
        return;
    defaultPasswordDialogOpen = true;
    QPointer<ChangeDefaultPasswordWindow> dialog = new ChangeDefaultPasswordWindow(this, parentDlg);
    runCentred(dialog, parentDlg, false);
    delete dialog.data();
    defaultPasswordDialogOpen = false;
}
