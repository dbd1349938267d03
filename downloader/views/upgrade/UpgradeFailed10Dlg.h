#pragma once

#include "downloader/views/upgrade/UpgradeDrag.h"

#include <QDialog>

#include <memory>

namespace Ui {
class UpgradeFailed10Dlg;
}

// "Update check failed", with the way to download the new version by hand. While one exists the
// update check counts an update dialog as open.
class UpgradeFailed10Dlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeFailed10Dlg)

public:
    explicit UpgradeFailed10Dlg(QWidget* parent);
    ~UpgradeFailed10Dlg() override;

public slots:
    void onCloseClicked();
    void onClickHereDownloadClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::UpgradeFailed10Dlg> m_ui;
    UpgradeDrag m_drag;

};
