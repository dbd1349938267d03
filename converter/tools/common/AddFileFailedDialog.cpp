/*
 * Presents refused paths in a frameless window together with one reason that covers them all.
 * setFailedFiles() and setMissingTool() each store their part of the state and call applyTip(),
 * which picks the wording, so they may be called in either order. A language change picks the
 * wording anew from the same state. The mouse handlers stand in for the missing title bar.
 */
#include "converter/tools/common/AddFileFailedDialog.h"
#include "ui_AddFileFailedDialog.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/DialogPlacement.h"
#include "converter/app/Utils.h"
#include "converter/media/MissingTool.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>

AddFileFailedDialog::AddFileFailedDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AddFileFailedDialog>())
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    DialogPlacement::centreWhenShown(this);
    setAttribute(Qt::WA_TranslucentBackground);
    CompositorWatch::followWithLayoutMargins(this);
    // Without the band the card fills the window; its rounded corners would show black.
    CompositorWatch::followWithShape(this, CompositorWatch::roundedRect(QRect(QPoint(0, 0), m_ui->frame->maximumSize()), 12));
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ui->btnYes, &QPushButton::clicked, this, &QDialog::close);
    m_ui->btnClose->setStyleSheet(toolTipButtonStyleSheet());
}

AddFileFailedDialog::~AddFileFailedDialog()
{
    Teardown::detach(this);
}

void AddFileFailedDialog::setTitle(const QString& title)
{
    m_ui->lblDialogTitle->setText(title);
}

void AddFileFailedDialog::setFailedFiles(const QStringList& unsupported, const QStringList& cantParse)
{
    m_hasUnsupported = !unsupported.isEmpty();
    m_hasCantParse = !cantParse.isEmpty();
    applyTip();

    // The dialog owns the model as its parent, so without this each call would leave another one
    // behind until the dialog goes. The view is given the new model below.
    delete m_model;
    m_model = new QStandardItemModel(this);
    for (const QString& path : unsupported)
        m_model->appendRow(new QStandardItem(path));
    for (const QString& path : cantParse)
        m_model->appendRow(new QStandardItem(path));
    m_ui->listView->setModel(m_model);
}

void AddFileFailedDialog::setMissingTool(const QString& tool)
{
    m_missingTool = tool;
    applyTip();
}

// The first matching case wins. A missing tool outranks the rest as long as some file was
// unreadable, even if others were unsupported; with only unsupported files it is ignored. With
// both lists empty the label keeps the text it has.
void AddFileFailedDialog::applyTip()
{
    if (m_hasCantParse && !m_missingTool.isEmpty())
        m_ui->lblTip->setText(MissingTool::notFoundText(m_missingTool));
    else if (m_hasUnsupported && m_hasCantParse)
        m_ui->lblTip->setText(tr("The format is not supported or the file is invalid."));
    else if (m_hasCantParse)
        m_ui->lblTip->setText(tr("Invalid file."));
    else if (m_hasUnsupported)
        m_ui->lblTip->setText(tr("The format is not supported."));
}

QString AddFileFailedDialog::tipText() const
{
    return m_ui->lblTip->text();
}

QStringList AddFileFailedDialog::listedFiles() const
{
    QStringList files;
    // No model exists until setFailedFiles() has run, and the list is then empty.
    if (!m_model)
        return files;
    for (int row = 0; row < m_model->rowCount(); ++row)
        files.append(m_model->item(row)->text());
    return files;
}

void AddFileFailedDialog::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->pos();
    m_dragging = true;
}

void AddFileFailedDialog::mouseMoveEvent(QMouseEvent* event)
{
    // Positions are relative to the window, which moves along, so the difference from the press is
    // just the step still to make. A window at (200, 100), pressed at (30, 10) and now reporting
    // (35, 12), goes to (205, 102).
    if (m_dragging)
        move(pos() + event->pos() - m_pressPos);
}

void AddFileFailedDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

void AddFileFailedDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would answer Enter by clicking its default button, which could dismiss the list
    // unread. Other keys go on to the base class, so Escape still closes the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void AddFileFailedDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // Must come after retranslateUi(), which may put the form's own text back into the label.
        applyTip();
    }
    QDialog::changeEvent(event);
}
