#pragma once

#include "converter/upgrade/UpgradeBaseDialog.h"

#include <memory>

namespace Ui {
class UpgradeNetFailDlg;
}

// "Downloading check failed": suggests trying again or downloading by hand, with a link button to
// the download page. "OK", the close button and a close request end it; Esc does not.
class UpgradeNetFailDlg final : public UpgradeBaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradeNetFailDlg)

public:
    explicit UpgradeNetFailDlg(QWidget* parent);
    ~UpgradeNetFailDlg() override;

public slots:
    void onRetryBtnClicked();
    void onClickHereDownloadClicked();
    void onCloseClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::UpgradeNetFailDlg> m_ui;
};
