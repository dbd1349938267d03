#pragma once

#include "common/widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class settingFrame;
}

class DownloadSetting;
class GeneralSetting;

// The downloader's settings window: a navigation column and the Download, General, Notification
// and Account pages. Built for each opening and run modally; its close button has the Download
// and General pages store what they still hold.
class SettingDialog final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(SettingDialog)

public:
    explicit SettingDialog(QWidget* parent);
    ~SettingDialog() override;

    void openGeneralPage();
    void openDownloadPage();
    void openAccountPage();

    QWidget* currentPage() const;
    DownloadSetting* downloadSetting() const { return downloadPage; }
    GeneralSetting* generalSetting() const { return generalPage; }

public slots:
    void onConfirmClicked();
    void onCancelClicked();
    void onNavDownloadClicked(bool bToggled);
    void onNavGeneralClicked(bool bToggled);
    void onNavAccountClicked(bool bToggled);
    void onNavNotificationClicked(bool bToggled);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::settingFrame> m_ui;
    DownloadSetting* downloadPage = nullptr;
    GeneralSetting* generalPage = nullptr;
};
