#pragma once

#include "downloader/views/upgrade/UpgradeDrag.h"

#include <QDialog>

#include <memory>

namespace Ui {
class UpgradeLatestVersion;
}

// "You're up to date!" with the running version; OK and the close button close it.
class UpgradeLatestVersion final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeLatestVersion)

public:
    // The card's corner radius, as its style sheet draws it.
    static constexpr int CardRadius = 16;

    explicit UpgradeLatestVersion(QWidget* parent);
    ~UpgradeLatestVersion() override;

    void setVersion(QString version);
    QString versionText() const;

public slots:
    void onCloseClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::UpgradeLatestVersion> m_ui;
    UpgradeDrag m_drag;

};
