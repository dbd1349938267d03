/*
 * Shows the progress of one or more add runs and passes a cancel on to a delegate. Workers are
 * registered through runStarted() and signed off through runEnded(), and the count between the two
 * tells the caller when the last one is done. Each progress report sets the bar and a ceiling,
 * then the timer creeps towards that ceiling until the next report or until the dialog is hidden.
 */
#include "converter/tools/common/AddFileDialog.h"
#include "ui_AddFileDialog.h"

#include "common/core/Teardown.h"
#include "converter/app/Utils.h"
#include "converter/tools/common/AVFileParseWorker.h"
#include "converter/tools/common/IAddFileCancelDelegate.h"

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

AddFileDialog::~AddFileDialog()
{
    Teardown::detach(this);
}

void AddFileDialog::setCancelDelegate(IAddFileCancelDelegate* delegate)
{
    m_delegate = delegate;
    // A cross-cast, as the interface itself is not a QObject; when it succeeds, the QPointer
    // notices the delegate's destruction.
    auto* object = dynamic_cast<QObject*>(delegate);
    m_delegateObject = object;
    m_delegateIsObject = object != nullptr;
}

IAddFileCancelDelegate* AddFileDialog::liveDelegate() const
{
    // A null QPointer alone is ambiguous: the flag tells a destroyed QObject from a delegate that
    // never was one. The latter is not tracked, so it must stay alive while it is set here.
    if (m_delegateIsObject && !m_delegateObject)
        return nullptr;
    return m_delegate;
}

bool AddFileDialog::joinRun(const QStringList& paths)
{
    // The QPointer turns null once the worker is destroyed; a worker that still exists may refuse
    // the files by returning false.
    return m_joinable && m_joinable->appendFiles(paths);
}

void AddFileDialog::runStarted(AVFileParseWorker* worker, bool joinable)
{
    ++m_runs;
    if (joinable)
        m_joinable = worker;
}

bool AddFileDialog::runEnded()
{
    // Clamped so that a surplus call cannot push the count below zero and spoil the next run's
    // tally.
    m_runs = qMax(0, m_runs - 1);
    return m_runs == 0;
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
    // The bar counts files: it stands at the share done and creeps on within the next file's share.
    m_progress = total > 0 ? qBound(0, 100 * current / total, 100) : 0;
    // One percent short of the next file's share: at 1 of 4 the bar stands at 25 and may creep to
    // 49. At 1 of 200 both values are 0, so it waits for the next report.
    m_ceiling = total > 0 ? qBound(m_progress, 100 * (current + 1) / total - 1, 99) : 99;
    m_ui->progressBar->setValue(m_progress);
    m_ui->progressBar->update();
    // Restarts the interval, so the first creeping step comes a full TickMs after the latest
    // report.
    m_timer.start();
}

void AddFileDialog::onTick()
{
    if (m_progress >= m_ceiling)
        return;
    ++m_progress;
    m_ui->progressBar->setValue(m_progress);
    m_ui->progressBar->update();
}

void AddFileDialog::hideEvent(QHideEvent* event)
{
    m_progress = 0;
    m_ceiling = 99;
    m_timer.stop();
    BaseDialog::hideEvent(event);
}

void AddFileDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(contentFrame());
    BaseDialog::changeEvent(event);
}
