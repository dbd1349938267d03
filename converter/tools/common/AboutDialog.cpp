/*
 * Builds the about box inside the base dialog's content frame and lets its owner fill the labels
 * through setters. Both buttons end in close(), and the update button also leaves a flag that
 * outlasts the closing. Dragging runs separately through the mouse handlers, which share
 * m_dragging and m_dragOffset from press to release.
 */
#include "converter/tools/common/AboutDialog.h"
#include "ui_AboutDialog.h"

#include "common/core/Teardown.h"

#include <QMouseEvent>

AboutDialog::AboutDialog(QWidget* parent)
    : BaseDialog(parent, false)
    , m_ui(std::make_unique<Ui::AboutDialog>())
{
    setKeyCloseEnabled(true);
    setCaptionVisible(false);
    setMovable(true);
    // The drag band reaches below the whole box, so any press on its background drags it.
    setCaptionHeight(365);
    m_ui->setupUi(contentFrame());
    fitToContent();
    setBorderRadius(16);
    // Has to follow fitToContent(), because the button's place is worked out from the final
    // width().
    placeCloseButton();

    connect(m_ui->btnClose, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
    connect(m_ui->btnCheckForUpdates, &QPushButton::clicked, this, &AboutDialog::onBtnCheckUpdateClicked);
}

AboutDialog::~AboutDialog()
{
    Teardown::detach(this);
}

void AboutDialog::placeCloseButton()
{
    // Keeps a 10 px gap to the right and top edges: a 400 px wide box with a 20 px button puts it
    // at x = 370.
    m_ui->btnClose->move(width() - 10 - m_ui->btnClose->width(), 10);
    m_ui->btnClose->raise();
}

void AboutDialog::setAppName(const QString& name)
{
    m_ui->lblAppName->setText(name);
}

void AboutDialog::setVersion(const QString& version)
{
    m_ui->lblAppVersion->setText(version);
}

void AboutDialog::setDate(const QString& date)
{
    m_ui->lblUpdatedDate->setText(date);
}

void AboutDialog::setLogo(const QPixmap& logo)
{
    // Fits the label's size at the time of the call: a 200x100 logo in an 80x80 label becomes
    // 80x40.
    m_ui->lblLogo->setPixmap(
        logo.scaled(m_ui->lblLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void AboutDialog::onCloseClicked()
{
    close();
}

void AboutDialog::onBtnCheckUpdateClicked()
{
    emit sCheckUpdate();
    m_checkUpdateRequested = true;
    close();
}

void AboutDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(contentFrame());
        return;
    }
    BaseDialog::changeEvent(event);
}

void AboutDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && captionHeight() > event->pos().y()) {
        m_dragging = true;
        // Screen distance from the window's corner to the cursor; with the window at (100, 100)
        // and a press at (150, 120) it is (50, 20), which each move subtracts again.
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    }
    BaseDialog::mousePressEvent(event);
}

void AboutDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPos() - m_dragOffset);
    BaseDialog::mouseMoveEvent(event);
}

void AboutDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    BaseDialog::mouseReleaseEvent(event);
}
