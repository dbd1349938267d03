#include "common/widgets/AutoCloseMessageBox.h"
#include "ui_AutoCloseMessageBox.h"

#include "common/widgets/CompositorWatch.h"
#include "common/widgets/KitServices.h"
#include "common/widgets/KitTimer.h"

AutoCloseMessageBox::AutoCloseMessageBox(QWidget* parent, int msec)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AutoCloseMessageBox>())
{
    m_ui->setupUi(this);
    // Measure texts in the font the label draws with, not the unpolished default.
    m_ui->msgText->ensurePolished();
    // Tells the downloader's main window not to dim itself while the toast blocks it.
    setProperty("m_bNoUseMaskLayer", QVariant(QStringLiteral("true")));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The panel's rounded corners would show black where nothing composites.
    CompositorWatch::followWithRoundedCorners(this, CornerRadius);
    KitTimer::singleShot(this, msec == 0 ? DefaultDelay : msec, [this] { close(); });
}

AutoCloseMessageBox::~AutoCloseMessageBox() = default;

int AutoCloseMessageBox::setMessage(const QString& text)
{
    m_ui->msgText->setText(text);
    return KitServices::textWidth(text, m_ui->msgText->font()) + 68;
}

void AutoCloseMessageBox::showMessage(const QString& text, const QRect& area, QWidget* parent, int elideWidth,
    int msec, bool leftAligned, bool modal)
{
    auto* box = new AutoCloseMessageBox(parent, msec);
    box->setAttribute(Qt::WA_DeleteOnClose);
    const QString shown
        = elideWidth != 0 ? KitServices::elideMiddle(text, box->m_ui->msgText->font(), elideWidth) : text;
    const int width = box->setMessage(shown);
    const int y = area.top() + (area.height() - box->height()) / 2;
    const int x = leftAligned ? area.left() : area.left() + (area.width() - width) / 2;
    box->move(x, y);
    if (modal)
        box->exec();
    else
        box->show();
}

QFont AutoCloseMessageBox::messageFont()
{
    const AutoCloseMessageBox box(nullptr, 800);
    return box.m_ui->msgText->font();
}
