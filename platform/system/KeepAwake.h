#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

// Keeps the system from idling into sleep while this object lives. In a desktop session (a
// session bus exists) it asks logind for an idle inhibitor and, where logind does not answer, the
// session's screen saver; without a session it does nothing. The request runs asynchronously so
// start-up never waits on the bus.
class KeepAwake final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(KeepAwake)

public:
    enum class Method
    {
        None,
        Logind,
        ScreenSaver
    };
    Q_ENUM(Method)

    explicit KeepAwake(QObject* parent = nullptr);
    KeepAwake(const QDBusConnection& systemBus, const QDBusConnection& sessionBus, QObject* parent = nullptr);
    ~KeepAwake() override;

    // False when there is no desktop session to ask.
    bool request(const QString& application, const QString& reason);
    Method method() const { return m_method; }

signals:
    void sHeld(KeepAwake::Method method);

private:
    void askLogind();
    void askScreenSaver();

    QDBusConnection m_systemBus;
    QDBusConnection m_sessionBus;
    QString m_application;
    QString m_reason;
    Method m_method = Method::None;
    // logind keeps the inhibitor while this descriptor stays open.
    QDBusUnixFileDescriptor m_inhibitor;
    uint m_cookie = 0;
};
