#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// The service addresses of the converter: the value of the remote client configuration where it
// has the key with the right JSON type, else a built-in default (hosts from the deployment
// settings, fixed paths). One per process; GUI thread only.
class UrlConfig final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(UrlConfig)

public:
    static constexpr int FetchTimeoutMs = 3000;

    static UrlConfig* instance();

    // instance() is the one the program uses; tests build their own.
    explicit UrlConfig(QObject* parent = nullptr);

    // Asks the client-configuration service once and replaces the configuration with its reply;
    // blocks in a local event loop for up to the time limit. Failures keep what was there.
    void fetch();

    QString downloadPage() const;
    QString downloadFileUrl() const;
    QString upgradeJson() const;
    QString helpUrl() const;
    QString registerUser() const;
    QString resetPassword() const;
    QString checkEmail() const;
    QString login() const;
    QString getUserInfo() const;
    QString forgetPasswordEmail() const;
    QString setPassword() const;
    // An empty text hides the products page.
    QString productUrl() const;
    QString emailClientUrl() const;
    int argSite() const;
    int argProduct() const;
    int argPlatform() const;
    QString argProductName() const;
    QString argPlatformNameWin() const;

private:
    static QJsonObject configurationFromReply(const QByteArray& body);
    QString text(const QString& key, const QString& fallback) const;
    int number(const QString& key, int fallback) const;

    QJsonObject m_config;
};
