#include "common/widgets/StdMessageBox.h"

#include "common/core/Teardown.h"
#include "common/widgets/ModalRunner.h"
#include "ui_StdMessageBox.h"

#include "common/widgets/KitServices.h"

#include <QLayout>
#include <QPointer>

StdMessageBox::StdMessageBox(QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::StdMessageBox>())
{
    // With the inherited Qt::Dialog bits, Qt::Popup makes the window type Qt::Tool.
    setWindowFlags(windowFlags() | Qt::Popup | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    setCaptionVisible(false);
    setMovable(true);
    // With the band the drag zone then covers the whole box.
    setCaptionHeight(500);

    m_ui->setupUi(contentFrame());
    setWindowTitle(contentFrame()->windowTitle());
    fitToContent();
    setBorderRadius(16);

#if defined(HARLUNE_KIT_ACCOUNTS)
    const QString normal = KitServices::accountsNormalColor();
    const QString hover = KitServices::accountsHoverColor();
    const QString text;
#else
    const QString normal = QStringLiteral("rgba(185, 125, 255, 1)");
    const QString hover = QStringLiteral("rgba(185, 125, 255, 0.7)");
    const QString text = KitServices::appButtonText();
#endif
    m_ui->deleteMsgBox_deleteBtn->setStyleSheet(QStringLiteral(
        "QPushButton { background: %1; border-radius: 4px; font-size: 16px;  font-weight: 460; "
        "color: %3; }QPushButton:hover { background: %2; }")
                                                    .arg(normal, hover, text));
    m_ui->cancelBtn->setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid rgba(239, 239, 239, 1); border-radius: 4px; font-size: "
        "16px;font-weight: 460; color: rgba(156, 156, 156, 1); }QPushButton:hover { color: "
        "rgba(156, 156, 156, 0.7); }"));

    connect(m_ui->deleteMsgBox_deleteBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

StdMessageBox::~StdMessageBox()
{
    Teardown::detach(this);
}

void StdMessageBox::setMessage(const QString& text)
{
    m_ui->msgText->setText(text);
}

void StdMessageBox::setConfirmText(const QString& text)
{
    m_ui->deleteMsgBox_deleteBtn->setText(text);
}

void StdMessageBox::setCancelText(const QString& text)
{
    m_ui->cancelBtn->setText(text);
}

int StdMessageBox::messageWidth()
{
    StdMessageBox box(nullptr);
    box.ensurePolished();
    // Laid out as when shown; a nested layout only follows its parent's on activation.
    box.contentFrame()->layout()->activate();
    box.m_ui->widget_2->layout()->activate();
    return box.m_ui->msgText->contentsRect().width();
}

bool StdMessageBox::question(
    const QString& message, const QString& confirmText, const QString& cancelText, QWidget* parent)
{
    // Guarded: the parent may go while the box runs, and takes the box with it.
    QPointer<StdMessageBox> box = new StdMessageBox(parent);
    box->setMessage(message);
    box->setConfirmText(confirmText);
    box->setCancelText(cancelText);
    moveToCenter(box, false);
    // Through the runner, so a question raised by a timer can be answered without a user.
    const int result = ModalRunner::exec(box);
    delete box.data();
    return result == QDialog::Accepted;
}
