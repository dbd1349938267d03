#pragma once

#include <QString>

// The JSON bodies of the account service's requests. Values are written exactly as given, escaped
// as JSON requires; the numbers come from the service configuration.
namespace AccountBodies {

// Sign-in; carries the deployment's client key.
QString login(const QString& email, const QString& password);
// Whether an address is registered ("reset") or still free ("store").
QString checkEmail(const QString& email, const QString& action);
QString registerUser(const QString& email, const QString& name, const QString& password);
QString forgetPassword(const QString& email);
QString changePassword(const QString& email, const QString& password, const QString& newPassword);
QString setDefaultPassword(const QString& email, const QString& password);

} // namespace AccountBodies
