/*
 * Holds the user at a required update until it is started or the program is left. Escape and close
 * requests are refused, which leaves two ways on: the update label hides this dialog and runs the
 * forced installer window, and the X asks whether to quit. The refusals in the key and close
 * handlers work together; dropping either opens a way past the update.
 */
#include "downloader/views/upgrade/UpgradeForce10Dlg.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/ModalRunner.h"
#include "downloader/views/upgrade/Upgrade.h"
#include "downloader/views/upgrade/UpgradeProgressForce10Dlg.h"
#include "ui_UpgradeForce10Dlg.h"

#include <QCloseEvent>
#include <QKeyEvent>

UpgradeForce10Dlg::UpgradeForce10Dlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeForce10Dlg>())
{
    m_ui->setupUi(this);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::Popup);
    setAttribute(Qt::WA_TranslucentBackground);
    CompositorWatch::followWithShape(this, CompositorWatch::opaquePart(QStringLiteral(":/image/upgrade_dialog_bg.png")));
    m_ui->updateBtnLabel->setStyleSheet(Upgrade::mainButtonStyle());
    Upgrade::guardLinks(m_ui->releaseNotesText);
    Upgrade::guardLinks(m_ui->textBrowser);
    connect(m_ui->updateBtnLabel, &StdLabel::sClicked, this, &UpgradeForce10Dlg::onUpdateClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeForce10Dlg::onCloseClicked);
}

UpgradeForce10Dlg::~UpgradeForce10Dlg()
{
    Teardown::detach(this);
}

void UpgradeForce10Dlg::setVersion(QString version)
{
    Q_UNUSED(version)
}

void UpgradeForce10Dlg::setRemark(QString remark)
{
    m_ui->releaseNotesText->setText(remark);
}

void UpgradeForce10Dlg::onUpdateClicked()
{
    hide();
    UpgradeProgressForce10Dlg dialog(this);
    // This dialog is the parent of the nested one and stays alive, hidden, until that returns.
    ModalRunner::exec(&dialog);
}

void UpgradeForce10Dlg::onCloseClicked()
{
    // The first answer keeps the update and the second leaves, so "NO" stands before "YES". After
    // "NO" this dialog is simply still there.
    Upgrade::confirmExit(this,
                         tr("Exit will close %1 and stop update. \nAre you sure you want to exit?")
                             .arg(QStringLiteral("harlune_dl")),
                         tr("NO"), tr("YES"));
}

void UpgradeForce10Dlg::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own handler is left out on purpose of this rule: it would reject the dialog on
    // Escape. Other keys are accepted and go no further, so Enter does not press a default button
    // either.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

void UpgradeForce10Dlg::closeEvent(QCloseEvent* event)
{
    // Stops close() as well as the window manager's request. hide() sends no close event, so
    // onUpdateClicked can still take the dialog off the screen.
    event->ignore();
}

void UpgradeForce10Dlg::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void UpgradeForce10Dlg::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release();
    QDialog::mouseReleaseEvent(event);
}

void UpgradeForce10Dlg::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}
