#pragma once

#include <QString>

// The local checks of the account windows. Their messages are fixed English texts.
namespace CredentialRules {

// Empty when the password may be sent, else the message to show under its field. The length is
// counted on the text as typed.
QString passwordMessage(const QString& typed);
// An ordinary address: letters, digits, CJK ideographs and . _ % + - before the at sign, then
// dot-separated labels of letters, digits, underscores and hyphens.
bool isEmailValid(const QString& email);
// The address as sent: surrounding white space gone, inner runs as one space, no double quotes.
QString cleanEmail(const QString& typed);

} // namespace CredentialRules
