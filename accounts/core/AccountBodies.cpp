/*
 * Builds the JSON request texts for the account service. Each function combines its arguments with
 * the site, product or platform values its request needs, read from the shared configuration at
 * the time of the call. Nothing is kept between calls or checked here, so empty arguments are
 * written as empty strings.
 */
#include "accounts/core/AccountBodies.h"

#include "accounts/core/AccountServiceConfig.h"
#include "common/core/DeploymentSettings.h"
#include "common/core/JsonText.h"

#include <QJsonObject>

namespace {

const AccountServiceConfig& service()
{
    return AccountServiceConfig::instance();
}

} // namespace

namespace AccountBodies {

QString login(const QString& email, const QString& password)
{
    // Used by both User::sendLogin() and User::getToken(), so a change here affects typed sign-ins
    // and start-up renewals alike. QJsonObject sorts its keys, so the order of the entries does
    // not matter.
    return jsonObjectToString({
        { QStringLiteral("email"), email },
        { QStringLiteral("password"), password },
        { QStringLiteral("site"), service().api_arg_site },
        { QStringLiteral("product"), service().api_arg_product },
        { QStringLiteral("platform"), service().api_arg_platform },
        { QStringLiteral("encryption_key"),
            DeploymentSettings::instance().value(QStringLiteral("accountClientKey")) },
    });
}

QString checkEmail(const QString& email, const QString& action)
{
    // The action is passed on as given; the caller is responsible for choosing a valid one.
    return jsonObjectToString({
        { QStringLiteral("email"), email },
        { QStringLiteral("site"), service().api_arg_site },
        { QStringLiteral("action"), action },
    });
}

QString registerUser(const QString& email, const QString& name, const QString& password)
{
    // The whole name goes into username and lastname is sent empty.
    return jsonObjectToString({
        { QStringLiteral("email"), email },
        { QStringLiteral("username"), name },
        { QStringLiteral("lastname"), QString() },
        { QStringLiteral("password"), password },
        { QStringLiteral("site"), service().api_arg_site },
        { QStringLiteral("product"), service().api_arg_product },
        { QStringLiteral("platform"), service().api_arg_platform },
    });
}

QString forgetPassword(const QString& email)
{
    return jsonObjectToString({
        { QStringLiteral("email"), email },
        { QStringLiteral("site"), service().api_arg_site },
        { QStringLiteral("product"), service().api_arg_product },
    });
}

QString changePassword(const QString& email, const QString& password, const QString& newPassword)
{
    // The current password goes under "password" and its replacement under "new_password";
    // swapping the arguments would still compile, as both are strings.
    return jsonObjectToString({
        { QStringLiteral("email"), email },
        { QStringLiteral("password"), password },
        { QStringLiteral("new_password"), newPassword },
        { QStringLiteral("site"), service().api_arg_site },
    });
}

QString setDefaultPassword(const QString& email, const QString& password)
{
    // Carries a single password, with no current one beside it as in changePassword().
    return jsonObjectToString({
        { QStringLiteral("email"), email },
        { QStringLiteral("password"), password },
        { QStringLiteral("site"), service().api_arg_site },
    });
}

} // namespace AccountBodies
