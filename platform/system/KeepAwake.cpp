/*
 * Holds off idle sleep with one D-Bus call at a time and never waits for a reply. With both buses
 * connected, request() tries logind first; an error or an unusable descriptor in the reply leads
 * on to the screen saver. Without a system bus it goes straight to the screen saver. The service
 * that answers is recorded in m_method, which also tells the destructor what is left to release.
 */
#include "platform/system/KeepAwake.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>

namespace {
constexpr int kCallTimeoutMs = 5000;
const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
} // namespace

KeepAwake::KeepAwake(QObject* parent)
    : KeepAwake(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), parent)
{
}

KeepAwake::KeepAwake(const QDBusConnection& systemBus, const QDBusConnection& sessionBus, QObject* parent)
    : QObject(parent)
    , m_systemBus(systemBus)
    , m_sessionBus(sessionBus)
{
}

KeepAwake::~KeepAwake()
{
    // Only the screen saver needs an explicit release, by the cookie it handed out. A logind
    // inhibitor ends when m_inhibitor is destroyed and its descriptor closes.
    if (m_method == Method::ScreenSaver && m_sessionBus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            kScreenSaverService, kScreenSaverPath, kScreenSaverService, QStringLiteral("UnInhibit"));
        call << m_cookie;
        m_sessionBus.call(call, QDBus::NoBlock);
    }
}

bool KeepAwake::request(const QString& application, const QString& reason)
{
    if (!m_sessionBus.isConnected())
        return false;
    // Kept in members because askScreenSaver() may run much later, from the logind reply, when the
    // caller's arguments are gone.
    m_application = application;
    m_reason = reason;
    if (m_systemBus.isConnected())
        askLogind();
    else
        askScreenSaver();
    // True means only that a request was sent; sHeld reports that an inhibitor is really held.
    return true;
}

void KeepAwake::askLogind()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        kLogindService, kLogindPath, kLogindInterface, QStringLiteral("Inhibit"));
    call << QStringLiteral("idle") << m_application << m_reason << QStringLiteral("block");
    // The watcher is a child of this object and the connection uses it as context, so a reply that
    // arrives after destruction runs nothing.
    auto* watcher = new QDBusPendingCallWatcher(m_systemBus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
        if (reply.isError() || !reply.value().isValid()) {
            askScreenSaver();
            return;
        }
        m_inhibitor = reply.value();
        m_method = Method::Logind;
        emit sHeld(m_method);
    });
}

void KeepAwake::askScreenSaver()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        kScreenSaverService, kScreenSaverPath, kScreenSaverService, QStringLiteral("Inhibit"));
    call << m_application << m_reason;
    auto* watcher = new QDBusPendingCallWatcher(m_sessionBus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<uint> reply = *finished;
        // This is the last resort: m_method stays None and sHeld is not emitted.
        if (reply.isError()) {
            qDebug() << "Keep awake: no inhibitor available:" << reply.error().message();
            return;
        }
        m_cookie = reply.value();
        m_method = Method::ScreenSaver;
        emit sHeld(m_method);
    });
}
