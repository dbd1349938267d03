#include "converter/tools/common/MessageDialog.h"
#include "ui_MessageDialog.h"

#include "common/core/Teardown.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/Utils.h"

#include <QPointer>

MessageDialog::MessageDialog(const QString& text, QWidget* parent)
    : BaseDialog(parent, false)
    , m_ui(std::make_unique<Ui::MessageDialog>())
{
    // With the inherited Qt::Dialog bits this makes a frameless tool window.
    setWindowFlags(windowFlags() | Qt::Popup);
    setCaptionVisible(false);
    m_ui->setupUi(contentFrame());
    m_ui->lblMessage->setText(text);
    m_ui->lblMessage->adjustSize();
    contentFrame()->adjustSize();
    fitToContent();
    setBorderRadius(16);
    setKeyCloseEnabled(true);

    // Anchors in the text never open what they name (setUrl keeps external links off): a click
    // anywhere on the text opens the remembered address, the only target.
    connect(m_ui->lblMessage, &StdLabel::sClicked, this, &MessageDialog::openUrl);
    m_ui->btnClose->raise();
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

MessageDialog::~MessageDialog()
{
    Teardown::detach(this);
}

void MessageDialog::information(const QString& text, QWidget* parent)
{
    // On the heap: the parent may go while the box runs.
    QPointer<MessageDialog> dialog = new MessageDialog(text, parent);
    ModalRunner::exec(dialog);
    delete dialog;
}

void MessageDialog::urlMessage(const QString& text, const QUrl& url, QWidget* parent)
{
    QPointer<MessageDialog> dialog = new MessageDialog(text, parent);
    dialog->setUrl(url);
    ModalRunner::exec(dialog);
    delete dialog;
}

void MessageDialog::setUrl(const QUrl& url)
{
    const QString text = m_ui->lblMessage->text();
    m_ui->lblMessage->setTextFormat(Qt::RichText);
    m_ui->lblMessage->setText(text);
    m_ui->lblMessage->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_ui->lblMessage->setOpenExternalLinks(false);
    m_ui->lblMessage->setCursor(Qt::PointingHandCursor);
    m_url = url;
}

void MessageDialog::openUrl()
{
    if (m_url.isEmpty())
        return;
    ::openUrl(m_url.toString());
}

QString MessageDialog::text() const
{
    return m_ui->lblMessage->text();
}
