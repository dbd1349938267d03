#pragma once

#include <QString>

// The scripts of the page bridge. The page gets the adaptor (window.<name>.invokeMethod,
// addEventListener/removeEventListener, window.CefViewQuery); an isolated world of the main frame
// gets the web channel client, which takes the adaptor's messages from the same window only and
// queues them until the channel is up. Subframes get neither.
namespace QCefBridgeScript {

// The tag of the adaptor's messages and the name of its receiving function.
QString tag();
QString pageAdaptor(const QString& bridgeObjectName);
QString channelClient();
// Runs in the page: hands one JSON message to the adaptor.
QString dispatch(const QString& jsonMessage);
// A JavaScript string literal holding text.
QString stringLiteral(const QString& text);

} // namespace QCefBridgeScript
