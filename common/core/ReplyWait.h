#pragma once

class QNetworkReply;

// Blocks the calling thread in a local event loop until `reply` finishes or `timeoutMs` passes,
// whichever comes first; a reply still running then is aborted. True when it finished without a
// network error. Events of the thread are delivered meanwhile. The reply stays the caller's.
bool waitForReply(QNetworkReply* reply, int timeoutMs);
