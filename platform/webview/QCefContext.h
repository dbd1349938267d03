#pragma once

#include "QCefConfig.h"

#include <QObject>

class QCoreApplication;
class QWebEngineProfile;

// The process-wide browser context. Chromium switches are passed on at once; the default profile is
// configured when the first web view asks for it, so a program that never shows a page never starts
// the browser engine.
class QCefContext final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(QCefContext)

public:
    QCefContext(QCoreApplication* app, int argc, char** argv, const QCefConfig* config);
    ~QCefContext() override;

    static QCefContext* instance();

    const QCefConfig& config() const { return m_config; }
    // The configured default profile; the first call sets its user agent and cache folder.
    QWebEngineProfile* profile();

    // The text for QTWEBENGINE_CHROMIUM_FLAGS built from the configured switches.
    static QString chromiumFlags(const QCefConfig& config, const QString& existingFlags);

private:
    QCefConfig m_config;
    bool m_profileConfigured = false;
};
