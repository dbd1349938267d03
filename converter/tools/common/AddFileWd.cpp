/*
 * Acts as a drop target that changes colour under a drag carrying URLs and forwards the drop event
 * itself by signal. The title is kept twice, as shown in the label and as given in a property, so
 * that a language change can translate it again from the source text.
 */
#include "converter/tools/common/AddFileWd.h"
#include "ui_AddFileWd.h"

#include "common/core/Teardown.h"
#include "converter/app/TesselTranslatorManage.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMimeData>

// The selector names one object, so the colour does not spread to the labels and the button inside
// it.
const char AddFileWd::NormalStyle[] = "QWidget#widget {background-color: rgba(252, 249, 255, 1);}";
const char AddFileWd::DragOverStyle[] = "QWidget#widget {background-color: rgba(245, 237, 255, 1);}";

AddFileWd::AddFileWd(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::AddFileWd>())
{
    m_ui->setupUi(this);
    setAcceptDrops(true);
    connect(m_ui->btnAddFile, &QPushButton::clicked, this, &AddFileWd::sAddFileClicked);
    m_ui->widget->setStyleSheet(QString::fromLatin1(NormalStyle));
}

AddFileWd::~AddFileWd()
{
    Teardown::detach(this);
}

void AddFileWd::setText(const QString& text)
{
    m_ui->lblAddFilesTitle->setText(text);
    // The label may later hold a translation, which could not serve as the key for the next
    // language.
    setProperty("txt", text);
}

void AddFileWd::setPixmap(const QPixmap& pixmap)
{
    m_ui->lblAddFilesImage->setPixmap(pixmap);
}

QString AddFileWd::title() const
{
    return m_ui->lblAddFilesTitle->text();
}

QString AddFileWd::highlightStyle() const
{
    return m_ui->widget->styleSheet();
}

void AddFileWd::dragEnterEvent(QDragEnterEvent* event)
{
    // Only an accepted drag gets its leave event, so only such a drag may light the zone up.
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    m_ui->widget->setStyleSheet(QString::fromLatin1(DragOverStyle));
}

void AddFileWd::dragLeaveEvent(QDragLeaveEvent*)
{
    m_ui->widget->setStyleSheet(QString::fromLatin1(NormalStyle));
}

void AddFileWd::dropEvent(QDropEvent* event)
{
    // A drop arrives in place of a leave event, so the highlight has to be taken back here too.
    m_ui->widget->setStyleSheet(QString::fromLatin1(NormalStyle));
    emit sFileDropped(event);
}

void AddFileWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // Runs after retranslateUi(), which may reset the label. A text with a known context is
        // translated in it; one without, such as a title made up at run time, is shown as given.
        const QString text = property("txt").toString();
        const QByteArray context = TesselTranslatorManage::instance()->contextOf(text);
        if (!context.isEmpty())
            m_ui->lblAddFilesTitle->setText(
                QCoreApplication::translate(context.constData(), text.toUtf8().constData()));
        else
            m_ui->lblAddFilesTitle->setText(text);
        return;
    }
    QWidget::changeEvent(event);
}
