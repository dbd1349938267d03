#pragma once

#include <QUrl>

// Which service addresses may carry what decides about the user's machine (update manifests,
// credentials): https to any host, plain http only to this machine (local test services).
namespace ServiceAddress {

bool isLoopbackHost(const QString& host);
bool isTrusted(const QUrl& url);

} // namespace ServiceAddress
