/*
 * Confirms that the running version is the newest. The constructor already fills in the program's
 * own version, so the dialog can be shown as it is; setVersion replaces the text. Both buttons
 * only close it, and the checking card that ran it then closes as well.
 */
#include "downloader/views/upgrade/UpgradeLatestVersion.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "downloader/app/AppInfo.h"
#include "ui_UpgradeLatestVersion.h"

#include <QMouseEvent>

UpgradeLatestVersion::UpgradeLatestVersion(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeLatestVersion>())
{
    m_ui->setupUi(this);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The card fills the window; its rounded corners would show black where nothing composites.
    CompositorWatch::followWithRoundedCorners(this, CardRadius);
    // The second colour is the first at 70 per cent opacity, used while the pointer is over the
    // button.
    m_ui->okBtn->setStyleSheet(
        QStringLiteral("QPushButton#okBtn {background: %1;border-radius: 4px; font-size: 14px; font-weight: 500;"
                       "color:white;}                    QPushButton:hover#okBtn {background: %2;}")
            .arg(QStringLiteral("rgba(185, 125, 255, 1)"), QStringLiteral("rgba(185, 125, 255, 0.7)")));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    setVersion(AppInfo::instance()->version());
}

UpgradeLatestVersion::~UpgradeLatestVersion()
{
    Teardown::detach(this);
}

void UpgradeLatestVersion::setVersion(QString version)
{
    // The whole sentence is built anew each time, so a second call replaces the first version.
    m_ui->versionLabel->setText(tr("You're on the latest version %1").arg(version));
}

QString UpgradeLatestVersion::versionText() const
{
    // Gives the full translated sentence and not the bare number: for 2.1.0 in English, "You're on
    // the latest version 2.1.0".
    return m_ui->versionLabel->text();
}

void UpgradeLatestVersion::onCloseClicked()
{
    close();
}

void UpgradeLatestVersion::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void UpgradeLatestVersion::mouseReleaseEvent(QMouseEvent* event)
{
    // Any button's release ends the drag, though only the left one starts it.
    m_drag.release();
    QDialog::mouseReleaseEvent(event);
}

void UpgradeLatestVersion::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}
