/*
 * Builds the JavaScript that carries messages between a page and the program. The page adaptor
 * posts tagged window messages, and the channel client picks them up in its own world and hands
 * their payload to the native bridge object. The way back skips the channel: dispatch() makes a
 * script that calls a function the adaptor left on the window. All three get the tag from tag(),
 * which keeps them in step.
 */
#include "platform/webview/engine/QCefBridgeScript.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// %1 is the bridge object's name and %2 the tag, both as JavaScript literals. The window functions
// are captured at the start, so a page replacing them later does not affect the bridge. Query ids
// start at 1, and 0 means the request was no object. A result removes its query before the
// callback runs: {kind: 'queryResult', id: 1, success: true, response: 'ok'} calls onSuccess('ok')
// once, and a repeat finds nothing. Cancelling just forgets the query and sends nothing. Listeners
// run from a copy of their list, so one may remove itself meanwhile.
const char* const kPageAdaptor = R"JS(
(function () {
  'use strict';
  var name = %1;
  var tag = %2;
  if (Object.prototype.hasOwnProperty.call(window, name)) return;
  var post = window.postMessage.bind(window);
  var stringify = JSON.stringify;
  var parse = JSON.parse;
  var listeners = Object.create(null);
  var queries = Object.create(null);
  var nextQuery = 1;
  function send(message) {
    post({ tag: tag, payload: stringify(message) }, '*');
  }
  function invokeMethod(method) {
    var args = Array.prototype.slice.call(arguments, 1);
    send({ kind: 'invoke', method: String(method), args: args });
  }
  function addEventListener(event, listener) {
    if (typeof listener !== 'function') return;
    (listeners[event] = listeners[event] || []).push(listener);
  }
  function removeEventListener(event, listener) {
    var list = listeners[event];
    if (!list) return;
    var index = list.indexOf(listener);
    if (index >= 0) list.splice(index, 1);
  }
  function query(request) {
    if (!request || typeof request !== 'object') return 0;
    var id = nextQuery++;
    queries[id] = request;
    send({ kind: 'query', request: request.request === undefined ? '' : String(request.request), id: id });
    return id;
  }
  function cancelQuery(id) {
    delete queries[id];
  }
  function dispatch(text) {
    var message = parse(text);
    if (message.kind === 'event') {
      var list = (listeners[message.name] || []).slice();
      for (var i = 0; i < list.length; ++i) {
        try { list[i].apply(window, message.args); } catch (error) { console.error(error); }
      }
    } else if (message.kind === 'queryResult') {
      var pending = queries[message.id];
      delete queries[message.id];
      if (!pending) return;
      if (message.success) {
        if (typeof pending.onSuccess === 'function') pending.onSuccess(message.response);
      } else if (typeof pending.onFailure === 'function') {
        pending.onFailure(message.error, message.response);
      }
    }
  }
  function define(key, value) {
    Object.defineProperty(window, key, { value: value, enumerable: false, configurable: false, writable: false });
  }
  define(name, Object.freeze({
    invokeMethod: invokeMethod,
    addEventListener: addEventListener,
    removeEventListener: removeEventListener
  }));
  define('CefViewQuery', query);
  define('cefViewQuery', query);
  define('CefViewQueryCancel', cancelQuery);
  define(tag, dispatch);
})();
)JS";

// %1 is the source of Qt's web channel library and %2 the tag. Connecting is retried every 10 ms
// until the transport object exists; payloads arriving earlier wait in the queue and are then
// posted in order. Messages from other windows or frames fail the source check, and tagged ones
// are stopped before listeners added later see them.
const char* const kChannelClient = R"JS(
(function () {
  'use strict';
  %1
  var tag = %2;
  var bridge = null;
  var queue = [];
  window.addEventListener('message', function (event) {
    if (event.source !== window || !event.data || event.data.tag !== tag) return;
    event.stopImmediatePropagation();
    if (typeof event.data.payload !== 'string') return;
    if (bridge) bridge.post(event.data.payload);
    else queue.push(event.data.payload);
  }, true);
  function connect() {
    if (typeof qt === 'undefined' || !qt.webChannelTransport) {
      setTimeout(connect, 10);
      return;
    }
    new QWebChannel(qt.webChannelTransport, function (channel) {
      bridge = channel.objects.bridge;
      while (queue.length) bridge.post(queue.shift());
    });
  }
  connect();
})();
)JS";

QString webChannelSource()
{
    // Read once; later calls share the same text.
    static const QString source = [] {
        QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return source;
}

} // namespace

namespace QCefBridgeScript {

QString tag()
{
    // Serves both as the mark on window messages and as the name of the window property that holds
    // the adaptor's dispatch function.
    return QStringLiteral("__qcefviewBridge");
}

QString stringLiteral(const QString& text)
{
    // Wrapping the text in an array lets Qt do the escaping: a"b becomes ["a\"b"], and without the
    // brackets "a\"b".
    QByteArray json = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    // Strip the array brackets; what is left is one JSON string, which is also a JavaScript one.
    QString literal = QString::fromUtf8(json.mid(1, json.size() - 2));
    // JSON allows these two line separators unescaped in a string, but older JavaScript ends the
    // line at them, which would break the literal.
    literal.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    literal.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return literal;
}

QString pageAdaptor(const QString& bridgeObjectName)
{
    // Both values go into one arg() call, which fills the places in a single pass; with chained
    // calls, a %2 inside the object's name would be replaced too.
    return QString::fromUtf8(kPageAdaptor).arg(stringLiteral(bridgeObjectName), stringLiteral(tag()));
}

QString channelClient()
{
    // A single pass matters here as well, since the library source may itself contain a percent
    // sign followed by a digit.
    return QString::fromUtf8(kChannelClient).arg(webChannelSource(), stringLiteral(tag()));
}

QString dispatch(const QString& jsonMessage)
{
    // The message travels as a string literal that the adaptor parses: {"id":1} becomes
    // d("{\"id\":1}"). In a document without the adaptor the type check makes the script do
    // nothing.
    return QStringLiteral("(function () { var d = window[%1]; if (typeof d === 'function') d(%2); })();")
        .arg(stringLiteral(tag()), stringLiteral(jsonMessage));
}

} // namespace QCefBridgeScript
