#include "downloader/views/DownloadCompleteTips.h"
#include "ui_DownloadCompleteTips.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "downloader/views/MainWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

DownloadCompleteTips::DownloadCompleteTips(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DownloadCompleteTips>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    // Without a compositor the transparent rim and the card's rounded corners would show black.
    CompositorWatch::followWithLayoutMargins(this);
    CompositorWatch::followWithShape(this, CompositorWatch::roundedRect(QRect(QPoint(0, 0), m_ui->background->minimumSize()), 5));
    placeInCorner();
    setAttribute(Qt::WA_TranslucentBackground);
    m_ui->downloadcompletetips_checkBtn->setStyleSheet(
        QStringLiteral("border: 0; color: %1; font-size:12px; font-weight:400;")
            .arg(QStringLiteral("rgba(185, 125, 255, 1)")));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &DownloadCompleteTips::onCloseClicked);
    connect(m_ui->downloadcompletetips_checkBtn, &QPushButton::clicked, this, &DownloadCompleteTips::onCheckClicked);
    m_ui->icon->setScaledContents(true);
    m_ui->icon->setPixmap(QPixmap(QStringLiteral(":/image/logo/%1/logo_2x.png").arg(QStringLiteral("harlune_dl"))));
    QTimer::singleShot(LifetimeMs, this, &QWidget::close);
}

DownloadCompleteTips::~DownloadCompleteTips()
{
    Teardown::detach(this);
}

void DownloadCompleteTips::placeInCorner()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    move(available.right() - width(), available.bottom() - height());
}

void DownloadCompleteTips::showEvent(QShowEvent* event)
{
    // Placed again at the size it is shown with: a band it gained or lost since (a compositor that
    // started or stopped) would otherwise push it past the screen's edge.
    placeInCorner();
    QDialog::showEvent(event);
}

void DownloadCompleteTips::onCloseClicked()
{
    close();
}

void DownloadCompleteTips::onCheckClicked()
{
    if (MainWindow* main = MainWindow::instance()) {
        if (main->isMinimized())
            main->showNormal();
        main->show();
        main->switchToPage(MainWindow::DownloadedPageId, true);
    }
    close();
}
