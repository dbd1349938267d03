#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// The service addresses, request numbers and accent colours the host hands over as two JSON texts.
// Each parser replaces every field it owns; a missing or mistyped key leaves its field empty or 0.
// Service addresses are kept only when they are https (plain http only to this machine), so no
// credential ever travels in the clear.
class AccountServiceConfig final
{
public:
    static AccountServiceConfig& instance();

    void setServiceConfig(const QString& serviceJson);
    void setStyle(const QString& styleJson);

    // Told the accent colours after each setStyle; the library's build of the widget kit listens.
    using StyleListener = std::function<void(const QString& normalColor, const QString& hoverColor)>;
    static void setStyleListener(StyleListener listener);

    static bool isAllowedServiceUrl(const QUrl& url);

    int api_arg_site = 0;
    int api_arg_product = 0;
    int api_arg_platform = 0;
    QString login_url;
    QString token_user_info_url;
    QString check_email_url;
    QString register_url;
    QString forget_password_email_url;
    QString reset_password_url;
    QString default_set_password_url;

    QString normal_color;
    QString hover_color;
    QString checkbox;
};
