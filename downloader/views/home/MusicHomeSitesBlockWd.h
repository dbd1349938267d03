#pragma once

#include <QJsonObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class MusicHomeSitesBlockWd;
}

class QSpacerItem;

// A grid of site buttons built from the home-sites document of the service, per interface
// language with "en" as the fallback. The last good document is cached in the settings so the
// buttons show before (or without) an answer; while visible the block asks again every six minutes.
class MusicHomeSitesBlockWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(MusicHomeSitesBlockWd)

public:
    static constexpr int RefreshIntervalMs = 360000;
    static constexpr int ButtonsPerRow = 8;
    // The engine's code for a host name that does not resolve.
    static constexpr int CouldNotResolveHost = 6;

    explicit MusicHomeSitesBlockWd(QWidget* parent = nullptr);
    ~MusicHomeSitesBlockWd() override;

    void setUrl(const QString& url);
    void buildSites(const QJsonObject& data);

    QJsonObject currentData() const { return m_data; }
    bool isPending() const { return m_pending; }
    int requestId() const { return m_requestId; }

signals:
    void sShowNetworkError();
    void sHideNetworkError();

public slots:
    void getData();

private slots:
    void onTimeout();
    void onPerformRemoteUrl(int callbackId, int httperror, QString response);

private:
    std::unique_ptr<Ui::MusicHomeSitesBlockWd> m_ui;
    QTimer m_timer;
    QJsonObject m_data;
    int m_requestId = -1;
    QString m_url;
    bool m_pending = false;
    QSpacerItem* m_spacer = nullptr;
};
