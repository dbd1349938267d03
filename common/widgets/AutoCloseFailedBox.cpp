#include "common/widgets/AutoCloseFailedBox.h"
#include "ui_AutoCloseFailedBox.h"

#include "common/widgets/CompositorWatch.h"
#include "common/widgets/KitServices.h"
#include "common/widgets/KitTimer.h"

AutoCloseFailedBox::AutoCloseFailedBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AutoCloseFailedBox>())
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
    KitTimer::singleShot(this, Delay, [this] { close(); });
}

AutoCloseFailedBox::~AutoCloseFailedBox() = default;

int AutoCloseFailedBox::setMessage(const QString& text)
{
    m_ui->msgText->setText(text);
    return KitServices::textWidth(text, m_ui->msgText->font()) + 68;
}

void AutoCloseFailedBox::showMessage(const QString& text, const QRect& area, QWidget* parent, bool modal)
{
    auto* box = new AutoCloseFailedBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    const int width = box->setMessage(text);
    const int y = area.top() + (area.height() - box->height()) / 2;
    const int x = area.left() + (area.width() - width) / 2;
    box->move(x, y);
    if (modal)
        box->exec();
    else
        box->show();
}
