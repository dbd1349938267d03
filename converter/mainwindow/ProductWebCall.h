#pragma once

#include <QString>
#include <QUrl>

// The one call the products page makes on the program: {"key": "open-outside-browser",
// "value": <address>}. It is honoured only from the products page's own origin, and only for web
// addresses.
namespace ProductWebCall {

// The address to open in the system browser, or an empty URL when the call is not one to honour.
QUrl outsideBrowserUrl(const QString& data, const QUrl& callerPage, const QUrl& productPage);

bool sameOrigin(const QUrl& a, const QUrl& b);

} // namespace ProductWebCall
