#pragma once

#include "tests/fakes/FakeHttpServer.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

// A scriptable account service on 127.0.0.1 for the accounts library's tests. It keeps accounts and
// the tokens it issued, checks what a real service checks (credentials, the client key, the
// token of the account a password change is for), answers in either reply shape, and can be
// slowed down or taken down. Every request is recorded by the underlying FakeHttpServer.
class FakeAccountService final : public QObject
{
    Q_OBJECT

public:
    enum class Shape
    {
        CodeObject, // "code": {"error": "00000", "msg": ...}
        CodeNumber // "code": 200, "msg": ...
    };

    static constexpr int Site = 7;
    static constexpr int Product = 11;
    static constexpr int Platform = 3;

    explicit FakeAccountService(QObject* parent = nullptr);

    bool start();
    FakeHttpServer& http() { return m_http; }

    // The service text a host hands to UserManager::setConfig, pointing at this server.
    QString serviceJson() const;
    QString url(const QByteArray& path) const;

    static QByteArray loginPath() { return "/account/login"; }
    static QByteArray userInfoPath() { return "/account/info"; }
    static QByteArray checkEmailPath() { return "/account/check-email"; }
    static QByteArray registerPath() { return "/account/register"; }
    static QByteArray forgetPasswordPath() { return "/account/forget-password"; }
    static QByteArray resetPasswordPath() { return "/account/reset-password"; }
    static QByteArray setPasswordPath() { return "/account/set-password"; }

    void addAccount(const QString& email, const QString& password,
        const QString& name = QStringLiteral("Ada"), const QString& pwdNotice = QStringLiteral("none"));
    bool hasAccount(const QString& email) const { return m_accounts.contains(email); }
    QString password(const QString& email) const;
    QString pwdNotice(const QString& email) const;
    // The last token issued to the account; empty when none.
    QString tokenOf(const QString& email) const;
    // Every token issued so far, revoked ones included.
    QStringList issuedTokens() const { return m_issued; }
    // Tokens issued so far stop working.
    void revokeTokens();

    void setShape(Shape shape) { m_shape = shape; }
    // While down every request (or every request to `path`) gets 503 and no body.
    void setDown(bool down, const QByteArray& path = QByteArray());
    void setDelay(int ms) { m_delayMs = ms; }
    // Answers to `path` carry a "padding" text of this many bytes in their "data" (still a valid
    // answer, only a huge one), sent in chunks; without `announced` they carry no Content-Length
    // and end by closing. 0 bytes pads nothing.
    void setPadding(const QByteArray& path, int bytes, bool announced = true);
    // The client key a sign-in must carry; empty accepts any.
    void setClientKey(const QString& key) { m_clientKey = key; }

    int count(const QByteArray& path) const;
    QList<FakeHttpServer::Request> requests(const QByteArray& path) const;
    QJsonObject lastBody(const QByteArray& path) const;

private:
    struct Account
    {
        QString password;
        QString name;
        QString pwdNotice;
        int id = 0;
    };

    void onRequest(const FakeHttpServer::Request& request);
    FakeHttpServer::Response answer(const FakeHttpServer::Request& request);
    FakeHttpServer::Response success(const QJsonObject& data) const;
    FakeHttpServer::Response refusal(const QString& error, const QString& message) const;
    QString issueToken(const QString& email);
    QString accountOfToken(const QByteArray& token) const;

    FakeHttpServer m_http;
    QHash<QString, Account> m_accounts;
    QHash<QString, QString> m_tokens; // token -> e-mail
    QStringList m_issued;
    Shape m_shape = Shape::CodeObject;
    bool m_down = false;
    QSet<QByteArray> m_downPaths;
    int m_delayMs = 0;
    struct Padding
    {
        int bytes = 0;
        bool announced = true;
    };
    QHash<QByteArray, Padding> m_padding;
    int m_nextId = 1000;
    QString m_clientKey;
};
