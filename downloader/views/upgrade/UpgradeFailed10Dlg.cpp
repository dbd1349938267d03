/*
 * Tells the user that the update check failed and offers the download page instead. Its lifetime
 * drives a flag shared through Upgrade: the constructor sets it and the destructor clears it, and
 * UpgradeFlow reads it before opening another checking dialog. The paint and show handlers keep
 * the window frameless and at its normal size.
 */
#include "downloader/views/upgrade/UpgradeFailed10Dlg.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"
#include "downloader/views/upgrade/Upgrade.h"
#include "ui_UpgradeFailed10Dlg.h"

#include <QMouseEvent>

UpgradeFailed10Dlg::UpgradeFailed10Dlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::UpgradeFailed10Dlg>())
{
    // Tied to the object and not to its visibility: a closed dialog still counts until it is
    // destroyed.
    Upgrade::setUpgradeDialogShown(true);
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    CompositorWatch::followWithShape(this, CompositorWatch::opaquePart(QStringLiteral(":/image/upgrade_dialog_bg.png")));
    m_ui->okBtnLabel->setVisible(true);
    // Adds the link button's colour to the form's own sheet, which must be kept.
    m_ui->widget->setStyleSheet(m_ui->widget->styleSheet()
                                + QStringLiteral("QPushButton#clickHereDownloadBtn { color: %1; }")
                                      .arg(QStringLiteral("rgba(185, 125, 255, 1)")));
    m_ui->okBtnLabel->setStyleSheet(
        QStringLiteral("QLabel{background: %1;color: %2; border-radius: 24px; font-size: 20px; font-weight: 500;}    "
                       "            QLabel:hover{ background:%3}")
            .arg(QStringLiteral("rgba(185, 125, 255, 1)"), QStringLiteral("white"),
                 QStringLiteral("rgba(185, 125, 255, 0.7)")));
    connect(m_ui->okBtnLabel, &StdLabel::sClicked, this, &UpgradeFailed10Dlg::onCloseClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeFailed10Dlg::onCloseClicked);
    connect(m_ui->clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeFailed10Dlg::onClickHereDownloadClicked);
}

UpgradeFailed10Dlg::~UpgradeFailed10Dlg()
{
    Teardown::detach(this);
    Upgrade::setUpgradeDialogShown(false);
}

void UpgradeFailed10Dlg::onCloseClicked()
{
    close();
}

void UpgradeFailed10Dlg::onClickHereDownloadClicked()
{
    // The dialog stays open, so the page can be opened again.
    Upgrade::openDownloadPage();
}

void UpgradeFailed10Dlg::paintEvent(QPaintEvent* event)
{
    // The test matters: setWindowFlags hides a visible window, so it must not run on each paint.
    // The constructor has set the flag, so this acts only if it was lost since.
    if (!(windowFlags() & Qt::FramelessWindowHint))
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    QDialog::paintEvent(event);
}

void UpgradeFailed10Dlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
}

void UpgradeFailed10Dlg::showEvent(QShowEvent* event)
{
    if (!(windowFlags() & Qt::FramelessWindowHint))
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // A maximised or full-screen window goes back to its normal size; a minimised one is left
    // minimised.
    if (!isMinimized())
        showNormal();
    QDialog::showEvent(event);
}

void UpgradeFailed10Dlg::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void UpgradeFailed10Dlg::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release();
    QDialog::mouseReleaseEvent(event);
}

void UpgradeFailed10Dlg::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}
