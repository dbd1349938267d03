/*
 * Builds a frameless yes-or-no box whose buttons end it through accept() or reject(). The texts
 * live only in the form's widgets, so the getters read them back from there.
 */
#include "converter/tools/common/QuestionDialog.h"
#include "ui_QuestionDialog.h"

#include "common/core/Teardown.h"

#include <QEvent>

QuestionDialog::QuestionDialog(const QString& text, QWidget* parent)
    : BaseDialog(parent, false)
    , m_ui(std::make_unique<Ui::QuestionDialog>())
{
    // Qt::Dialog combined with the Qt::Popup bits gives Qt::Tool, not a popup that closes on an
    // outside click.
    setWindowFlags(windowFlags() | Qt::Popup);
    setCaptionVisible(false);
    m_ui->setupUi(contentFrame());
    m_ui->lblMessage->setText(text);
    // Sizes are settled from the inside out: the label, then the frame around it, then the dialog.
    m_ui->lblMessage->adjustSize();
    contentFrame()->adjustSize();
    fitToContent();
    setBorderRadius(16);
    setKeyCloseEnabled(true);

    m_ui->btnYes->setAutoDefault(true);
    m_ui->btnYes->setDefault(true);
    m_ui->btnYes->setFocus();
    connect(m_ui->btnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QuestionDialog::~QuestionDialog()
{
    Teardown::detach(this);
}

void QuestionDialog::setCancelButtonText(const QString& text)
{
    m_ui->btnCancel->setText(text);
}

QString QuestionDialog::text() const
{
    return m_ui->lblMessage->text();
}

QString QuestionDialog::cancelButtonText() const
{
    return m_ui->btnCancel->text();
}

void QuestionDialog::changeEvent(QEvent* event)
{
    // retranslateUi sets the form's own texts again, which is why a custom cancel text does not
    // survive it.
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(contentFrame());
    BaseDialog::changeEvent(event);
}
