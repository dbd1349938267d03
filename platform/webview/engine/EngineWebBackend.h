#pragma once

#include "platform/webview/WebEngineBackend.h"

#include <QObject>

// The engine's process-wide side over Qt WebEngine: scheme registration, the default profile with
// its cookie store and cache, and the pages of the views.
class EngineWebBackend final : public QObject, public WebEngineBackend
{
    Q_DISABLE_COPY(EngineWebBackend)

public:
    explicit EngineWebBackend(QObject* parent = nullptr);

    void registerSchemes(const QStringList& names) override;
    void configureProfile(const ProfileSettings& settings) override;
    void startCookieStore() override;
    std::unique_ptr<WebPageBackend> newPage() override;
    void clearCacheAndCookies() override;

private:
    bool m_profileConfigured = false;
};
