/*
 * Treats an empty rule message as success, leaving the label's old text untouched; otherwise
 * displays the message.
 */
#include "accounts/ui/PasswordFieldCheck.h"

#include "accounts/core/CredentialRules.h"

#include <QLabel>

bool passwordFieldOk(const QString& password, QLabel* messageLabel)
{
    const QString message = CredentialRules::passwordMessage(password);
    if (message.isEmpty())
        return true;
    messageLabel->setText(message);
    return false;
}
