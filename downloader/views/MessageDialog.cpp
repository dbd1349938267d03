/*
 * Shows a message with buttons and holds the caller until the user answers. popup() does the whole
 * round: it creates the dialog on the heap, fills in the button texts, shows and centres it, then
 * waits in exec(). The constructor connects each button to accept() or reject(), and that result
 * is what popup() turns into its bool.
 */
#include "downloader/views/MessageDialog.h"
#include "ui_MessageDialog.h"

#include "common/core/Teardown.h"

#include <QTimer>

namespace {

const char* const Accent = "rgba(185, 125, 255, 1)";
const char* const AccentHover = "rgba(185, 125, 255, 0.7)";

QString primaryStyle()
{
    return QStringLiteral("QPushButton {font-size: 14px; color: #FFFFFF; font-weight:460; background-color: %1; "
                          "padding-left:16px;padding-right:16px;border-radius:4px;} QPushButton:hover "
                          "{background-color: %2;} QPushButton:pressed {background-color: %3;}")
        .arg(QLatin1String(Accent), QLatin1String(AccentHover), QLatin1String(AccentHover));
}

QString secondaryStyle()
{
    // One white fills all three states, so hovering and pressing leave the look unchanged; %4, the
    // border colour, fills two places.
    const QString white = QStringLiteral("#FFF");
    return QStringLiteral("QPushButton{background-color: %1; font-size: 14px; color: #9C9C9C;font-weight:460;"
                          "border-radius:4px; border: 1px solid %4;}QPushButton:hover{background-color: %2;"
                          "border: 1px solid %4;} QPushButton:pressed{background-color: %3;}")
        .arg(white, white, white, QStringLiteral("#EFEFEF"));
}

} // namespace

MessageDialog::MessageDialog(const QString& message, QWidget* parent, int page, bool stayOnTop)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::MessageDialog>())
{
    Qt::WindowFlags flags = windowFlags() | Qt::Popup;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    // The flags are set before the dialog is shown, since setWindowFlags() hides a widget that is
    // already visible.
    setWindowFlags(flags);
    setCaptionVisible(false);
    setMovable(true);
    setCaptionHeight(24);

    m_ui->setupUi(contentFrame());
    fitToContent();
    setBorderRadius(16);

    m_ui->stackedWidget->setCurrentIndex(page);
    if (page == 0)
        setWindowModality(Qt::ApplicationModal);
    m_ui->msgLabel->setText(message);
    m_ui->msgLabel->adjustSize();

    m_ui->closeBtn->raise();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->tryBtn, &QPushButton::clicked, this, &QDialog::accept);

    m_ui->okBtn->setStyleSheet(primaryStyle());
    m_ui->tryBtn->setStyleSheet(primaryStyle());
    m_ui->cancelBtn->setStyleSheet(secondaryStyle());

    // The wrapped message has its height only once the layout has run.
    QTimer::singleShot(0, this, [this] { adjustSize(); });
}

MessageDialog::~MessageDialog()
{
    Teardown::detach(this);
}

bool MessageDialog::popup(const QString& message, const QString& acceptText, QWidget* parent, int page,
    const QString& objectName, const QString& rejectText, bool stayOnTop)
{
    auto* dialog = new MessageDialog(message, parent, page, stayOnTop);
    dialog->setObjectName(objectName);
    dialog->m_ui->tryBtn->setText(acceptText);
    dialog->m_ui->cancelBtn->setText(rejectText);
    // exec() honours this attribute by deleting the dialog before it returns, so nothing may touch
    // dialog after that call.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    // A parent 800 wide at x 100 and a dialog 400 wide give x = 100 + (400 - 200) = 300. Without a
    // parent the dialog stays where show() put it.
    if (parent) {
        const QPoint corner = parent->mapToGlobal(QPoint(0, 0));
        dialog->move(corner.x() + (parent->width() / 2 - dialog->width() / 2),
            corner.y() + (parent->height() / 2 - dialog->height() / 2));
    }
    return dialog->exec() != 0;
}
