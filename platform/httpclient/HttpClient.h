#pragma once

#include "platform/httpclient/HttpRequest.h"

#include <QNetworkAccessManager>

namespace AeaQt {

// The small HTTP client of the updaters: a GET whose body goes to a file, with progress, success
// and failure callbacks and resume of a partial file. Transfers belong to the client; destroying
// it ends every transfer still running without calling back.
class HttpClient final : public QNetworkAccessManager
{
    Q_OBJECT
    Q_DISABLE_COPY(HttpClient)

public:
    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    // A request to configure and then exec(); the text is parsed in tolerant mode.
    HttpRequest get(const QString& url);
};

} // namespace AeaQt
