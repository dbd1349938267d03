/*
 * Ties two check boxes to their stored settings. Each setting has a shown and a stored copy: a
 * toggle updates the shown one from its box, and apply() writes the pairs that differ and then
 * levels them. A third box is hidden and its slot stores nothing.
 */
#include "downloader/views/settings/NotificationSttting.h"

#include "common/core/GAnalytics.h"
#include "common/core/Teardown.h"
#include "downloader/storage/Config.h"
#include "downloader/views/settings/SettingStyles.h"
#include "ui_NotificationSttting.h"

NotificationSttting::NotificationSttting(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::notification_stttingClass>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("notification_stttingClass"));
    m_ui->setupUi(this);
    // A plain widget paints its sheet's background only when asked to; the dialog names it anew,
    // so the sheet picks it by its class.
    setAttribute(Qt::WA_StyledBackground);
    for (QWidget* box : {static_cast<QWidget*>(m_ui->showNotificationWhenDownloadedBtn),
                         static_cast<QWidget*>(m_ui->systemTrayWhenCloseBtn),
                         static_cast<QWidget*>(m_ui->showHomeAdultBtn)})
        box->setStyleSheet(SettingStyles::checkBox());
    m_ui->notification_label->setStyleSheet(
        QStringLiteral("font-size:14px;font-weight:460;line-height:16px;color:#101417;background:transparent;"));
    m_ui->titleLab->hide();

    Config* config = Config::instance();
    // Both copies start from the same value, so apply() finds nothing to write until a box is
    // toggled.
    m_storedNotification = m_shownNotification = config->getSettingsShowNotificationWhenDownloaded();
    m_storedTray = m_shownTray = config->getSettingsUseSystemTrayWhenClose();
    m_ui->showNotificationWhenDownloadedBtn->setChecked(m_shownNotification);
    m_ui->systemTrayWhenCloseBtn->setChecked(m_shownTray);

    // Connected after the boxes were filled; otherwise setChecked() above could run the slots
    // while the page is still being built.
    connect(m_ui->systemTrayWhenCloseBtn, &QCheckBox::toggled, this,
            &NotificationSttting::onSystemTrayWhenCloseBtnToggled);
    connect(m_ui->showHomeAdultBtn, &QCheckBox::toggled, this, &NotificationSttting::onShowHomeAdultBtnToggled);
    connect(m_ui->showNotificationWhenDownloadedBtn, &QCheckBox::toggled, this,
            &NotificationSttting::onShowNotificationWhenDownloadedBtnToggled);
    m_ui->showHomeAdultBtn->hide();
}

NotificationSttting::~NotificationSttting()
{
    Teardown::detach(this);
}

// Both directions are stored, but an event is sent only for switching on. From stored true and
// shown false it writes false and sends nothing; a second call finds both false and does nothing.
void NotificationSttting::apply()
{
    Config* config = Config::instance();
    if (m_shownNotification != m_storedNotification) {
        config->setSettingsShowNotificationWhenDownloaded(m_shownNotification);
        m_storedNotification = m_shownNotification;
        if (m_shownNotification)
            GAnalytics::instance()->sendEvent(QStringLiteral("set_notification_download_complete"));
    }
    if (m_shownTray != m_storedTray) {
        config->setSettingsUseSystemTrayWhenClose(m_shownTray);
        m_storedTray = m_shownTray;
        if (m_shownTray)
            GAnalytics::instance()->sendEvent(QStringLiteral("set_notification_minimize_app"));
    }
}

// The state is read from the box and not from the argument, so a direct call also stores what the
// box shows.
void NotificationSttting::onSystemTrayWhenCloseBtnToggled(bool bFlag)
{
    Q_UNUSED(bFlag)
    m_shownTray = m_ui->systemTrayWhenCloseBtn->isChecked();
    apply();
}

void NotificationSttting::onShowHomeAdultBtnToggled(bool bFlag)
{
    Q_UNUSED(bFlag)
}

// Like the tray slot, it leaves the comparing to apply(), which skips the tray pair when that has
// not changed.
void NotificationSttting::onShowNotificationWhenDownloadedBtnToggled(bool bFlag)
{
    Q_UNUSED(bFlag)
    m_shownNotification = m_ui->showNotificationWhenDownloadedBtn->isChecked();
    apply();
}
