/*
 * A frameless, draggable confirmation box with a check box whose state the caller reads through
 * isDeleteFileChecked(). The delete button accepts; cancel, the close button and Escape reject.
 * The dialog itself deletes nothing. The question is kept in m_questionText as well as in the
 * label, because a language change needs the source text to look up its translation again.
 */
#include "converter/tools/common/StdDeleteFileQuestionDialog.h"
#include "ui_StdDeleteFileQuestionDialog.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/DialogPlacement.h"
#include "converter/app/TesselTranslatorManage.h"
#include "converter/app/Utils.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction; the constant stays untranslated, so it can
// serve as the lookup key in changeEvent().
const char DefaultQuestion[]
    = QT_TRANSLATE_NOOP("StdDeleteFileQuestionDialog", "Are you sure to delete the selected item?");

} // namespace

StdDeleteFileQuestionDialog::StdDeleteFileQuestionDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::StdDeleteFileQuestionDialog>())
    , m_questionText(QString::fromLatin1(DefaultQuestion))
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    DialogPlacement::centreWhenShown(this);
    setAttribute(Qt::WA_TranslucentBackground);
    CompositorWatch::followWithLayoutMargins(this);

    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("btnCloseDialog"));
    m_closeButton->setFixedSize(40, 40);
    m_closeButton->setStyleSheet(toolTipButtonStyleSheet());
    m_closeButton->setToolTip(tr("Close"));
    m_closeButton->setIcon(QIcon(QStringLiteral(":/image/dialog_close@2x.png")));
    m_closeButton->setIconSize(QSize(20, 20));
    m_closeButton->setCursor(Qt::PointingHandCursor);
    // Inside a dialog a push button is auto-default unless told otherwise, and could then become
    // the one that Return clicks.
    m_closeButton->setAutoDefault(false);
    // Needs the width that setupUi gave the dialog: the button is 40 wide, so an offset of 50
    // leaves 10 pixels on the right. It is placed once and belongs to no layout.
    m_closeButton->move(width() - 50, 10);
    m_closeButton->show();
    m_closeButton->raise();

    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnDelete, &QPushButton::clicked, this, &QDialog::accept);
}

StdDeleteFileQuestionDialog::~StdDeleteFileQuestionDialog()
{
    Teardown::detach(this);
}

void StdDeleteFileQuestionDialog::setText(const QString& text)
{
    // Should be the untranslated source text: the label shows it as given, and changeEvent() uses
    // it as the key.
    m_questionText = text;
    m_ui->lblTitle->setText(text);
    m_ui->lblTitle->adjustSize();
}

void StdDeleteFileQuestionDialog::setCheckBoxText(const QString& text)
{
    m_ui->checkBox_alsoDeleteFile->setText(text);
}

bool StdDeleteFileQuestionDialog::isDeleteFileChecked() const
{
    return m_ui->checkBox_alsoDeleteFile->isChecked();
}

void StdDeleteFileQuestionDialog::setDeleteFileChecked(bool checked)
{
    m_ui->checkBox_alsoDeleteFile->setChecked(checked);
}

QString StdDeleteFileQuestionDialog::text() const
{
    return m_ui->lblTitle->text();
}

void StdDeleteFileQuestionDialog::mousePressEvent(QMouseEvent* event)
{
    // Relative to the dialog, so it stays valid while the window moves under the pointer.
    m_dragOrigin = event->pos();
    m_dragging = true;
}

void StdDeleteFileQuestionDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

void StdDeleteFileQuestionDialog::mouseMoveEvent(QMouseEvent* event)
{
    // Pressed at (30, 10) and now at (35, 12), the window shifts by (5, 2), which brings the
    // pressed point back under the pointer.
    if (m_dragging)
        move(pos() + event->pos() - m_dragOrigin);
}

void StdDeleteFileQuestionDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Returns before QDialog's handler, which would click the default button; Return and Enter
        // therefore do not confirm a deletion from here.
        return;
    case Qt::Key_Escape:
        reject();
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void StdDeleteFileQuestionDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const QByteArray context = TesselTranslatorManage::instance()->contextOf(m_questionText);
        const QByteArray source = m_questionText.toUtf8();
        // Without a known context the text is looked up under this dialog's own, where the default
        // question is registered. translate() gives the source text back when it finds no
        // translation, so the label does not go blank.
        m_ui->lblTitle->setText(context.isEmpty()
                ? QCoreApplication::translate("StdDeleteFileQuestionDialog", source.constData())
                : QCoreApplication::translate(context.constData(), source.constData()));
        return;
    }
    QWidget::changeEvent(event);
}
