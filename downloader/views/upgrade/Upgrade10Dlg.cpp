/*
 * Offers an ordinary, optional update and passes an acceptance on to the installer-download
 * window. The caller fills in version and release notes before running the dialog; the two close
 * controls share one slot, while the update label opens the next window and then closes this one.
 * Mouse events go through the drag helper first and then to QDialog, so the frameless window can
 * still be moved.
 */
#include "downloader/views/upgrade/Upgrade10Dlg.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/DialogPlacement.h"
#include "downloader/views/upgrade/Upgrade.h"
#include "downloader/views/upgrade/UpgradeProgress10Dlg.h"
#include "ui_Upgrade10Dlg.h"

#include <QMouseEvent>

Upgrade10Dlg::Upgrade10Dlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::Upgrade10Dlg>())
{
    m_ui->setupUi(this);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    CompositorWatch::followWithShape(this, CompositorWatch::opaquePart(QStringLiteral(":/image/upgrade_dialog_bg.png")));
    m_ui->updateBtnLabel->setStyleSheet(Upgrade::mainButtonStyle());
    Upgrade::guardLinks(m_ui->releaseNotesText);
    Upgrade::guardLinks(m_ui->versionText);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &Upgrade10Dlg::onCloseClicked);
    connect(m_ui->cancelBtnLabel, &StdLabel::sClicked, this, &Upgrade10Dlg::onCloseClicked);
    connect(m_ui->updateBtnLabel, &StdLabel::sClicked, this, &Upgrade10Dlg::onUpdateClicked);
}

Upgrade10Dlg::~Upgrade10Dlg()
{
    // Runs while m_ui still exists, since members are destroyed only after this body.
    Teardown::detach(this);
}

void Upgrade10Dlg::setVersion(QString version)
{
    // The version comes from the manifest: shown as text, never as markup.
    m_ui->versionText->setPlainText(tr("A new version %1 is available. Would you like to update now?").arg(version));
}

void Upgrade10Dlg::setRemark(QString remark)
{
    // Unlike the version, the notes may carry markup: setText lets Qt detect rich text, and the
    // links in it are held by the guard set in the constructor.
    m_ui->releaseNotesText->setText(remark);
}

void Upgrade10Dlg::onUpdateClicked()
{
    // The installer window has no parent (it outlives this offer) but belongs to the main window:
    // it opens over its middle, not wherever the window manager puts a new window.
    const QRect area = parentWidget() ? parentWidget()->window()->frameGeometry() : frameGeometry();
    // The area is measured before this, while the offer is still on screen.
    hide();
    auto* window = new UpgradeProgress10Dlg(nullptr);
    DialogPlacement::centreOn(window, area);
    window->showMinimized();
    window->showNormal();
    window->raise();
    close();
}

void Upgrade10Dlg::onCloseClicked()
{
    close();
}

void Upgrade10Dlg::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void Upgrade10Dlg::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release();
    QDialog::mouseReleaseEvent(event);
}

void Upgrade10Dlg::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}
