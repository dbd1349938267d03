#include "AccountStyle.h"

#include "AccountServiceConfig.h"

namespace AccountStyle {

QString focusBorder()
{
    return QStringLiteral("QLineEdit:focus { border: 1px solid %1; }")
        .arg(AccountServiceConfig::instance().normal_color);
}

QString primaryButton(const QString& objectName)
{
    const AccountServiceConfig& style = AccountServiceConfig::instance();
    return QStringLiteral("QPushButton#%1 { border: 0; background: %2; border-radius: 4px; font-size: 16px; "
                          "color: white; }QPushButton#%1:hover { background: %3; }")
        .arg(objectName, style.normal_color, style.hover_color);
}

QString closeButton()
{
    return QStringLiteral("border:0px;border-image:url(%1)").arg(QStringLiteral(":/image/nav_close.png"));
}

} // namespace AccountStyle
