/*
 * Sorts a reply by HTTP status first, then by whether the body is a JSON object, and last by the
 * service's own code, so data is read only after the first two have passed.
 */
#include "accounts/core/AccountReply.h"

#include "common/core/JsonText.h"

#include <QJsonValue>

namespace {

bool isTransient(int httpStatus)
{
    // A 404 or 421 is therefore final, while a 503 may be tried again.
    return httpStatus == 0 || httpStatus == 408 || httpStatus == 429 || httpStatus >= 500;
}

} // namespace

AccountReply AccountReply::parse(int httpStatus, const QString& body)
{
    AccountReply reply;
    reply.m_code = QString::number(httpStatus);
    QJsonObject object;
    const bool isJson = parseJsonObject(body, object) == 0;
    if (httpStatus != 200) {
        reply.m_outcome = isTransient(httpStatus) ? Outcome::TransportFailure : Outcome::Refused;
        if (isJson)
            reply.m_message = object.value(QStringLiteral("msg")).toString();
        return reply;
    }
    if (!isJson) {
        // The code stays "200" here, although the outcome is a transport failure.
        reply.m_outcome = Outcome::TransportFailure;
        return reply;
    }

    const QJsonValue code = object.value(QStringLiteral("code"));
    bool success = false;
    if (code.isObject()) {
        const QJsonObject codeObject = code.toObject();
        reply.m_code = codeObject.value(QStringLiteral("error")).toString();
        reply.m_message = codeObject.value(QStringLiteral("msg")).toString();
        success = reply.m_code == QLatin1String("00000");
    } else {
        // A missing code, or one sent as the text "200", becomes 0 and is refused.
        const int number = code.toInt(0);
        reply.m_code = QString::number(number);
        reply.m_message = object.value(QStringLiteral("msg")).toString();
        success = number == 200;
    }
    reply.m_outcome = success ? Outcome::Success : Outcome::Refused;
    reply.m_data = object.value(QStringLiteral("data")).toObject();
    return reply;
}
