/*
 * Runs an update check behind a progress card and turns its outcome into what the user sees next.
 * The constructor does the starting: it connects to the shared Upgrade object, starts the check
 * and then the bar, so creating the dialog is enough to begin. A result signal either closes the
 * card or hides it and runs a result dialog on top; when that one returns, the card closes too.
 * The bar runs on its own steps and does not measure the check.
 */
#include "downloader/views/upgrade/UpgradeChecking.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/ModalRunner.h"
#include "downloader/app/AppInfo.h"
#include "downloader/views/upgrade/Upgrade.h"
#include "downloader/views/upgrade/UpgradeFailed10Dlg.h"
#include "downloader/views/upgrade/UpgradeLatestVersion.h"
#include "ui_UpgradeChecking.h"

#include <QMouseEvent>

UpgradeChecking::UpgradeChecking(bool unused, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeChecking>())
{
    Q_UNUSED(unused)
    m_ui->setupUi(this);
    setWindowTitle(tr("Check for Updates"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    CompositorWatch::followWithShape(this, CompositorWatch::opaquePart(QStringLiteral(":/image/upgrade_bg.png")));
    // Appended to the sheet from the form, which setStyleSheet alone would replace.
    m_ui->widget->setStyleSheet(
        m_ui->widget->styleSheet()
        + QStringLiteral("QProgressBar#progressBar { border: none; color:#494949; border-radius: 3px; background-color: "
                         "#EBEBEB; text-align: center; }QProgressBar#progressBar::chunk{ background-color: %1; "
                         "border-radius: 3px; border: none; }")
              .arg(QStringLiteral("rgba(185, 125, 255, 1)")));

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    Upgrade* upgrade = Upgrade::instance();
    // Connected before check() is called, so that a result given during that call is not missed.
    connect(upgrade, &Upgrade::sNotNeedUpgrade, this, &UpgradeChecking::onNotNeedUpgrade);
    connect(upgrade, &Upgrade::sCloseUpgradeCheck, this, &UpgradeChecking::onCloseUpgradeCheck);
    connect(upgrade, &Upgrade::sUpgrade404, this, &UpgradeChecking::onUpgrade404);
    connect(&m_progress, &StepProgress::sProgress, m_ui->progressBar, &QProgressBar::setValue);

    upgrade->check(false);
    m_progress.start();
}

UpgradeChecking::~UpgradeChecking()
{
    Teardown::detach(this);
}

int UpgradeChecking::progress() const
{
    return m_ui->progressBar->value();
}

void UpgradeChecking::onTimeout()
{
    m_progress.step();
}

void UpgradeChecking::onCloseClicked()
{
    close();
}

void UpgradeChecking::onCloseUpgradeCheck()
{
    close();
}

void UpgradeChecking::onNotNeedUpgrade(bool unsupportOs, QString onlineVersion)
{
    Q_UNUSED(unsupportOs)
    Q_UNUSED(onlineVersion)
    hide();
    // Stopped before the nested dialog runs, or the hidden bar would go on stepping behind it.
    m_progress.stop();
    UpgradeLatestVersion dialog(this);
    dialog.adjustSize();
    // Centres over the main window when one is set: a window 1000 by 600 and a dialog 400 by 300
    // give an offset of (300, 150) from the window's top left corner on the screen. Without one
    // the dialog stays where Qt puts it.
    if (QWidget* window = Upgrade::instance()->parentWidget()) {
        const QPoint offset((window->width() - dialog.width()) / 2, (window->height() - dialog.height()) / 2);
        dialog.move(window->mapToGlobal(QPoint(0, 0)) + offset);
    }
    dialog.setVersion(AppInfo::instance()->version());
    ModalRunner::exec(&dialog);
    close();
}

void UpgradeChecking::onUpgrade404(int retCode)
{
    Q_UNUSED(retCode)
    hide();
    m_progress.stop();
    UpgradeFailed10Dlg dialog(this);
    // The dialog lives on the stack, so it is gone before this card, its parent, can be destroyed.
    ModalRunner::exec(&dialog);
    close();
}

void UpgradeChecking::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void UpgradeChecking::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release();
    QDialog::mouseReleaseEvent(event);
}

void UpgradeChecking::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}
