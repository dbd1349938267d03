#pragma once

#include <QJsonObject>
#include <QString>

// One reply of the account service, read the same way for every endpoint. The service answers in
// two shapes: "code" as an object whose "error" is "00000" on success (message in its "msg"), or
// "code" as the number 200 on success (message in the top-level "msg"); results sit in "data".
// Failures that say nothing about the request itself (no answer, a server-side or rate-limit status,
// an unreadable body) are transport failures and worth another try; everything else is final.
class AccountReply final
{
public:
    enum class Outcome
    {
        TransportFailure,
        Refused,
        Success
    };

    // `httpStatus` is 200 for a transfer that worked, the HTTP status of a failed one, 0 without any.
    static AccountReply parse(int httpStatus, const QString& body);

    Outcome outcome() const { return m_outcome; }
    bool isSuccess() const { return m_outcome == Outcome::Success; }
    bool isTransportFailure() const { return m_outcome == Outcome::TransportFailure; }
    bool isRefused() const { return m_outcome == Outcome::Refused; }
    // The service's message for the user; empty when it sent none.
    QString message() const { return m_message; }
    QJsonObject data() const { return m_data; }
    // The service's result code ("00000", "200", ...) or the HTTP status, for log lines.
    QString code() const { return m_code; }

private:
    Outcome m_outcome = Outcome::TransportFailure;
    QString m_message;
    QJsonObject m_data;
    QString m_code;
};
