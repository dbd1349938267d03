/*
 * Asks for confirmation through confirm(), which hands the question to an installed hook or else
 * builds a box on the stack, centres it and blocks in exec() until an answer comes. The check
 * starts from the Config setting and then lives in m_dontRemind; clicks flip only that copy, and
 * onAccept writes it back. Cancel therefore leaves the setting untouched. confirm() itself asks
 * whatever the setting says.
 */
#include "downloader/views/downloading/StopDownloadMessageBox.h"
#include "ui_StopDownloadMessageBox.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/CustomShadowEffect.h"
#include "downloader/storage/Config.h"
#include "downloader/views/library/PopupPlacement.h"

#include <QPointer>

namespace {

// An empty hook means the real box is shown. As a local static it is built on first use, so it is
// ready however early setConfirmHook runs.
StopDownloadMessageBox::ConfirmHook& confirmHook()
{
    static StopDownloadMessageBox::ConfirmHook hook;
    return hook;
}

} // namespace

StopDownloadMessageBox::StopDownloadMessageBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::StopDownloadMessageBox>())
{
    m_ui->setupUi(this);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_dontRemind = Config::instance()->getStopDownloadM3u8DontRemindMeAgain() == 1;
    showCheck();
    // setStyleSheet replaces the whole sheet, so the form's own rules are read back and these are
    // appended.
    m_ui->frame->setStyleSheet(m_ui->frame->styleSheet()
        + QStringLiteral("QPushButton#stopDlMsgBox_confirmBtn{background: rgba(185, 125, 255, 1); border-radius: "
                         "4px; font-size: 16px; font-weight: 460; color: white;}"
                         "QPushButton#stopDlMsgBox_confirmBtn:hover{background: rgba(185, 125, 255, 0.7);}"));
    setCustomShadowEffect(m_ui->frame);
    // See-through over the main window; where nothing composites that would show black (the
    // whole window behind it), and the box is its card alone in the middle of the window.
    if (downloaderMainWindow(parent)) {
        // The callback looks the main window up on each call and so follows its current place; the
        // QPointer turns null if the asking widget is destroyed.
        QPointer<QWidget> asker(parent);
        CompositorWatch::followAsOverlay(this, m_ui->frame, CardRadius, [this, asker] {
            const QWidget* main = downloaderMainWindow(asker);
            return main ? main->geometry() : geometry();
        });
    }
    connect(m_ui->stopDlMsgBox_confirmBtn, &QPushButton::clicked, this, &StopDownloadMessageBox::onAccept);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->dontRemindMeAgain, &StdWidget::sClicked, this, &StopDownloadMessageBox::onDontRemindMeAgain);
}

StopDownloadMessageBox::~StopDownloadMessageBox()
{
    Teardown::detach(this);
}

void StopDownloadMessageBox::showCheck()
{
    m_ui->dontRemindCheck->setPixmap(QPixmap(m_dontRemind ? QStringLiteral(":/image/batch_checked@2x_harlune_dl.png")
                                                          : QStringLiteral(":/image/batch_chackable@2x.png")));
}

void StopDownloadMessageBox::onDontRemindMeAgain()
{
    m_dontRemind = !m_dontRemind;
    showCheck();
}

void StopDownloadMessageBox::onAccept()
{
    // Both values are written, so confirming with the check cleared also resets an earlier 1.
    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(m_dontRemind ? 1 : 0);
    accept();
}

void StopDownloadMessageBox::setConfirmHook(ConfirmHook hook)
{
    confirmHook() = std::move(hook);
}

bool StopDownloadMessageBox::confirm(QWidget* parent)
{
    if (confirmHook())
        return confirmHook()(parent);
    StopDownloadMessageBox box(parent);
    if (const QWidget* main = downloaderMainWindow(parent)) {
        // With the main window at left 100 and 1000 wide, a box 400 wide goes to 100 + 600 / 2 =
        // 400.
        const QRect area = main->geometry();
        box.move(area.left() + (area.width() - box.width()) / 2, area.top() + (area.height() - box.height()) / 2);
    }
    return box.exec() == QDialog::Accepted;
}
