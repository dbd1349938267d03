/*
 * Shows the account's name and e-mail in a frameless panel that closes, and thereby deletes
 * itself, after either button or on loss of focus, so it has to be created with new.
 */
#include "accounts/ui/UcPro.h"
#include "ui_UcPro.h"

#include "accounts/User.h"
#include "common/core/Teardown.h"

#include <QPointer>

UcPro::UcPro(User* account, QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::UcPro>())
    , m_account(account)
{
    setCaptionVisible(false);
    m_ui->setupUi(contentFrame());
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    fitToContent();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing relies on a focus-out event, which a widget that has not held the focus does not
    // get.
    setFocus();

    m_ui->label_5->setPixmap(QPixmap(QStringLiteral(":/image/uc_pro.png")));
    connect(m_ui->logoutBtn, &QPushButton::pressed, this, &UcPro::onLogoutClicked);
    connect(m_ui->changePwdBtn, &QPushButton::pressed, this, &UcPro::onChangePwdClicked);

    m_ui->ucProNameLabel->setText(m_account->getUserMemberName());
    m_ui->ucProEmailLabel->setText(m_account->getUserMemberEmail());
}

UcPro::~UcPro()
{
    Teardown::detach(this);
}

void UcPro::onLogoutClicked()
{
    // Handlers run by logout() may delete the panel; the guarded pointer is then null and close()
    // is skipped.
    QPointer<UcPro> self(this);
    m_account->logout();
    if (self)
        close();
}

void UcPro::onChangePwdClicked()
{
    QPointer<UcPro> self(this);
    emit sChangePwd();
    if (self)
        close();
}

void UcPro::focusOutEvent(QFocusEvent* event)
{
    // The plain widget handling, not the kit dialog's: the panel has no drag state to reset.
    QWidget::focusOutEvent(event);
    close();
}
