/*
 * Holds the browser's start-up values without checking them. QCefContext copies the whole object
 * when it is constructed, so a change made to the original afterwards has no effect there. The
 * switches, log level and debugging port become Chromium flags at that point, while the user
 * agent, cache path and scheme name are read later, when the profile is made.
 */
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// Settings of the embedded browser, handed to QCefContext before any web view exists.
class QCefConfig final
{
public:
    void setUserAgent(const QString& agent) { m_userAgent = agent; }
    QString userAgent() const { return m_userAgent; }

    void setLogLevel(int level) { m_logLevel = level; }
    int logLevel() const { return m_logLevel; }

    void setBridgeObjectName(const QString& name) { m_bridgeObjectName = name; }
    QString bridgeObjectName() const { return m_bridgeObjectName; }

    void setBuiltinSchemeName(const QString& name) { m_builtinSchemeName = name; }
    QString builtinSchemeName() const { return m_builtinSchemeName; }

    void setWindowlessRenderingEnabled(bool enabled) { m_windowless = enabled; }
    bool windowlessRenderingEnabled() const { return m_windowless; }

    void setSandboxDisabled(bool disabled) { m_sandboxDisabled = disabled; }
    bool sandboxDisabled() const { return m_sandboxDisabled; }

    // Zero or less adds no debugging flag.
    void setRemoteDebuggingPort(int port) { m_remoteDebuggingPort = port; }
    int remoteDebuggingPort() const { return m_remoteDebuggingPort; }

    void setCachePath(const QString& path) { m_cachePath = path; }
    QString cachePath() const { return m_cachePath; }

    // The name goes in without its leading dashes; chromiumFlags() adds them, and an empty value
    // makes a bare "--name".
    void addCommandLineSwitch(const QString& name) { m_switches.append({name, QString()}); }
    void addCommandLineSwitchWithValue(const QString& name, const QString& value)
    {
        m_switches.append({name, value});
    }
    QList<QPair<QString, QString>> commandLineSwitches() const { return m_switches; }

private:
    QString m_userAgent;
    int m_logLevel = 0;
    QString m_bridgeObjectName;
    QString m_builtinSchemeName;
    bool m_windowless = false;
    bool m_sandboxDisabled = false;
    int m_remoteDebuggingPort = 0;
    QString m_cachePath;
    QList<QPair<QString, QString>> m_switches;
};
