/*
 * Paints a white failure panel and turns a click on its button into sRetry(). The spinner is
 * started once and keeps running until destruction; only its visibility changes, shown by a click
 * and hidden again when the panel is next shown. An owner whose retry fails while the panel stays
 * visible therefore has to hide it through spinner().
 */
#include "common/widgets/NetworkError.h"

#include "common/core/Teardown.h"
#include "common/widgets/KitServices.h"
#include "common/widgets/StdLoading.h"
#include "ui_NetworkError.h"

#include <QPainter>
#include <QResizeEvent>

namespace {

QString retryButtonColor()
{
    const QString themed = KitServices::appButton();
    // The converter has no edition theme; its primary buttons use the suite's accent.
    return themed.isEmpty() ? QStringLiteral("rgb(116, 25, 227)") : themed;
}

} // namespace

NetworkError::NetworkError(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::NetworkError>())
{
    m_ui->setupUi(this);
    m_ui->timerLabel->hide();
    m_ui->timerLabel->start();
    m_ui->labelIcon->move(85, 26);
    m_ui->labelIcon->setFixedSize(86, 99);
    m_ui->retryBtn->setStyleSheet(
        QStringLiteral("background: %1; border:none;border-radius: 8px;font-size: 16px;color: #FFFFFF; ")
            .arg(retryButtonColor()));
    connect(m_ui->retryBtn, &QPushButton::clicked, this, &NetworkError::onRetryButtonClicked);
}

NetworkError::~NetworkError()
{
    Teardown::detach(this);
    // Must stay in the destructor body, since m_ui and with it the access to the spinner is gone
    // once members are destroyed.
    m_ui->timerLabel->stop();
}

StdLoading* NetworkError::spinner() const
{
    return m_ui->timerLabel;
}

QPushButton* NetworkError::retryButton() const
{
    return m_ui->retryBtn;
}

void NetworkError::onRetryButtonClicked()
{
    // Shown before the signal, so a directly connected slot that hides the spinner has the last
    // word.
    m_ui->timerLabel->show();
    emit sRetry();
}

void NetworkError::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    // The spinner ends at the horizontal centre and sits 20 pixels below the middle: a 600 by 400
    // panel places it at 260, 220.
    m_ui->timerLabel->setGeometry(size.width() / 2 - 40, size.height() / 2 + 20, 40, 40);
    QWidget::resizeEvent(event);
}

void NetworkError::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#fff")));
}

void NetworkError::showEvent(QShowEvent* event)
{
    m_ui->timerLabel->hide();
    QWidget::showEvent(event);
}

void NetworkError::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Restores every text of the form in the new language; the spinner's visibility is handled
        // elsewhere.
        m_ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
