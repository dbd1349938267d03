#pragma once

#include <QMap>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// How the accounts library talks to its service: JSON requests to allowed addresses only, each
// limited to RequestLimitMs as a whole. An address the policy refuses is never contacted: its
// request ends at once with RefusedAddressStatus, a refusal that nobody tries again. Replies are
// held to ReplySizeLimit's bound: a longer one is cut off and reads as a broken answer.
namespace AccountNetwork {

// "Misdirected request": the status a refused address's request ends with.
constexpr int RefusedAddressStatus = 421;

constexpr int RequestLimitMs = 10000;
// A request that failed in transport is sent again at most this many times.
constexpr int MaxRetries = 6;
// The account windows' pause before each new try.
constexpr int RetryDelayMs = 1000;

// POST of the body's UTF-8 bytes, or a GET without body; "Content-Type: application/json" plus
// the given raw headers.
QNetworkReply* send(QNetworkAccessManager* manager, const QString& url, const QString& body, bool post,
    const QMap<QString, QString>& headers = {});

// The URL's path alone, for log lines: neither host nor query (which may be signed) is written.
QString logPath(const QString& url);

// The HTTP status a finished reply stands for: 200 when the transfer worked or was cut off for
// its size, the HTTP status of a failed one, 0 without an answer.
int statusOf(QNetworkReply* reply);
// The reply body as text, ending at the first NUL; empty when it passed the size limit.
QString bodyOf(QNetworkReply* reply);

} // namespace AccountNetwork
