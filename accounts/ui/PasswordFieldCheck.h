#pragma once

#include <QString>

class QLabel;

// True when the typed password passes the account rules; otherwise its problem is shown in the
// field's message label.
bool passwordFieldOk(const QString& password, QLabel* messageLabel);
