/*
 * Answers account requests by computing a reply from the accounts and tokens in memory, then
 * installing it as the HTTP server's route for that very request. The server records a request,
 * emits its signal and only then looks up the route, so the handler has to run directly inside the
 * emit. Padding and delay are applied after the reply is chosen, which keeps the account rules in
 * answer() apart from how the bytes are sent. The server must be listening before its addresses
 * are handed out, because they contain the port.
 */
#include "tests/fakes/FakeAccountService.h"

#include <QJsonDocument>
#include <QUuid>

FakeAccountService::FakeAccountService(QObject* parent)
    : QObject(parent)
{
    // Answering from the request signal sets the route just before the server looks it up.
    connect(&m_http, &FakeHttpServer::requestReceived, this, &FakeAccountService::onRequest,
        Qt::DirectConnection);
}

bool FakeAccountService::start()
{
    return m_http.listen();
}

QString FakeAccountService::url(const QByteArray& path) const
{
    return m_http.baseUrl().toString() + QString::fromLatin1(path);
}

QString FakeAccountService::serviceJson() const
{
    // The addresses are built at the time of the call, so text made before start() would not carry
    // the listening port.
    const QJsonObject service {
        { QStringLiteral("api_arg_site"), Site },
        { QStringLiteral("api_arg_product"), Product },
        { QStringLiteral("api_arg_platform"), Platform },
        { QStringLiteral("login_url"), url(loginPath()) },
        { QStringLiteral("token_user_info_url"), url(userInfoPath()) },
        { QStringLiteral("check_email_url"), url(checkEmailPath()) },
        { QStringLiteral("register_url"), url(registerPath()) },
        { QStringLiteral("forget_password_email_url"), url(forgetPasswordPath()) },
        { QStringLiteral("reset_password_url"), url(resetPasswordPath()) },
        { QStringLiteral("default_set_password_url"), url(setPasswordPath()) },
    };
    return QString::fromUtf8(QJsonDocument(service).toJson());
}

void FakeAccountService::addAccount(
    const QString& email, const QString& password, const QString& name, const QString& pwdNotice)
{
    // Adding an e-mail that exists replaces the whole account and gives it a new id; ids count up
    // from 1000.
    m_accounts.insert(email, Account { password, name, pwdNotice, m_nextId++ });
}

QString FakeAccountService::password(const QString& email) const
{
    return m_accounts.value(email).password;
}

QString FakeAccountService::pwdNotice(const QString& email) const
{
    return m_accounts.value(email).pwdNotice;
}

QString FakeAccountService::tokenOf(const QString& email) const
{
    QString last;
    for (auto it = m_tokens.cbegin(); it != m_tokens.cend(); ++it) {
        if (it.value() == email)
            last = it.key();
    }
    return last;
}

void FakeAccountService::setDown(bool down, const QByteArray& path)
{
    // The general switch and the set of paths are independent: setDown(false) without a path
    // leaves a path that was taken down on its own still down.
    if (path.isEmpty())
        m_down = down;
    else if (down)
        m_downPaths.insert(path);
    else
        m_downPaths.remove(path);
}

void FakeAccountService::setPadding(const QByteArray& path, int bytes, bool announced)
{
    if (bytes > 0)
        m_padding.insert(path, Padding { bytes, announced });
    else
        m_padding.remove(path);
}

void FakeAccountService::revokeTokens()
{
    // The tokens are forgotten here but stay in m_issued, so a test can still search for the
    // revoked ones.
    m_tokens.clear();
}

int FakeAccountService::count(const QByteArray& path) const
{
    return requests(path).size();
}

QList<FakeHttpServer::Request> FakeAccountService::requests(const QByteArray& path) const
{
    QList<FakeHttpServer::Request> matching;
    const QList<FakeHttpServer::Request> all = m_http.requests();
    for (const FakeHttpServer::Request& request : all) {
        // The server has already cut the query off the path, so requests that differ only in their
        // query count together.
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

QJsonObject FakeAccountService::lastBody(const QByteArray& path) const
{
    const QList<FakeHttpServer::Request> matching = requests(path);
    // No request yet and a last body that is not a JSON object both give an empty object.
    return matching.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(matching.last().body).object();
}

void FakeAccountService::onRequest(const FakeHttpServer::Request& request)
{
    // The reply is worked out now, so changes to accounts or tokens have happened even if a delay
    // holds back the bytes.
    FakeHttpServer::Response response = answer(request);
    response.delayMs = m_delayMs;
    const auto padding = m_padding.constFind(request.path);
    if (padding != m_padding.cend()) {
        QJsonObject reply = QJsonDocument::fromJson(response.body).object();
        QJsonObject data = reply.value(QStringLiteral("data")).toObject();
        // The text goes inside "data", next to the real fields, so the reply still parses and
        // keeps its meaning.
        data.insert(QStringLiteral("padding"), QString(padding->bytes, QLatin1Char('x')));
        reply.insert(QStringLiteral("data"), data);
        response.body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
        // The body leaves in pieces of 65536 bytes: with 150000 bytes of padding the client gets
        // two full pieces and a shorter third one.
        response.chunkBytes = 64 * 1024;
        if (!padding->announced)
            response.announcedLength = FakeHttpServer::Response::NoLength;
    }
    // This replaces what was routed for the same method and path, so a route a test sets there by
    // hand is overwritten when the request comes in.
    m_http.route(request.method, request.path, response);
}

FakeHttpServer::Response FakeAccountService::success(const QJsonObject& data) const
{
    QJsonObject reply { { QStringLiteral("data"), data } };
    // The shape is read for each reply, so a test can switch it between two requests.
    if (m_shape == Shape::CodeObject) {
        reply.insert(QStringLiteral("code"),
            QJsonObject { { QStringLiteral("error"), QStringLiteral("00000") },
                { QStringLiteral("msg"), QStringLiteral("ok") } });
    } else {
        reply.insert(QStringLiteral("code"), 200);
        reply.insert(QStringLiteral("msg"), QStringLiteral("ok"));
    }
    FakeHttpServer::Response response;
    response.body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    return response;
}

FakeHttpServer::Response FakeAccountService::refusal(const QString& error, const QString& message) const
{
    // A refusal keeps an empty "data" object and leaves the HTTP status at its default; the client
    // has to read the refusal from "code".
    QJsonObject reply { { QStringLiteral("data"), QJsonObject() } };
    if (m_shape == Shape::CodeObject) {
        reply.insert(QStringLiteral("code"),
            QJsonObject { { QStringLiteral("error"), error }, { QStringLiteral("msg"), message } });
    } else {
        // The error text becomes a number in this shape: "401" is sent as 401.
        reply.insert(QStringLiteral("code"), error.toInt());
        reply.insert(QStringLiteral("msg"), message);
    }
    FakeHttpServer::Response response;
    response.body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    return response;
}

QString FakeAccountService::issueToken(const QString& email)
{
    // Id128 writes the id as 32 hex digits without braces or dashes, so a token is "tok" plus 32
    // characters and fits in a header as it is.
    const QString token = QStringLiteral("tok") + QUuid::createUuid().toString(QUuid::Id128);
    m_tokens.insert(token, email);
    m_issued.append(token);
    return token;
}

QString FakeAccountService::accountOfToken(const QByteArray& token) const
{
    // An unknown or revoked token gives an empty string, which callers have to treat as no
    // account.
    return m_tokens.value(QString::fromUtf8(token));
}

FakeHttpServer::Response FakeAccountService::answer(const FakeHttpServer::Request& request)
{
    // Checked before everything else, so a request that meets a 503 issues no token and changes no
    // account.
    if (m_down || m_downPaths.contains(request.path)) {
        FakeHttpServer::Response response;
        response.status = 503;
        return response;
    }
    // A body that is not a JSON object reads as empty: the e-mail is then empty and the site 0,
    // which does not match Site.
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString email = body.value(QStringLiteral("email")).toString();
    const bool siteOk = body.value(QStringLiteral("site")).toInt() == Site;

    // The client key is tested before the credentials, so a wrong key gives 403 even when the
    // password is wrong too.
    if (request.path == loginPath()) {
        const bool keyOk
            = m_clientKey.isEmpty() || body.value(QStringLiteral("encryption_key")).toString() == m_clientKey;
        if (!keyOk)
            return refusal(QStringLiteral("403"), QStringLiteral("Unknown client."));
        // A wrong site, an unknown e-mail and a wrong password share one reply, so the client
        // cannot tell them apart.
        if (!siteOk || !m_accounts.contains(email)
            || m_accounts.value(email).password != body.value(QStringLiteral("password")).toString())
            return refusal(QStringLiteral("401"), QStringLiteral("Incorrect email or password."));
        return success({ { QStringLiteral("token"), issueToken(email) } });
    }
    if (request.path == userInfoPath()) {
        // The lookup uses a lower-case name because the server stores header names in lower case.
        const QString owner = accountOfToken(request.headers.value("token"));
        if (owner.isEmpty())
            return refusal(QStringLiteral("401"), QStringLiteral("Token expired."));
        const Account account = m_accounts.value(owner);
        // The "token" in this reply is a fixed text that was never issued; a client that took it
        // over its own sign-in token would be refused on its next request.
        return success({
            { QStringLiteral("id"), account.id },
            { QStringLiteral("username"), account.name },
            { QStringLiteral("lastname"), QStringLiteral("Lovelace") },
            { QStringLiteral("email"), owner },
            { QStringLiteral("pwd_notice"), account.pwdNotice },
            { QStringLiteral("token"), QStringLiteral("server-side") },
            { QStringLiteral("plan"), QStringLiteral("pro") },
        });
    }
    if (request.path == checkEmailPath()) {
        // "reset" needs a registered e-mail and "store" a free one; with another action the check
        // succeeds either way.
        const bool registered = m_accounts.contains(email);
        const QString action = body.value(QStringLiteral("action")).toString();
        if (action == QLatin1String("reset") && !registered)
            return refusal(QStringLiteral("404"), QStringLiteral("Email is not registered."));
        if (action == QLatin1String("store") && registered)
            return refusal(QStringLiteral("409"), QStringLiteral("Email is already registered."));
        return success({});
    }
    if (request.path == registerPath()) {
        // This has to come before addAccount(), which would otherwise overwrite the existing
        // account and its password.
        if (m_accounts.contains(email))
            return refusal(QStringLiteral("409"), QStringLiteral("Email is already registered."));
        addAccount(email, body.value(QStringLiteral("password")).toString(),
            body.value(QStringLiteral("username")).toString());
        return success({ { QStringLiteral("token"), issueToken(email) } });
    }
    if (request.path == forgetPasswordPath()) {
        if (!m_accounts.contains(email))
            return refusal(QStringLiteral("404"), QStringLiteral("Email is not registered."));
        // Success changes nothing here: the old password and the issued tokens keep working.
        return success({});
    }
    if (request.path == resetPasswordPath() || request.path == setPasswordPath()) {
        // The token must belong to the e-mail in the body, so one account cannot change another.
        // The second test matters when both are empty: an unknown token and a missing e-mail
        // compare equal, and the operator[] below would then create an account with an empty name.
        if (accountOfToken(request.headers.value("token")) != email || !m_accounts.contains(email))
            return refusal(QStringLiteral("401"), QStringLiteral("Please sign in again."));
        // A reference, unlike the copies value() returns, so the assignments below change the
        // stored account.
        Account& account = m_accounts[email];
        // A reset must prove the old password and reads the new one from "new_password"; setting a
        // password needs only the token, takes it from "password" and clears the notice. Neither
        // revokes tokens.
        if (request.path == resetPasswordPath()) {
            if (account.password != body.value(QStringLiteral("password")).toString())
                return refusal(QStringLiteral("402"), QStringLiteral("Incorrect password."));
            account.password = body.value(QStringLiteral("new_password")).toString();
        } else {
            account.password = body.value(QStringLiteral("password")).toString();
            account.pwdNotice = QStringLiteral("none");
        }
        return success({});
    }
    FakeHttpServer::Response missing;
    missing.status = 404;
    missing.body = "not found";
    return missing;
}
