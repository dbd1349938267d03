/*
 * Paints a filter chip by its status and sizes it to its text, adding room for the close button
 * while the chip is selected. Hovering lends an unselected chip the accent look, and leaving
 * restores the look of its status. A press on the chip and a click on its close button both emit
 * the stored address, so the receiver cannot tell them apart.
 */
#include "downloader/views/search/filterItemBtn.h"

#include "common/core/Teardown.h"

#include "ui_filterItemBtn.h"

namespace {

const QString kPlainBackground = QStringLiteral("rgba(241, 244, 248, 1)");
const QString kPlainText = QStringLiteral("rgba(92, 92, 92, 1)");
const QString kAccent = QStringLiteral("rgba(185, 125, 255, 1)");
const QString kWhite = QStringLiteral("rgba(255, 255, 255, 1)");
const QString kDisabledText = QStringLiteral("rgba(217, 217, 217, 1)");

} // namespace

filterItemBtn::filterItemBtn(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::filterItemBtnClass>())
{
    ui->setupUi(this);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    ui->closeBtn->setIcon(QIcon(QStringLiteral(":/image/filter_close.png")));
    ui->closeBtn->hide();
    // Measuring the label polishes it, which caches the rules of its parent; a parent polished
    // first has those rules refreshed by each later look.
    ui->widget->ensurePolished();
    // The close button consumes its own mouse press, so mousePressEvent does not run as well. The
    // address is read at the time of the click.
    connect(ui->closeBtn, &QPushButton::clicked, this, [this] { emit sClicked(m_url); });
}

filterItemBtn::~filterItemBtn()
{
    Teardown::detach(this);
}

void filterItemBtn::applyLook(const QString& background, const QString& textColor)
{
    // The selector confines the background to the one widget; without it the children would
    // inherit it.
    ui->widget->setStyleSheet(QStringLiteral("QWidget#widget{background:%1;border-radius:8px}").arg(background));
    ui->text->setStyleSheet(QStringLiteral("font-size:12px;color:%1").arg(textColor));
}

void filterItemBtn::applyStatusLook()
{
    switch (m_status) {
    case 0:
        applyLook(kAccent, kWhite);
        break;
    case 2:
        applyLook(kPlainBackground, kDisabledText);
        break;
    default:
        applyLook(kPlainBackground, kPlainText);
        break;
    }
}

void filterItemBtn::fitToContent()
{
    // The size hint depends on the 12 px font from the style sheet, which counts only after
    // polishing. A 60 px text gives 76, or 92 with the close button.
    ui->text->ensurePolished();
    int width = 8 + ui->text->sizeHint().width() + 8;
    if (!ui->closeBtn->isHidden())
        width += 4 + 12;
    resize(width, 30);
}

void filterItemBtn::setText(const QString& text)
{
    applyLook(kPlainBackground, kPlainText);
    ui->text->setText(text);
    fitToContent();
}

QString filterItemBtn::text() const
{
    return ui->text->text();
}

void filterItemBtn::setStatus(int status)
{
    m_status = status;
    applyStatusLook();
    if (status == 2) {
        setEnabled(false);
        m_hoverable = false;
    }
    // Must precede fitToContent, which checks whether the close button is hidden.
    ui->closeBtn->setVisible(status == 0);
    fitToContent();
}

void filterItemBtn::mousePressEvent(QMouseEvent* event)
{
    // The base call below still uses this chip, so a connected slot must not delete it directly.
    emit sClicked(m_url);
    QWidget::mousePressEvent(event);
}

void filterItemBtn::enterEvent(QEvent* event)
{
    // A selected chip already has the accent look, and a disabled one has m_hoverable off.
    if (m_hoverable && m_status != 0)
        applyLook(kAccent, kWhite);
    QWidget::enterEvent(event);
}

void filterItemBtn::leaveEvent(QEvent* event)
{
    if (m_hoverable && m_status != 0)
        applyStatusLook();
    QWidget::leaveEvent(event);
}
