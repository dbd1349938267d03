/*
 * Checks and tidies typed credentials by text rules alone, without asking the service.
 */
#include "accounts/core/CredentialRules.h"

#include <QRegularExpression>

namespace CredentialRules {

QString passwordMessage(const QString& typed)
{
    if (typed.isEmpty())
        return QStringLiteral("Please enter your password.");
    // The size counts UTF-16 units, so most emoji count as two.
    if (typed.size() < 6 || typed.size() > 18)
        return QStringLiteral("Password must be 6-18 characters.");
    return {};
}

bool isEmailValid(const QString& email)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9\\x{4E00}-\\x{9FA5}._%+-]+@[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)+$"));
    return pattern.match(email).hasMatch();
}

QString cleanEmail(const QString& typed)
{
    return typed.simplified().remove(QLatin1Char('"'));
}

} // namespace CredentialRules
