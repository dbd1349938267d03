#include "tests/accounts/AccountTestSupport.h"

#include "accounts/UserManager.h"
#include "accounts/core/Database.h"
#include "common/widgets/LoadingWd.h"
#include "tests/fakes/FakeAccountService.h"

namespace AccountTestSupport {

void resetAccountState()
{
    UserManager* account = UserManager::Instance();
    if (account->isLogin())
        account->logout();
    Database::instance()->exec(QStringLiteral("DELETE FROM config"));
    Database::instance()->exec(QStringLiteral("DELETE FROM login_emails"));
    toasts().clear();
}

void configure(const FakeAccountService& service)
{
    UserManager::Instance()->setConfig(service.serviceJson(),
        QStringLiteral(
            "{\"normal_color\": \"rgb(116, 25, 227)\", \"hover_color\": \"rgba(116, 25, 227, 0.8)\"}"));
}

QStringList& toasts()
{
    static QStringList recorded;
    return recorded;
}

void recordToasts()
{
    AccountSeams::setToastHook([](AccountSeams::Toast kind, const QString& text, QWidget*) {
        toasts().append(
            (kind == AccountSeams::Toast::Success ? QStringLiteral("success: ") : QStringLiteral("failure: "))
            + text);
    });
}

QWidget* overlay(const QWidget* window)
{
    return window->findChild<LoadingWd*>();
}

} // namespace AccountTestSupport
