#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class notification_stttingClass;
}

// The Notification page: a notice when downloads finish, and closing to the system tray. Each
// option is stored the moment its box is toggled.
class NotificationSttting final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(NotificationSttting)

public:
    explicit NotificationSttting(QWidget* parent = nullptr);
    ~NotificationSttting() override;

    virtual void apply();

public slots:
    void onSystemTrayWhenCloseBtnToggled(bool bFlag);
    void onShowHomeAdultBtnToggled(bool bFlag);
    void onShowNotificationWhenDownloadedBtnToggled(bool bFlag);

private:
    std::unique_ptr<Ui::notification_stttingClass> m_ui;
    bool m_storedNotification = true;
    bool m_shownNotification = true;
    bool m_storedTray = false;
    bool m_shownTray = false;
};
