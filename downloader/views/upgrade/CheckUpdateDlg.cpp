/*
 * Presents the state of an update check on a frameless card that the user can drag by any point
 * whose mouse events reach the dialog. It makes no decisions: its owner picks the page with
 * setShowState() and feeds it a percentage or a text, and both buttons merely emit
 * cancelCheckUpdate(). The mouse handlers share m_dragging and the last cursor position to move
 * the window.
 */
#include "downloader/views/upgrade/CheckUpdateDlg.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/CustomShadowEffect.h"
#include "ui_CheckUpdateDlg.h"

#include <QCursor>
#include <QMouseEvent>

CheckUpdateDlg::CheckUpdateDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::checkupdatedlg>())
{
    m_ui->setupUi(this);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    CompositorWatch::followWithShape(this, m_ui->label->geometry());
    setCustomShadowEffect(m_ui->label);
    // A click is passed on as a signal and does not close the card; whoever handles the signal has
    // to do that.
    connect(m_ui->progress_btn, &QPushButton::clicked, this, &CheckUpdateDlg::cancelCheckUpdate);
    connect(m_ui->tip_closebtn, &QPushButton::clicked, this, &CheckUpdateDlg::cancelCheckUpdate);
}

CheckUpdateDlg::~CheckUpdateDlg()
{
    Teardown::detach(this);
}

void CheckUpdateDlg::onLanguageChangedNotify()
{
    // retranslateUi() resets the label to the form's own text, so the text set at run time is
    // saved and put back.
    const QString version = m_ui->tip_txt_lab->text();
    m_ui->retranslateUi(this);
    m_ui->tip_txt_lab->setText(version);
}

int CheckUpdateDlg::progress() const
{
    return m_ui->checkupdate_progress_bar->value();
}

QString CheckUpdateDlg::tip() const
{
    return m_ui->tip_txt_lab->text();
}

void CheckUpdateDlg::setShowState(CheckUpdateDlg::SHOW_STATE state)
{
    m_ui->progress_wd->setVisible(state == SHOW_PROGRESS);
    m_ui->tipWd->setVisible(state == SHOW_TIP);
}

void CheckUpdateDlg::setProgress(int progress)
{
    m_ui->checkupdate_progress_bar->setValue(progress);
    // Paints at once instead of waiting for the event loop, so the step shows even if the caller
    // stays busy.
    m_ui->checkupdate_progress_bar->repaint();
}

void CheckUpdateDlg::setShowTip(QString tip)
{
    m_ui->tip_txt_lab->setText(tip);
}

void CheckUpdateDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_lastCursorPos = QCursor::pos();
    }
    QDialog::mousePressEvent(event);
}

void CheckUpdateDlg::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void CheckUpdateDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        const QPoint now = QCursor::pos();
        // Moves by the cursor's step since the last event, in screen coordinates: from (100, 100)
        // to (110, 95) shifts the window by (10, -5).
        setGeometry(geometry().translated(now - m_lastCursorPos));
        m_lastCursorPos = now;
    }
    QDialog::mouseMoveEvent(event);
}
