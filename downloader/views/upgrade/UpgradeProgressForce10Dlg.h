#pragma once

#include "downloader/views/upgrade/UpgradeDrag.h"

#include <QDialog>

#include <memory>

namespace Ui {
class UpgradeProgressForce10Dlg;
}

class UpgradeInstallerDownload;

// The installer download of a forced update: modal and not to be closed. A failure is resumed
// rather than restarted, and the X only offers to quit the whole program.
class UpgradeProgressForce10Dlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeProgressForce10Dlg)

public:
    explicit UpgradeProgressForce10Dlg(QWidget* parent);
    ~UpgradeProgressForce10Dlg() override;

    UpgradeInstallerDownload* download() const { return m_download; }
    QString buttonText() const;
    bool isButtonShown() const;
    QString progressText() const;
    bool isFailedShown() const;

public slots:
    void onRetryBtnClicked();
    void onClickHereDownloadClicked();
    void onCloseClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void runInstaller();
    void showRejected();
    void showNotStarted();
    void onProgress(int percent);
    void onFinished();
    void onFailed();

    std::unique_ptr<Ui::UpgradeProgressForce10Dlg> m_ui;
    UpgradeInstallerDownload* m_download;
    bool m_installReady = false;
    bool m_rejected = false;
    UpgradeDrag m_drag;
};
