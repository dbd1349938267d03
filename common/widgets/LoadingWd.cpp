/*
 * Shows a running spinner in a look chosen at build time. KitFlavour::isConverter decides between
 * a translucent frameless window with a painted veil and a plain frame, while the preprocessor
 * decides which form is compiled in and whether a backdrop widget exists. Code that touches the
 * backdrop goes through backgroundWidget() and has to cope with null.
 */
#include "common/widgets/LoadingWd.h"

#include "common/widgets/KitFlavour.h"
#include "common/widgets/StdLoading.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

#if defined(HARLUNE_KIT_CONVERTER)
#include "ui_LoadingWd.h"
#else
#include "ui_LoadingWdPlain.h"
#endif

LoadingWd::LoadingWd(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::LoadingWd>())
{
    m_ui->setupUi(this);
    if (!KitFlavour::isConverter) {
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    m_ui->loadingGif->start();
}

LoadingWd::~LoadingWd() = default;

StdLoading* LoadingWd::spinner() const
{
    return m_ui->loadingGif;
}

QWidget* LoadingWd::backgroundWidget() const
{
#if defined(HARLUNE_KIT_CONVERTER)
    return m_ui->backgroundWd;
#else
    return nullptr;
#endif
}

void LoadingWd::setBackground(const QString& color, int radius)
{
    if (QWidget* background = backgroundWidget()) {
        background->setStyleSheet(
            QStringLiteral("QWidget#backgroundWd{background-color: %1; border-radius: %2px;}")
                .arg(color)
                .arg(radius));
    }
}

void LoadingWd::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (KitFlavour::isConverter)
        return;
    QPainter painter(this);
    painter.setBrush(QColor(0, 0, 0, 20));
    // The rectangle starts one pixel outside and ends one pixel outside, so the default pen's
    // outline is clipped and only the faint fill shows.
    painter.drawRect(QRect(-1, -1, width() + 1, height() + 1));
}

void LoadingWd::resizeEvent(QResizeEvent* event)
{
    if (QWidget* background = backgroundWidget()) {
        // Truncated at each step: a width of 1000 gives a 300 by 124 panel and a spinner of 45,
        // while a width of 800 falls back to the 260 minimum, giving 107 and 39.
        const int panelWidth = std::max(260, static_cast<int>(event->size().width() * 0.3));
        const int panelHeight = static_cast<int>(panelWidth * 0.415);
        const int spinnerSide = static_cast<int>(panelHeight * 0.37);
        background->setMaximumSize(panelWidth, panelHeight);
        m_ui->loadingGif->setMaximumSize(spinnerSide, spinnerSide);
    }
    QWidget::resizeEvent(event);
}

void LoadingWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
