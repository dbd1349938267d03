#include "UserManager.h"

#include "User.h"

#include <QCoreApplication>
#include <QTranslator>

UserManager::UserManager()
    : m_user(new User(this))
{
}

UserManager::~UserManager() = default;

UserManager& UserManager::Instance()
{
    static UserManager manager;
    return manager;
}

bool UserManager::isLogin() const
{
    return m_user->isLogin();
}

void UserManager::setConfig(const QString& serviceJson, const QString& styleJson)
{
    Q_UNUSED(serviceJson)
    Q_UNUSED(styleJson)
}

void UserManager::setParentDlg(QWidget* parent)
{
    m_parent = parent;
}

void UserManager::changeLanguage(const QString& code)
{
    m_language = code;
    if (!m_translator)
        m_translator = new QTranslator(this);
    const QString effective = code.isEmpty() ? QStringLiteral("en") : code;
    if (m_translator->load(QStringLiteral(":/ts/ts/%1.qm").arg(effective)) && QCoreApplication::instance())
        QCoreApplication::installTranslator(m_translator);
}
