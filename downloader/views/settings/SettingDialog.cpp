/*
 * Shows one settings page at a time in a stacked widget, driven by the toggled signals of the
 * navigation buttons. The open...Page() methods toggle a button instead of setting the stack, so
 * the button's state and the page change through the same slots. Leaving by the close button, by
 * Escape or through onConfirmClicked() first calls apply() on the download and general pages and
 * then closes. The form has to be set up before anything else touches the pages, because it
 * creates them.
 */
#include "downloader/views/settings/SettingDialog.h"

#include "accounts/UserManager.h"
#include "common/core/Teardown.h"
#include "downloader/views/settings/DownloadSetting.h"
#include "downloader/views/settings/GeneralSetting.h"
#include "downloader/views/settings/NotificationSttting.h"
#include "downloader/views/settings/SettingAccountPage.h"
#include "ui_SettingDialog.h"

#include <QKeyEvent>
#include <QTimer>

SettingDialog::SettingDialog(QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::settingFrame>())
{
    setCaptionVisible(false);
    setMovable(true);
    setCaptionHeight(490);
    // The menu's look is in place before the form makes its buttons: a sheet changed under
    // buttons made already does not reach them before the dialog is first shown, and they keep
    // the platform's look.
    contentFrame()->setStyleSheet(
        QStringLiteral("QWidget#menuWd QPushButton{font-size:14px;font-weight:460;color:#5c5c5c;text-align:left;"
                       "padding-left:16px;border:none;margin:0px;}"
                       "QWidget#menuWd QPushButton:checked{color:#FFFFFF;background:%1;}"
                       "QWidget#menuWd QPushButton:hover:!checked{color:#5c5c5c;background:%2;}")
            .arg(QStringLiteral("rgba(185, 125, 255, 1)"), QStringLiteral("rgba(0, 0, 0, 0.1)")));
    // The form goes into the content frame, not the dialog itself, and the fitting follows because
    // there is nothing to measure before.
    m_ui->setupUi(contentFrame());
    fitToContent();
    setBorderRadius(8);
    setMouseTracking(true);
    // The login state is read once, here; a later login does not bring the button back in this
    // dialog. With this as the context object, the timer's lambda is dropped if the dialog is
    // destroyed within the 100 ms.
    if (!UserManager::Instance()->isLogin())
        QTimer::singleShot(100, this, [this] { m_ui->settingsNavAccountBtn->hide(); });
    // Both pointers are borrowed from the form, which created the pages; apply() and the accessors
    // rely on them being set here.
    downloadPage = m_ui->downloadPage;
    generalPage = m_ui->generalPage;
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackGeneralPage);

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &SettingDialog::onCancelClicked);
    connect(m_ui->settingsNavDownloadBtn, &QPushButton::toggled, this, &SettingDialog::onNavDownloadClicked);
    connect(m_ui->settingsNavGeneralBtn, &QPushButton::toggled, this, &SettingDialog::onNavGeneralClicked);
    connect(m_ui->settingsNavAccountBtn, &QPushButton::toggled, this, &SettingDialog::onNavAccountClicked);
    connect(m_ui->settingsNotificationBtn, &QPushButton::toggled, this, &SettingDialog::onNavNotificationClicked);

    m_ui->title_label->setStyleSheet(
        QStringLiteral("QLabel#title_label{font-size:16px;font-weight:460;color:#101417;background:transparent;}"));
}

SettingDialog::~SettingDialog()
{
    Teardown::detach(this);
}

void SettingDialog::openGeneralPage()
{
    // toggle() flips the button and does not simply check it; the page follows through the toggled
    // signal.
    m_ui->settingsNavGeneralBtn->toggle();
}

void SettingDialog::openDownloadPage()
{
    m_ui->settingsNavDownloadBtn->toggle();
}

void SettingDialog::openAccountPage()
{
    m_ui->settingsNavAccountBtn->toggle();
}

QWidget* SettingDialog::currentPage() const
{
    return m_ui->stackedWidget->currentWidget();
}

void SettingDialog::onConfirmClicked()
{
    downloadPage->apply();
    generalPage->apply();
    close();
}

void SettingDialog::onCancelClicked()
{
    // Cancelling discards nothing: the same steps run as on confirming.
    downloadPage->apply();
    generalPage->apply();
    close();
}

void SettingDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape closes as the suite's other dialogs do, and as the close button does: the pages
    // store what they still hold. Return keeps the dialog open.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        onCancelClicked();
        // Returning here keeps the base class from handling the same key press again. Escape with
        // a modifier such as Shift still goes to it.
        return;
    }
    BaseDialog::keyPressEvent(event);
}

void SettingDialog::onNavDownloadClicked(bool bToggled)
{
    // The state is ignored, so a button being switched off selects its page too. When two buttons
    // change together, the page left showing belongs to the one whose signal arrives last; the
    // other navigation slots work the same way.
    Q_UNUSED(bToggled)
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackDownloadPage);
}

void SettingDialog::onNavGeneralClicked(bool bToggled)
{
    Q_UNUSED(bToggled)
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackGeneralPage);
}

void SettingDialog::onNavAccountClicked(bool bToggled)
{
    Q_UNUSED(bToggled)
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackAccountPage);
}

void SettingDialog::onNavNotificationClicked(bool bToggled)
{
    Q_UNUSED(bToggled)
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackNotificationPage);
}
