#include "downloader/views/DeleteMessageBox.h"
#include "ui_DeleteMessageBox.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/CustomShadowEffect.h"
#include "downloader/views/MainWindow.h"

#include <QPointer>
#include <QRect>

namespace {

// The overlay covers the main window whoever its parent is; without one (tests) the parent's window.
QRect overlayGeometry(QWidget* parent)
{
    if (QWidget* main = MainWindow::instance())
        return main->geometry();
    if (parent)
        return parent->window()->geometry();
    return QRect(0, 0, 378, 144);
}

} // namespace

DeleteMessageBox::DeleteMessageBox(const QString& text, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DeleteMessageBox>())
{
    m_ui->setupUi(this);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_ui->title->setText(text);
    setCustomShadowEffect(m_ui->frame);
    // See-through over the main window; where nothing composites that would show black, and
    // the box is its card alone in the middle of the same area.
    QPointer<QWidget> asker(parent);
    CompositorWatch::followAsOverlay(this, m_ui->frame, CardRadius, [asker] { return overlayGeometry(asker); });
    m_ui->frame->setStyleSheet(m_ui->frame->styleSheet()
        + QStringLiteral("QPushButton#deleteMsgBox_deleteBtn { background: %1; border-radius:4px; font-size:14px; "
                         "font-weight:460; color: white; }QPushButton#deleteMsgBox_deleteBtn:hover { background: %2; }")
              .arg(QStringLiteral("rgba(185, 125, 255, 1)"), QStringLiteral("rgba(185, 125, 255, 0.7)")));
    connect(m_ui->deleteMsgBox_deleteBtn, &QPushButton::clicked, this, [this] {
        accept();
        emit sClicked(true);
    });
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, [this] {
        reject();
        emit sClicked(false);
    });
}

DeleteMessageBox::~DeleteMessageBox()
{
    Teardown::detach(this);
}

bool DeleteMessageBox::confirm(const QString& text, QWidget* parent)
{
    DeleteMessageBox box(text, parent);
    const QRect area = overlayGeometry(parent);
    box.move(area.left() + (area.width() - box.width()) / 2, area.top() + (area.height() - box.height()) / 2);
    return box.exec() == QDialog::Accepted;
}
