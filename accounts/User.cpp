#include "User.h"

User::User(QObject* parent)
    : QObject(parent)
{
}

User::~User() = default;

bool User::isLogin() const
{
    return m_isLogin;
}

void User::tryLogin()
{
    // No remembered account can be restored yet: the user stays signed out.
}
