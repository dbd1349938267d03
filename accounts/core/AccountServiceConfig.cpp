/*
 * Fills the fields of one shared object from two JSON texts and decides which service addresses
 * may be used. Addresses pass through serviceUrl, which applies isAllowedServiceUrl before a field
 * is set; the same public check can be asked about any other URL. Accent colours are stored first
 * and then handed to the single listener, which lives outside the object.
 */
#include "accounts/core/AccountServiceConfig.h"

#include "common/core/JsonText.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonObject>

namespace {

// A local static is made at first use, so registration does not depend on the order in which files
// initialise their statics.
AccountServiceConfig::StyleListener& styleListener()
{
    static AccountServiceConfig::StyleListener listener;
    return listener;
}

QJsonObject objectOf(const QString& text)
{
    QJsonObject object;
    parseJsonObject(text, object);
    return object;
}

QString serviceUrl(const QJsonObject& object, const QString& key)
{
    const QString text = object.value(key).toString();
    // An empty text is returned without a log line; a refused one is logged by key alone and
    // becomes empty.
    if (text.isEmpty() || AccountServiceConfig::isAllowedServiceUrl(QUrl(text)))
        return text;
    qDebug() << "[Account config] refused a service address that is not https:" << key;
    return {};
}

} // namespace

AccountServiceConfig& AccountServiceConfig::instance()
{
    static AccountServiceConfig config;
    return config;
}

bool AccountServiceConfig::isAllowedServiceUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

void AccountServiceConfig::setServiceConfig(const QString& serviceJson)
{
    const QJsonObject object = objectOf(serviceJson);
    api_arg_site = object.value(QStringLiteral("api_arg_site")).toInt(0);
    api_arg_product = object.value(QStringLiteral("api_arg_product")).toInt(0);
    api_arg_platform = object.value(QStringLiteral("api_arg_platform")).toInt(0);
    login_url = serviceUrl(object, QStringLiteral("login_url"));
    token_user_info_url = serviceUrl(object, QStringLiteral("token_user_info_url"));
    check_email_url = serviceUrl(object, QStringLiteral("check_email_url"));
    register_url = serviceUrl(object, QStringLiteral("register_url"));
    forget_password_email_url = serviceUrl(object, QStringLiteral("forget_password_email_url"));
    reset_password_url = serviceUrl(object, QStringLiteral("reset_password_url"));
    default_set_password_url = serviceUrl(object, QStringLiteral("default_set_password_url"));
}

void AccountServiceConfig::setStyle(const QString& styleJson)
{
    const QJsonObject object = objectOf(styleJson);
    normal_color = object.value(QStringLiteral("normal_color")).toString();
    hover_color = object.value(QStringLiteral("hover_color")).toString();
    checkbox = object.value(QStringLiteral("checkbox")).toString();
    // Calling an empty std::function would throw.
    if (styleListener())
        styleListener()(normal_color, hover_color);
}

void AccountServiceConfig::setStyleListener(StyleListener listener)
{
    // Colours set earlier are not replayed to the new listener.
    styleListener() = std::move(listener);
}
