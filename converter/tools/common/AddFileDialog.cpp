#include "AddFileDialog.h"
#include "ui_AddFileDialog.h"

#include "IAddFileCancelDelegate.h"
#include "Utils.h"

#include <QEvent>

AddFileDialog::AddFileDialog(QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::AddFileDialog>())
{
    // The main window does not dim itself for this one.
    setProperty("DontEffectMaskLayer", true);
    m_ui->setupUi(contentFrame());
    fitToContent();
    setBorderRadius(4);
    setCaptionHeight(40);
    setCaptionVisible(false);
    setMovable(true);

    connect(m_ui->btnClose, &QPushButton::clicked, this, &AddFileDialog::onBtnCancelClicked);
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &AddFileDialog::onTick);
}

AddFileDialog::~AddFileDialog() = default;

void AddFileDialog::setCancelDelegate(IAddFileCancelDelegate* delegate)
{
    m_delegate = delegate;
    auto* object = dynamic_cast<QObject*>(delegate);
    m_delegateObject = object;
    m_delegateIsObject = object != nullptr;
}

IAddFileCancelDelegate* AddFileDialog::liveDelegate() const
{
    if (m_delegateIsObject && !m_delegateObject)
        return nullptr;
    return m_delegate;
}

void AddFileDialog::onBtnCancelClicked()
{
    if (IAddFileCancelDelegate* delegate = liveDelegate())
        delegate->cancel();
    close();
}

void AddFileDialog::setFileNameAndProgress(const QString& fileName, int current, int total)
{
    m_ui->lblFileName->setText(elideMiddle(fileName, m_ui->lblFileName->font(), NameWidth));
    m_ui->lblPercent->setText(QStringLiteral("%1/%2").arg(current).arg(total));
    m_progress = 0;
    m_ui->progressBar->setValue(0);
    m_ui->progressBar->repaint();
    m_timer.start();
}

void AddFileDialog::onTick()
{
    if (m_progress > 99)
        return;
    ++m_progress;
    m_ui->progressBar->setValue(m_progress);
    m_ui->progressBar->repaint();
}

void AddFileDialog::hideEvent(QHideEvent* event)
{
    m_progress = 0;
    m_timer.stop();
    BaseDialog::hideEvent(event);
}

void AddFileDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(contentFrame());
    BaseDialog::changeEvent(event);
}
